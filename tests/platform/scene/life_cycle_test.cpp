/*
 * Checks the order in which components are called, how touches are spread over frames and how
 * transforms are placed. Recorders write the name of their object and of the callback into one
 * shared list, and a test steps the engine and takes the list to compare it. Most calls come
 * during a step, so what a test does between steps decides in which frame it is noticed.
 */
#include <gmock/gmock.h>

#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using Calls = std::vector<std::string>;

struct Recorder : Component {
  explicit Recorder(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
  void Note(const std::string& call) { calls->push_back(Object().Name() + "." + call); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note(Input::PointerUp() ? "lift" : "update"); }
  void OnDisable() override { Note("disable"); }
  void OnApplicationPause(bool) override { Note("pause"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }
  // Shared with the fixture, so that the calls made while an object is destroyed still have a list
  // to go to.
  std::shared_ptr<Calls> calls;
};

class LifeCycle : public EngineTest {
 protected:
  SceneObject& Make(std::string name, Transform* parent = nullptr) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.Add<Recorder>(calls);
    return object;
  }
  // Empties the list in place instead of replacing it, as the recorders hold on to the same one.
  Calls Taken() { return std::exchange(*calls, {}); }

  std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST_F(LifeCycle, ASceneWakesWhenItIsBuiltAndInactiveObjectsWhenTheyAreShown) {
  Ref<SceneObject> hidden;
  // Nothing may wake during the building, so that b can still be hidden before it gets any call.
  Scenes::Register("Main", [&] {
    hidden = Make("b", &Make("a").GetTransform());
    hidden->SetActive(false);
    EXPECT_THAT(*calls, testing::IsEmpty());
  });
  Scenes::Load("Main");
  Step();
  EXPECT_EQ(Taken(), (Calls{"a.awake", "a.enable", "a.start", "a.update"}));

  hidden->SetActive(true);
  Scenes::Unload("Main");
  EXPECT_TRUE(hidden && hidden->IsBeingDestroyed());
  Step();
  // Both starts come before the first update, and unloading only marks the objects: they get one
  // more update, then go, the parent before its child.
  EXPECT_EQ(Taken(), (Calls{"b.awake", "b.enable", "b.start", "a.update", "b.update", "a.disable", "a.destroy",
                            "b.disable", "b.destroy"}));
  EXPECT_FALSE(hidden);
}

TEST_F(LifeCycle, PausingFirstLiftsTheFingers) {
  Make("a");
  Input::FingerDown(1, {5, 5});
  Step();
  Taken();
  engine.SetPaused(true);
  engine.Quit();
  // Pausing runs two frames of its own first, one in which the finger is lifted and one after it,
  // so that no stroke stays open while paused.
  EXPECT_EQ(Taken(), (Calls{"a.lift", "a.update", "a.pause", "a.quit"}));
}

TEST_F(LifeCycle, AFailingCallbackIsCountedAndTheOthersGoOn) {
  struct Failing : Component {
    // An empty reference is used on purpose, to fail inside a callback.
    void Update() override { Ref<SceneObject>()->SetActive(true); }
  };
  SceneObject::Create("failing").Add<Failing>();
  Make("a");
  Step();
  EXPECT_THAT(*calls, testing::Contains("a.update"));
  expectedErrors = 1;
}

// The four reports arrive before one step but are handed out over three frames: the start at its
// own place, the latest position, and the lifting. Without that, a quick tap would never be seen
// as down.
TEST_F(LifeCycle, AStrokeReportedWithinOneFrameKeepsItsStartAndItsEnd) {
  Input::FingerDown(1, {1, 1});
  Input::FingerMove(1, {2, 2});
  Input::FingerMove(1, {3, 3});
  Input::FingerUp(1);
  Step();
  EXPECT_TRUE(Input::PointerDown() && Input::PointerPosition() == Vec2(1, 1));
  Step();
  EXPECT_TRUE(Input::PointerHeld() && Input::PointerPosition() == Vec2(3, 3));
  Step();
  EXPECT_TRUE(Input::PointerUp());
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

using Transforms = EngineTest;

TEST_F(Transforms, FollowTheirAnchorsAndKeepTheirWorldPlaceWhenMoved) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  Transform& bar = SceneObject::Create("bar", &parent).GetTransform();
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetOffsets({10, -20}, {-10, 0});
  parent.SetSize({100, 200});
  parent.SetPosition({500, 500});
  parent.SetLocalScale(2);
  // The bar spans the parent's top edge, 80 by 20 after its offsets. The parent, scaled by 2 about
  // its centre, reaches from (400, 300) to (600, 700), so the bar starts at 400 + 20 and 700 - 40.
  EXPECT_EQ(bar.WorldRect(), (Rect{420, 660, 160, 40}));

  parent.SetLocalRotation(90);
  const Corners before = bar.WorldCorners();
  // A quarter turn counterclockwise takes the corner's offset from the centre, (-80, 160), to
  // (-160, -80).
  EXPECT_LT(glm::distance(before[0], Vec2{340, 420}), 0.01f);
  bar.SetParent(nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(bar.WorldCorners()[i], before[i]), 0.01f);
}

}  // namespace
}  // namespace tinsel
