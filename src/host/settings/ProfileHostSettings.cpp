#include "host/settings/ProfileHostSettings.h"

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "host/settings/HostSettingKeys.h"

namespace host {

namespace {

// The file is one object of text values, keys kept exactly and in order.
const base::wire::Context& FileJson() {
  static const base::wire::Context context("ProfileHostSettingsJson", {.WriteIndented = true});
  return context;
}

}  // namespace

ProfileHostSettings::ProfileHostSettings(std::string path) : path_(std::move(path)) {}

std::shared_ptr<ProfileHostSettings> ProfileHostSettings::For(const HaulvaneAppOptions& options) {
  auto store = std::make_shared<ProfileHostSettings>(
      (std::filesystem::path(options.DataDir) / std::string(FileName)).string());
  store->Load();
  return store;
}

void ProfileHostSettings::Load() {
  // A FIFO, a device or an outsized file in the profile is refused with a sentence, never read.
  auto text = base::Files::ReadSmallFile(path_);
  if (!text) return;
  try {
    // A key given twice keeps its first place and its last value.
    if (auto values = FileJson().Deserialize<base::wire::Map<std::string>>(*text)) values_ = *values;
  } catch (const base::JsonException&) {
    // Not an object of text values: the profile starts empty and the next Set rewrites it.
  }
}

std::vector<std::pair<std::string, std::string>>::iterator ProfileHostSettings::Find(std::string_view key) {
  return std::ranges::find_if(values_, [&](const auto& entry) { return entry.first == key; });
}

std::optional<std::string> ProfileHostSettings::Get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  for (const auto& [name, value] : values_)
    if (name == key) return value;
  return std::nullopt;
}

void ProfileHostSettings::Set(std::string_view key, const std::optional<std::string>& value) {
  if (base::IsBlank(key)) throw base::ArgumentException("Value cannot be empty or white space.", "key");
  std::lock_guard lock(mutex_);
  std::string given = value.value_or("");
  bool blank = base::IsBlank(given);

  if (key == HostSettingKeys::Environment) {
    auto current = Find(key);
    std::optional<std::string> next = blank ? std::nullopt : std::optional(base::Trim(given));
    if (current != values_.end()) {
      if (current->second != next)
        throw base::InvalidOperationException("this profile's environment is '" + current->second +
                                              "' and cannot change — open a different profile (--data-dir) "
                                              "for another environment");
    } else if (!HostSettingKeys::IsValidEnvironment(given)) {
      throw base::ArgumentException(
          "'" + given + "' is not an environment name: use lower-case letters and digits only.", "value");
    }
  }
  if (key == HostSettingKeys::PlatformUrl && !blank && !HostSettingKeys::PlatformAddress(given))
    throw base::ArgumentException(
        "'" + given + "' is not a platform address: use an absolute https URL (http only to this machine).",
        "value");

  auto existing = Find(key);
  if (blank) {
    if (existing != values_.end()) values_.erase(existing);
  } else if (existing != values_.end()) {
    existing->second = base::Trim(given);
  } else {
    values_.emplace_back(std::string(key), base::Trim(given));
  }

  auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) base::Files::CreateFolder(folder, "profile folder");
  base::Files::WriteAllTextAtomic(path_, Serialize());
}

std::string ProfileHostSettings::Serialize() const {
  return FileJson().Serialize(base::wire::MakeMap(values_));
}

}  // namespace host
