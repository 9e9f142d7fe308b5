/*
 * Checks routines, delayed calls, tweens and the animator by letting engine time pass and noting
 * frame numbers or marks in one list. The expected numbers rest on 60 frames a second, so half a
 * second is 30 frames. A routine that awaits another goes on when that one ends, and fails when it
 * fails. Routines, calls and tweens belong to the fixture's object, and what becomes of it decides
 * whether they finish.
 */
#include <gmock/gmock.h>

#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class Timing : public EngineTest {
 protected:
  Routine Inner(bool fail) {
    co_await Seconds{0.5f};
    if (fail) throw std::runtime_error("expected by the test");
    frames.push_back(Time::FrameCount());
  }
  Routine Outer(bool fail = false) {
    frames.push_back(Time::FrameCount());
    co_await Frames{2};
    co_await Inner(fail);
    co_await EndOfFrame{};
    frames.push_back(Time::FrameCount());
  }

  // The order matters: members are initialised as declared, and the next two are taken from this
  // object.
  SceneObject& object = SceneObject::Create("object");
  Transform& transform = object.GetTransform();
  Component& owner = object.Add<Component>();
  std::vector<int> frames;
};

TEST_F(Timing, RoutinesWaitForFramesSecondsAndEachOther) {
  const RoutineHandle routine = owner.StartRoutine(Outer());
  Wait(1);
  // Two frames and then 30 for the half second make 32, and the end of the frame still belongs to
  // that same frame.
  EXPECT_THAT(frames, ElementsAre(0, 32, 32));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, AFailureEndsTheCallingRoutineToo) {
  owner.StartRoutine(Outer(true));
  Wait(1);
  EXPECT_THAT(frames, ElementsAre(0));
  // One failure counts once, although it ends two routines.
  expectedErrors = 1;
}

TEST_F(Timing, DeactivatingStopsRoutinesButNotDelayedCalls) {
  owner.StartRoutine(Outer());
  owner.Invoke(1, [&] { frames.push_back(-1); });
  owner.Invoke(2, [&] { frames.push_back(-2); });
  // By now the routine is in the half second of Inner. Reactivating the object does not bring it
  // back, while the call due after 1 second still comes; the one due after 2 is lost with the
  // object.
  Step(5);
  object.SetActive(false);
  object.SetActive(true);
  Wait(1);
  Destroy(object);
  Wait(2);
  EXPECT_THAT(frames, ElementsAre(0, -1));
}

TEST_F(Timing, ATweenReadsItsStartAfterTheDelayAndCompletesOnce) {
  const Tween tween = TweenMove(transform, {30, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] {
    frames.push_back(Time::FrameCount());
  });
  transform.SetPosition({10, 0});
  Wait(1);
  // Halfway after the delay, from 10 to 30, is 20. Had the start been read when the tween was
  // made, it would be 15.
  EXPECT_NEAR(transform.Position().x, 20, 0.01);
  tween.Complete();
  // The second call must change nothing, so the only completion noted is the one at frame 60.
  tween.Complete();
  Wait(1);
  EXPECT_EQ(transform.Position().x, 30);
  EXPECT_THAT(frames, ElementsAre(60));
}

TEST_F(Timing, KilledTweensAndThoseOfDestroyedTargetsNeverComplete) {
  const auto note = [&] { frames.push_back(1); };
  TweenScale(transform, 2, 1).OnComplete(note).Kill();
  TweenMove(transform, {1, 1}, 1).OnComplete(note);
  Wait(0.5);
  EXPECT_EQ(transform.LocalScale(), Vec2(1));
  Destroy(object);
  Wait(1);
  EXPECT_THAT(frames, testing::IsEmpty());
}

TEST_F(Timing, ASequenceRunsItsStepsInOrderOnEveryLoop) {
  Tween::Sequence(owner)
      .Append(TweenScale(transform, 3, 0.25f))
      .Join(TweenPunchPosition(transform, {.amount = {9, 9}, .seconds = 0.5f}))
      .AppendCallback([&] { frames.push_back(Time::FrameCount()); })
      .AppendInterval(0.25f)
      .Append(TweenScale(transform, 2, 0.25f))
      .SetLoops(2);
  Wait(3);
  EXPECT_THAT(frames, ElementsAre(30, 90));
  EXPECT_EQ(transform.LocalScale(), Vec2(2));
  EXPECT_EQ(transform.Position(), Vec2(0));
}

// A thousandth of the time may change the value by 0.025 at most, which leaves room for steep
// eases but not for a jump between their pieces. An ease added after InOutBounce would not be
// reached.
TEST_F(Timing, EveryEaseIsUnbroken) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease{ease}, i / 1000.f), Eased(Ease{ease}, (i + 1) / 1000.f), 0.025) << ease << " at " << i;
    }
  }
}

TEST_F(Timing, AnAnimatorPlaysWhatIsStillAskedForAtTheEndOfTheFrame) {
  auto& animator = object.Add<Animator>();
  animator.OnTrigger("one", [&] { frames.push_back(1); }).OnTrigger("two", [&] { frames.push_back(2); });
  animator.OnBool("open", [&](bool open) { frames.push_back(open ? 3 : 4); });
  animator.SetTrigger("one");
  animator.SetTrigger("two");
  // Takes the trigger back before the frame ends, so its callback must not run at all. The second
  // step shows that the others are played once, not in every frame.
  animator.ResetTrigger("one");
  animator.SetBool("open", true);
  Step(2);
  EXPECT_THAT(frames, ElementsAre(2, 3));
}

}  // namespace
}  // namespace tinsel
