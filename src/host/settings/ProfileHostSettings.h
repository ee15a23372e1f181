#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/settings/IHostSettingsStore.h"

namespace base {
class ILogger;
}

namespace host {

// The profile's "host-settings.json": values held in memory, every change validated and written
// through a temporary file that replaces the old one.
class ProfileHostSettings : public IHostSettingsStore {
 public:
  static constexpr std::string_view FileName = "host-settings.json";

  // `logger` hears about a damaged file; standard error when null.
  explicit ProfileHostSettings(std::string path, std::shared_ptr<base::ILogger> logger = nullptr);

  // A store over the profile's file, loaded at once. A missing file gives no values. One that is not an
  // object of text values gives none either, with a warning naming it; it stays as it is until the
  // first Set, which moves it aside ("<file>.unreadable-<time>") rather than writing over it. One that
  // cannot be read (not a regular file, too large) is an IOException naming it.
  static std::shared_ptr<ProfileHostSettings> For(const HaulvaneAppOptions& options,
                                                  std::shared_ptr<base::ILogger> logger = nullptr);

  const std::string& Path() const { return path_; }
  // Why the file on disk could not be read as host settings, in a sentence for the window; none when it
  // was read, or was missing.
  const std::optional<std::string>& Damage() const { return damage_; }
  // Damage() changed: the damaged file was moved aside and the sentence now says where to.
  base::Event<> DamageChanged;

  std::optional<std::string> Get(std::string_view key) const override;
  // Refuses a blank key, a change of an environment already set, an environment name that breaks
  // the rule, and a platform address that is not https (or http to this machine); a refusal changes
  // nothing. A write failure keeps the value in memory and the file as it was.
  void Set(std::string_view key, const std::optional<std::string>& value) override;

 private:
  void Load();
  std::string Serialize() const;
  std::vector<std::pair<std::string, std::string>>::iterator Find(std::string_view key);

  std::string path_;
  std::shared_ptr<base::ILogger> logger_;
  mutable std::mutex mutex_;
  // The file on disk is damaged: kept aside before the first write.
  bool damaged_ = false;
  std::optional<std::string> damage_;
  // Insertion order, so the file keeps the order the keys were first written in.
  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace host
