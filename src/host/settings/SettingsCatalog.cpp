/*
 * Gathers the contributors' definitions into one schema and derives from it what the settings page
 * lists. From fills the contributor list and the schema in one pass; the const methods then only
 * read them. Categories rebuilds its groups from the schema, Search filters that result, and
 * Editor goes back to the contributors themselves.
 */
#include "host/settings/SettingsCatalog.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace host {

namespace {
constexpr std::string_view OtherCategory = "Other";
}

std::shared_ptr<SettingsCatalog> SettingsCatalog::From(
    const std::vector<std::shared_ptr<ISettingsContributor>>& contributors) {
  auto catalog = std::make_shared<SettingsCatalog>();
  for (const auto& contributor : contributors) {
    if (!contributor) throw base::ArgumentNullException("contributors");
    catalog->contributors_.emplace_back(contributor->Module(), contributor);
    contributor->Contribute(*catalog->schema_);
  }
  return catalog;
}

std::vector<SettingsCategory> SettingsCatalog::Categories() const {
  std::vector<SettingsCategory> categories;
  for (const auto& definition : schema_->All()) {
    // Definitions without a category join those whose Category is literally "Other". The schema
    // sorts the empty text first, so they come ahead of these in the group.
    std::string name = definition->Category.empty() ? std::string(OtherCategory) : definition->Category;
    auto group = std::find_if(categories.begin(), categories.end(),
                              [&](const SettingsCategory& c) { return c.Name == name; });
    if (group == categories.end())
      group = categories.insert(categories.end(), SettingsCategory{name, {}, {}});
    group->Settings.push_back(definition);
    // A module is credited by Id prefix, not by who registered the definition. The dot keeps a
    // module "Log" from claiming "Logging.Level".
    for (const auto& [module, contributor] : contributors_) {
      if (!base::StartsWith(definition->Id, module + ".", base::StringComparison::OrdinalIgnoreCase))
        continue;
      if (std::find(group->Modules.begin(), group->Modules.end(), module) == group->Modules.end())
        group->Modules.push_back(module);
    }
  }
  // The schema's order is by raw Category, where the empty one comes first; its group is now
  // called "Other" and belongs after, say, "Editor".
  std::stable_sort(categories.begin(), categories.end(),
                   [](const SettingsCategory& a, const SettingsCategory& b) {
                     return base::CompareOrdinal(a.Name, b.Name) < 0;
                   });
  return categories;
}

std::vector<SettingsCategory> SettingsCatalog::Search(std::string_view query) const {
  const std::string trimmed = base::Trim(query);
  auto matches = [&](std::string_view text) {
    return base::Contains(text, trimmed, base::StringComparison::OrdinalIgnoreCase);
  };
  std::vector<SettingsCategory> found;
  for (auto& category : Categories()) {
    // Modules is copied whole, so a filtered category still names modules whose settings did not
    // match.
    SettingsCategory kept{category.Name, category.Modules, {}};
    for (const auto& setting : category.Settings) {
      if (matches(setting->Id) || matches(setting->Description) || matches(setting->Label) ||
          matches(category.Name))
        kept.Settings.push_back(setting);
    }
    if (!kept.Settings.empty()) found.push_back(std::move(kept));
  }
  return found;
}

std::shared_ptr<tirsane::UiElement> SettingsCatalog::Editor(
    const std::shared_ptr<const SettingDefinition>& definition) const {
  if (!definition) throw base::ArgumentNullException("definition");
  for (const auto& [module, contributor] : contributors_) {
    if (auto editor = contributor->Editor(*definition)) return editor;
  }
  return nullptr;
}

}  // namespace host
