#pragma once

#include <set>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/settings/SettingRow.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {
class TextBlock;
}

namespace host {

class SettingsStore;

// The column of setting rows under category headings.
class SettingsRows : public tirsane::StackPanel {
 public:
  explicit SettingsRows(std::shared_ptr<SettingsStore> store);

  // Replaces every row; a heading precedes each change of category.
  void Show(const std::vector<std::shared_ptr<const SettingDefinition>>& definitions);
  // In place of every row, one sentence (a search that matched nothing).
  void ShowSentence(std::string sentence);
  // Brings every row back to the store.
  void Refresh();
  void OnEdited();
  // The row of `id`, when shown, says why its value was refused.
  void ShowRefusal(const std::string& id, std::string sentence);
  // The setting of `id` is read-only from now on, in the rows shown and in every row shown later (a
  // value set once: no new one can be typed, so none is refused or dropped unsaid).
  void Lock(const std::string& id);
  void Layout() override;

  std::function<void()> Edited;
  std::function<void(const std::string&)> ActionInvoked;
  SettingRow::EditorFunction EditorFor;

 private:
  std::shared_ptr<SettingsStore> store_;
  // The category notes among the children, coloured apart from the headings.
  std::vector<tirsane::TextBlock*> notes_;
  std::set<std::string> locked_;
};

}  // namespace host
