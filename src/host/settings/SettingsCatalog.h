#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsCategory.h"
#include "host/settings/SettingsSchema.h"

namespace host {

// Every contributor's settings, collected once at composition and grouped into categories for the
// settings page. Values are not kept here (see SettingsStore).
class SettingsCatalog {
 public:
  // Asks each contributor, in order, to register its definitions; a contributor's registration error
  // propagates.
  static std::shared_ptr<SettingsCatalog> From(
      const std::vector<std::shared_ptr<ISettingsContributor>>& contributors);

  std::shared_ptr<const SettingsSchema> Schema() const { return schema_; }
  // Computed afresh at each call: ordered by name (ordinal), settings ordered by Category then Id.
  std::vector<SettingsCategory> Categories() const;
  // The settings whose Id, Description or Label, or whose category's name, contain the trimmed query
  // (ignoring case); categories left empty are dropped. An empty query keeps everything.
  std::vector<SettingsCategory> Search(std::string_view query) const;
  // The first contributor's editor for the setting, asking every contributor in order.
  std::shared_ptr<tirsane::UiElement> Editor(
      const std::shared_ptr<const SettingDefinition>& definition) const;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<ISettingsContributor>>> contributors_;
  std::shared_ptr<SettingsSchema> schema_ = std::make_shared<SettingsSchema>();
};

}  // namespace host
