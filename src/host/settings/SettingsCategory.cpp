/*
 * Writes a settings category as record text, with its modules and the Ids of its settings as two
 * bracketed, comma-separated lists.
 */
#include "host/settings/SettingsCategory.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace host {

std::string SettingsCategory::ToString() const {
  std::vector<std::string> ids;
  for (const auto& setting : Settings) ids.push_back(setting->Id);
  return base::RecordText("SettingsCategory")
      .Add("Name", Name)
      .Add("Modules", "[" + base::Join(", ", Modules) + "]")
      .Add("Settings", "[" + base::Join(", ", ids) + "]")
      .Build();
}

}  // namespace host
