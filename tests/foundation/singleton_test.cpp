/*
 * Checks that a singleton is made on first demand, found when one already exists, and not made
 * again after its end.
 */
#include "foundation/singleton.h"

#include "support/engine_test.h"

namespace tinsel {
namespace {

struct Keeper : Singleton<Keeper> {
  // Asking during its own waking must already give this object, not create another one.
  void Awake() override { seenWhileWaking = Instance(); }
  Ref<Keeper> seenWhileWaking;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsCreatedOnceAndNeverAgainAfterItsEnd) {
  const Ref<Keeper> keeper = Keeper::Instance();
  EXPECT_EQ(keeper->Object().Name(), "Manager Keeper");
  EXPECT_TRUE(keeper->seenWhileWaking == keeper);
  Destroy(keeper->Object());
  Step();
  EXPECT_FALSE(Keeper::Instance());
}

TEST_F(SingletonTest, IsFoundOnAnInactiveObjectWhichStaysSo) {
  SceneObject& object = SceneObject::Create("asleep");
  object.SetActive(false);
  const Keeper* keeper = &object.Add<Keeper>();
  EXPECT_TRUE(Keeper::Instance() == keeper);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace tinsel
