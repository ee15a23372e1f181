#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/launch/HaulvaneAppOptions.h"
#include "host/settings/IHostSettingsStore.h"

namespace host {

// The profile's "host-settings.json": values held in memory, every change validated and written
// through a temporary file that replaces the old one.
class ProfileHostSettings : public IHostSettingsStore {
 public:
  static constexpr std::string_view FileName = "host-settings.json";

  explicit ProfileHostSettings(std::string path);

  // A store over the profile's file, loaded at once. A missing file, or one that is not an object of
  // text values, gives no values; one that cannot be read (not a regular file, too large) is an
  // IOException naming it.
  static std::shared_ptr<ProfileHostSettings> For(const HaulvaneAppOptions& options);

  const std::string& Path() const { return path_; }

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
  mutable std::mutex mutex_;
  // Insertion order, so the file keeps the order the keys were first written in.
  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace host
