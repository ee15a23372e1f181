#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "host/settings/ISettingsLayout.h"
#include "host/settings/SettingsCategory.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class ListView;
class ScrollView;
class TextBox;
}  // namespace tirsane

namespace host {

class SettingsCatalog;
class SettingsRows;
class SettingsStore;

// The host's settings page: a search box and the category names beside the rows of the selected
// category, each with a generic editor, the layer its value comes from and Reset.
class SettingsSurface : public tirsane::Panel {
 public:
  SettingsSurface(std::shared_ptr<SettingsCatalog> catalog, std::shared_ptr<SettingsStore> store,
                  const ISettingsLayout::Factory& layout);

  // The whole category of the catalogue by name (ordinal), also when a search listed it for one setting.
  void Select(std::string_view category);
  // Keeps the selection (and the rows) when the new list still holds it; else selects the first.
  void ShowTree(std::vector<SettingsCategory> categories);

  const std::vector<SettingsCategory>& Listed() const { return listed_; }
  const std::optional<std::string>& Selected() const { return selected_; }
  const std::shared_ptr<tirsane::ListView>& CategoryList() const { return categoryList_; }
  const std::shared_ptr<tirsane::TextBox>& SearchBox() const { return searchBox_; }
  const std::shared_ptr<SettingsRows>& Rows() const { return rows_; }

  // The setting's row says why its owner refused the value just edited, until the row's next edit.
  void ShowRefusal(const std::string& id, std::string sentence);

  // A value was changed or reset.
  std::function<void()> Edited;
  // An Action setting's button was pressed, with its id.
  std::function<void(const std::string&)> ActionInvoked;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  // The list's row of the selected category, none when it is not listed.
  void MarkSelected();

  std::shared_ptr<SettingsCatalog> catalog_;
  std::shared_ptr<SettingsStore> store_;
  std::shared_ptr<tirsane::ListView> categoryList_;
  std::shared_ptr<tirsane::TextBox> searchBox_;
  std::shared_ptr<SettingsRows> rows_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<ISettingsLayout> layout_;
  std::vector<SettingsCategory> listed_;
  std::optional<std::string> selected_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace host
