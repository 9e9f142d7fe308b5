/*
 * Keeps the on-screen keyboard's status, text and covered area as shared state, which the static
 * methods read and write.
 */
#include "platform/scene/keyboard.h"

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

PerRun<Keyboard::Status> status;
PerRun<std::string> typed;
PerRun<Rect> covered;

}  // namespace

void Keyboard::Open(std::string text) {
  status = Status::Visible;
  typed = std::move(text);
}

void Keyboard::Close(Status outcome) {
  // A keyboard that has already ended keeps its first outcome, so a late Close cannot turn Done
  // into Canceled.
  if (IsVisible()) status = outcome;
}

Keyboard::Status Keyboard::GetStatus() { return *status; }
const std::string& Keyboard::Text() { return *typed; }
void Keyboard::SetText(std::string text) { typed = std::move(text); }
Rect Keyboard::Covered() { return IsVisible() ? *covered : Rect{}; }
void Keyboard::SetCovered(Rect area) { covered = area; }

}  // namespace tinsel
