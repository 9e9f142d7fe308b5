/*
 * Keeps subscriptions as shared entries that are both flagged and erased when they end. `Raise`
 * walks a copy of the list, so the flag is what tells a raise under way to skip an entry already
 * erased from the original.
 */
#include "platform/core/event.h"

#include <algorithm>
#include <optional>

#include "platform/core/errors.h"

namespace tinsel {

struct Subscribers::Entry {
  // Serves to compare and to tell owned entries from ownerless ones; whether the owner still lives
  // is asked of `livingOwner`.
  const Referable* owner = nullptr;
  Ref<const Referable> livingOwner;
  std::optional<MethodKey> method;
  Handler handler;
  bool removed = false;

  bool IsGone() const { return removed || (owner && !livingOwner); }
};

void Subscribers::Clear() {
  for (const auto& entry : entries) entry->removed = true;
  entries.clear();
}

bool Subscribers::HasSubscribers() const {
  return std::ranges::any_of(entries, [](const auto& entry) { return !entry->IsGone(); });
}

void Subscribers::Add(const Referable* owner, const MethodKey* method, Handler handler) {
  if (method) {
    // This also sweeps out entries that are gone, as the other branch does.
    Remove(owner, method);
  } else {
    std::erase_if(entries, [](const auto& entry) { return entry->IsGone(); });
  }
  entries.push_back(
      std::make_shared<Entry>(Entry{owner, owner, method ? std::optional(*method) : std::nullopt, std::move(handler)}));
}

void Subscribers::Remove(const Referable* owner, const MethodKey* method) {
  std::erase_if(entries, [&](const auto& entry) {
    // Without a method, every entry of this owner matches.
    if (entry->owner == owner && (!method || entry->method == *method)) entry->removed = true;
    return entry->IsGone();
  });
}

void Subscribers::Raise(void* arguments) const {
  // A copy, because a handler may change the list or destroy the event.
  for (const auto& entry : std::vector(entries)) {
    if (!entry->IsGone()) Errors::Guard([&] { entry->handler(arguments); });
  }
}

}  // namespace tinsel
