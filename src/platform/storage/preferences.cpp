#include "platform/storage/preferences.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_bounds.h"
#include "platform/storage/preference_file.h"

namespace tinsel {
namespace {

constexpr char kFile[] = "preferences.json";
/// What `kFile` held before it was last replaced, to start from when it does not read.
constexpr char kPreviousFile[] = "preferences.previous.json";
/// Far above what the app writes, so that a file that is not the app's own cannot make every start and every save slow.
constexpr std::size_t kLargestFile = LargestFile(FilePlace::DataFolder, kFile);

struct Store {
  PreferenceValues values;
  bool isLoaded = false;
  bool needsSaving = false;
  bool hasFailed = false;  // A full disk is logged once, not at every attempt.
  bool hasFile = false;
  /// A file of the settings could not be read now. It may well hold them, so nothing is written over it in this run.
  bool isHeld = false;
  /// What `kFile` was read with, or was last handed to the writer with. Filled on the main thread before the first
  /// save, and from then on used by the writer alone.
  std::shared_ptr<Bytes> inFile = std::make_shared<Bytes>();
};
PerRun<Store> store;

FileState ReadFile(std::string_view file) {
  return DataFolder::ReadInto(file, [](Bytes bytes) {
    store->values.merge(ParsePreferences(bytes));
    *store->inFile = std::move(bytes);
    store->hasFile = true;
  });
}

void Load() {
  // A folder there would stop every save; what a link leads to is not the app's to read or replace.
  for (const char* file : {kFile, kPreviousFile}) {
    try {
      DataFolder::ClearTheWay(file, std::filesystem::file_type::regular);
    } catch (const std::system_error& error) {
      Log::Warning("Preferences: cannot set aside what is in the place of {}: {}", file, error.what());
    }
  }
  const FileState state = ReadFile(kFile);
  if (state == FileState::Read) return;
  // Too large a file is out of the way already.
  if (state == FileState::Damaged && DataFolder::Exists(kFile)) DataFolder::SetAside(kFile, "does not read");
  const FileState previous = ReadFile(kPreviousFile);
  if (state == FileState::NotReadableNow || previous == FileState::NotReadableNow) {
    // Starting over for good would lose the counts and the user's choices, which the files may well hold.
    store->isHeld = true;
    Log::Notice("Preferences: {} can't be read now; this run starts from {}, and writes neither file",
                state == FileState::NotReadableNow ? kFile : kPreviousFile,
                previous == FileState::Read ? kPreviousFile : "the defaults");
    return;
  }
  if (state == FileState::Missing && previous == FileState::Missing) return;  // The first start.
  const std::string what = fmt::format("{} {}", kFile, state == FileState::Missing ? "is missing" : "does not read");
  if (previous == FileState::Read) {
    Log::Warning("Preferences: {}; starting from {}, the copy before its last change", what, kPreviousFile);
  } else {
    Log::Warning("Preferences: starting on defaults: {}, nor does {} read", what, kPreviousFile);
  }
}

PreferenceValues& Values() {
  if (DataFolder::IsOpen() && !std::exchange(store->isLoaded, true)) Load();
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
  if (failure && !store->hasFailed) Log::Notice("Preferences: not saved: {}", failure->message);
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

void Preferences::SetChoice(std::string_view key, int value) {
  Set(key, value);
  Save();
}

void Preferences::SetChoice(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
  Save();
}

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key)) > 0) store->needsSaving = true;
}

void Preferences::DeleteAll() {
  Values().clear();
  store->needsSaving = true;
}

void Preferences::Save() {
  if (!DataFolder::IsOpen() || !std::exchange(store->needsSaving, false) || store->isHeld) return;
  PreferenceValues values = Values();
  FileBatch batch;
  // The file that is replaced stays beside it. The batch puts it in place first, so that a crash leaves both readable.
  if (std::exchange(store->hasFile, true)) batch.Write(kPreviousFile, [inFile = store->inFile] { return *inFile; });
  batch.Write(kFile, [values = std::move(values), inFile = store->inFile] {
    Bytes bytes = FormatPreferences(values);
    // Better to keep the file as it was than to write one that the next start refuses.
    if (bytes.size() > kLargestFile) {
      throw FormatError(fmt::format("the settings take {} bytes, more than the {} that the file may have", bytes.size(),
                                    kLargestFile));
    }
    return *inFile = std::move(bytes);
  });
  DataFolder::Submit(std::move(batch), OnSaved);
}

}  // namespace tinsel
