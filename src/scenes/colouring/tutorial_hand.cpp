#include "colouring_ui/hints/hand_manager.h"
#include "platform/scene/animator.h"
#include "platform/scene/ease.h"
#include "scenes/colouring/parts.h"

namespace tinsel {
namespace {

constexpr float kHandSide = 150;
constexpr Vec2 kFingertip{0.41f, 0.95f};
constexpr float kTapSeconds = 1.3f;
constexpr float kPinchSeconds = 1.8f;

/// A pointing hand whose tip is at the node's origin, with the ripple of its touch.
struct Finger {
  Node root, ripple, picture;

  /// `lift` runs from 0 on the glass to 1 well above it; `spread` from 0 to 1 as the ripple widens and fades.
  void Pose(float lift, float spread) const {
    picture.Scale(1 + 0.14f * lift).GetTransform().SetLocalPosition(Vec2{10, -22} * lift);
    ripple.Scale(0.3f + 0.7f * spread).Paint(theme::kGold.WithAlpha(0.85f * (1 - spread)));
  }
};

Finger BuildFinger(Node hand) {
  const Node root = hand.Child("Finger").Size(0);
  const Node ripple = root.Child("Ripple").Size(130).Disc(kClear);
  return {root, ripple, root.Child("Picture").Size(kHandSide).Picture("Images/Tutorial/hand").Pivot(kFingertip)};
}

/// How far `t` has come from `from` to `to`, gently at both ends.
float Between(float t, float from, float to) { return Eased(Ease::InOutSine, Clamp01((t - from) / (to - from))); }

void ActTap(const Finger& finger, float t) {
  finger.Pose(1 - Between(t, 0, 0.3f) + Between(t, 0.5f, 0.85f), t < 0.3f ? 1 : Between(t, 0.3f, 0.95f));
}

/// `side` is 1 for the right hand and -1 for the left.
void ActPinch(const Finger& finger, float side, float t) {
  const float apart = Between(t, 0.15f, 0.7f) - Between(t, 0.8f, 1);
  const float lift = 1 - Between(t, 0, 0.15f) + Between(t, 0.7f, 0.85f);
  finger.root.GetTransform().SetLocalScale(Vec2{side, 1} * 0.6f);
  finger.root.GetTransform().SetLocalPosition({side * Lerp(34.f, 84.f, apart), 0});
  finger.Pose(lift, Lerp(0.35f, 1.f, lift));
}

}  // namespace

Node BuildTutorialHand(Node parent) {
  const Node tutorial = parent.Child("Tutorial");
  const Node hand = tutorial.Child("Hand").Size(0);
  const Finger right = BuildFinger(hand), left = BuildFinger(hand);
  auto& animator = hand.Add<Animator>();
  animator.Loop([&animator, right, left](float seconds) {
    const bool pinches = animator.GetBool(HandManager::kPinch);
    left.root.Object().SetActive(pinches);
    if (pinches) {
      ActPinch(right, 1, std::fmod(seconds / kPinchSeconds, 1.f));
      ActPinch(left, -1, std::fmod(seconds / kPinchSeconds, 1.f));
      return;
    }
    right.root.Scale(1).GetTransform().SetLocalPosition({0, 0});
    if (animator.GetBool(HandManager::kTap)) return ActTap(right, std::fmod(seconds / kTapSeconds, 1.f));
    animator.GetBool(HandManager::kFingerDown) ? right.Pose(0, 0.35f) : right.Pose(1, 1);
  });
  tutorial.Add<HandManager>().hand = hand;
  return tutorial;
}

}  // namespace tinsel
