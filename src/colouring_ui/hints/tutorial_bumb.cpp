/*
 * Makes an object bump every two seconds until its tutorial is stored as ended. An object holds
 * still while one of higher priority has bumped and not yet ended.
 */
#include "colouring_ui/hints/tutorial_bumb.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"
#include "platform/storage/preferences.h"

namespace tinsel {
namespace {

constexpr float kSecondsBetweenBumps = 2;
constexpr Punch kBump{.amount = {0.06f, 0.06f}, .seconds = 0.5f, .vibrato = 10, .elasticity = 1};

}  // namespace

// Objects of the same name share one stored state.
std::string tutorialBumb::Key() const { return Object().Name() + "BumpTutorialEnded"; }

bool tutorialBumb::TutorialEnded() const { return Preferences::HasKey(Key()); }

void tutorialBumb::SetTutorialEnded(bool ended) {
  // The presence of the key is what counts, so it is deleted and not set to 0.
  ended ? Preferences::SetInt(Key(), 1) : Preferences::DeleteKey(Key());
}

void tutorialBumb::endTutorial() {
  SetTutorialEnded(true);
  highestPriorityRunning = 0;
}

Routine tutorialBumb::Bump() {
  while (!TutorialEnded()) {
    co_await Seconds{kSecondsBetweenBumps};
    // The tutorial may have ended during the wait. Equal priorities both bump.
    if (TutorialEnded() || priority < *highestPriorityRunning) continue;
    TweenPunchScale(GetTransform(), kBump);
    highestPriorityRunning = priority;
  }
}

}  // namespace tinsel
