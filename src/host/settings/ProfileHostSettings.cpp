#include "host/settings/ProfileHostSettings.h"

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/LoggerFactory.h"
#include "base/logging/StandardErrorLoggerProvider.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "host/settings/HostSettingKeys.h"

namespace host {

namespace {

// The file is one object of text values, keys kept exactly and in order.
const base::wire::Context& SettingsFileJson() {
  static const base::wire::Context context("ProfileHostSettingsJson", {.WriteIndented = true});
  return context;
}

}  // namespace

ProfileHostSettings::ProfileHostSettings(std::string path, std::shared_ptr<base::ILogger> logger)
    : path_(std::move(path)), logger_(std::move(logger)) {
  if (!logger_) {
    auto loggers = std::make_shared<base::LoggerFactory>();
    loggers->AddProvider(std::make_shared<base::StandardErrorLoggerProvider>());
    logger_ = loggers->CreateLogger("host.settings");
  }
}

std::shared_ptr<ProfileHostSettings> ProfileHostSettings::For(const HaulvaneAppOptions& options,
                                                              std::shared_ptr<base::ILogger> logger) {
  auto store = std::make_shared<ProfileHostSettings>(
      (std::filesystem::path(options.DataDir) / std::string(FileName)).string(), std::move(logger));
  store->Load();
  return store;
}

void ProfileHostSettings::Load() {
  // A FIFO, a device or an outsized file in the profile is refused with a sentence, never read.
  auto text = base::Files::ReadSmallFile(path_);
  // An empty file holds nothing worth keeping.
  if (!text || base::IsBlank(*text)) return;
  try {
    // A key given twice keeps its first place and its last value.
    if (auto values = SettingsFileJson().Deserialize<base::wire::Map<std::string>>(*text)) values_ = *values;
  } catch (const base::JsonException& error) {
    // Not an object of text values: the profile starts empty, and what the file held is kept for
    // whoever wants to mend it.
    damaged_ = true;
    // The parser's detail goes to the log; the window says what it means for the profile.
    // Named, because the file holds only these: the modules' settings are kept elsewhere, and saving
    // one of them leaves the file where it is.
    damage_ = path_ +
              " isn't a JSON object of text values, so this profile's host settings start empty: its "
              "environment, its platform and data addresses and its light or dark theme. The file is kept, "
              "and moved aside the next time one of these is saved.";
    logger_->LogWarning(
        "{File} is not a JSON object of text values: {Reason} This profile's host settings start empty; the "
        "file is kept as it is and moved aside before they are next saved.",
        path_, error.Message());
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
  bool movedAside = false;
  if (damaged_) {
    auto aside = base::Files::MoveAside(path_, base::TimeProvider::System()->UtcNow(), "host settings file");
    if (aside) {
      logger_->LogWarning("The damaged {File} is kept as {Aside}.", path_, aside->string());
      damage_ = path_ +
                " wasn't a JSON object of text values, so this profile's host settings started empty. "
                "The file was moved aside to " +
                aside->string() + ".";
    } else {
      damage_.reset();
    }
    damaged_ = false;
    movedAside = true;
  }
  base::Files::WriteAllTextAtomic(path_, Serialize());
  if (movedAside) DamageChanged.Invoke();
}

std::string ProfileHostSettings::Serialize() const {
  return SettingsFileJson().Serialize(base::wire::MakeMap(values_));
}

}  // namespace host
