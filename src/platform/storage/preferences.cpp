#include "platform/storage/preferences.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_file.h"

namespace tinsel {
namespace {

constexpr char kFile[] = "preferences.json";
constexpr char kSetAsideFile[] = "preferences.json.damaged";

struct Store {
  PreferenceValues values;
  bool isLoaded = false;
  bool needsSaving = false;
  bool hasFailed = false;  // A full disk is logged once, not at every attempt.
};
PerRun<Store> store;

void SetAside(std::string_view why) {
  Log::Warning("Preferences: starting on defaults, and keeping the old file as {}: {}", kSetAsideFile, why);
  try {
    DataFolder::Rename(kFile, kSetAsideFile);
  } catch (const std::system_error& error) {
    Log::Warning("Preferences: cannot set the file aside: {}", error.what());
  }
}

PreferenceValues& Values() {
  if (DataFolder::IsOpen() && !std::exchange(store->isLoaded, true)) {
    try {
      if (DataFolder::Exists(kFile)) store->values.merge(ParsePreferences(DataFolder::Read(kFile)));
    } catch (const std::runtime_error& error) {
      SetAside(error.what());
    }
  }
  return store->values;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = Values().find(key);
  return found != Values().end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void Set(std::string_view key, PreferenceValue value) {
  const auto [entry, isNew] = Values().try_emplace(std::string(key), value);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store->needsSaving = true;
}

void OnSaved(const std::optional<WriteFailure>& failure) {
  if (failure && !store->hasFailed) Log::Warning("Preferences: cannot save: {}", failure->message);
  store->hasFailed = failure.has_value();
  if (failure) store->needsSaving = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key)) > 0) store->needsSaving = true;
}

void Preferences::DeleteAll() {
  Values().clear();
  store->needsSaving = true;
}

void Preferences::Save() {
  if (!DataFolder::IsOpen() || !std::exchange(store->needsSaving, false)) return;
  FileBatch batch;
  batch.Write(kFile, [values = Values()] { return FormatPreferences(values); });
  DataFolder::Submit(std::move(batch), OnSaved);
}

}  // namespace tinsel
