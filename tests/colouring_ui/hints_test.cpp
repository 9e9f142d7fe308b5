#include "colouring_ui/hints/hand_manager.h"
#include "colouring_ui/hints/tutorial_bumb.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

class HintsTest : public EngineTest {
 protected:
  HintsTest() {
    Instantiate([this](SceneObject& root) {
      hand = SceneObject::Create("Hand", &root.GetTransform());
      animator = hand->Add<Animator>();
      manager = root.Add<HandManager>();
      manager->hand = hand;
    });
  }

  Ref<SceneObject> hand;
  Ref<Animator> animator;
  Ref<HandManager> manager;
};

TEST_F(HintsTest, ALiftedHandGoesAfterItsTimeUnlessItHasMoreToDo) {
  manager->AnimationDoPinch({0, 0}, 0, 100);
  manager->AnimationDoFingerUp(2);
  manager->AnimationDoTap({5, 5}, 0, 50, true);
  Wait(3);
  EXPECT_TRUE(hand->ActiveSelf() && animator->GetBool("Tap") && !animator->GetBool("Pinch"));
  EXPECT_EQ(hand->GetTransform().LocalScale(), Vec2(-0.5f, 0.5f));
  manager->AnimationDoFingerUp(2);
  Wait(3);
  EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(HintsTest, DragsRepeatWithTheFingerDownOnTheWayOut) {
  for (const bool vertical : {false, true}) {
    const HandManager::Drag drag{.startPosition = {0, 0}, .endPosition = vertical ? Vec2{0, 100} : Vec2{100, 0}};
    vertical ? manager->SetDragVerticalLoop(drag) : manager->SetDragHorizontalLoop(drag, false);
    for (int round = 0; round < 2; ++round) {
      Wait(0.5);
      EXPECT_TRUE(animator->GetBool("FingerDown"));
      EXPECT_EQ(hand->GetTransform().Position(), drag.startPosition);
      Wait(1.8);
      EXPECT_FALSE(animator->GetBool("FingerDown"));
      EXPECT_EQ(hand->GetTransform().Position(), drag.endPosition);
      Wait(0.85);
    }
    manager->Hide();
  }
}

TEST_F(HintsTest, OnlyTheMostUrgentButtonPulsesUntilItIsUsed) {
  auto& urgent = SceneObject::Create("Urgent").Add<tutorialBumb>();
  urgent.priority = 2;
  auto& other = SceneObject::Create("Other").Add<tutorialBumb>();
  const auto pulsing = [&] {
    return std::pair{Tween::IsTweening(urgent.GetTransform()), Tween::IsTweening(other.GetTransform())};
  };
  Wait(2.2);
  EXPECT_EQ(pulsing(), std::pair(true, false));
  urgent.endTutorial();
  Wait(2);
  EXPECT_EQ(pulsing(), std::pair(false, true));
}

}  // namespace
}  // namespace tinsel
