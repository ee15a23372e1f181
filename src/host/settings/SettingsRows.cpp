/*
 * Builds the column of headings, notes and setting rows and keeps it in step with the store. Show
 * and ShowSentence each replace all children; Lock, ShowRefusal and Refresh work on the rows
 * already there, finding them among the children by type. An edit comes back from a row through a
 * callback into OnEdited, which tells the owner and then refreshes the rows. Methods that change
 * or read the children after construction, Layout apart, check for the draw thread first.
 */
#include "host/settings/SettingsRows.h"

#include "base/Text.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace host {

SettingsRows::SettingsRows(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {
  SetOrientation(tirsane::Orientation::Vertical);
  SetSpacing(6);
  SetPadding(12);
  SetStretchCross(true);
  SetAutoSize(true);
}

void SettingsRows::Show(const std::vector<std::shared_ptr<const SettingDefinition>>& definitions) {
  CheckDrawThread();
  ClearChildren();
  // notes_ holds bare pointers to children, so it is emptied together with them; Layout would
  // otherwise colour destroyed blocks.
  notes_.clear();
  const SettingDefinition* previous = nullptr;
  for (const auto& definition : definitions) {
    // Only neighbours are compared, so the definitions must arrive grouped by Category: the order
    // A, B, A would give A two headings.
    if (previous == nullptr || previous->Category != definition->Category) {
      auto heading = std::make_shared<tirsane::TextBlock>();
      heading->SetText(base::ToUpperInvariant(definition->Category));
      heading->SetFontSize(11);
      heading->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
      heading->SetIsHitTestVisible(false);
      heading->SetBounds(tirsane::gfx::Rect{0, 0, 0, 18});
      AddChild(heading);
      if (auto note = store_->CategoryNote(definition->Category)) {
        // Said before the rows: their "· User" alone would read as a change that is kept.
        auto line = std::make_shared<tirsane::TextBlock>();
        line->SetText(std::move(*note));
        line->SetFontSize(12);
        line->SetColor(tirsane::Theme::Current()->Colors.StatusWarnText);
        line->SetIsHitTestVisible(false);
        line->SetBounds(tirsane::gfx::Rect{0, 0, 0, 18});
        notes_.push_back(line.get());
        AddChild(line);
      }
    }
    previous = definition.get();
    auto row = std::make_shared<SettingRow>(
        definition, store_,
        [this] {
          CheckDrawThread();
          OnEdited();
        },
        [this](const std::string& id) {
          CheckDrawThread();
          if (ActionInvoked) ActionInvoked(id);
        },
        [this](const std::shared_ptr<const SettingDefinition>& d) {
          CheckDrawThread();
          return EditorFor ? EditorFor(d) : nullptr;
        });
    // Rows are made anew at each Show, so a lock taken earlier has to be put on again here.
    if (locked_.contains(definition->Id)) row->Lock();
    AddChild(std::move(row));
  }
}

void SettingsRows::Lock(const std::string& id) {
  CheckDrawThread();
  // Remembered even when no row of that Id is shown; Show applies it once one is.
  locked_.insert(id);
  for (const auto& child : Children())
    if (auto* row = dynamic_cast<SettingRow*>(child.get()); row && row->Definition().Id == id) row->Lock();
}

void SettingsRows::ShowSentence(std::string sentence) {
  CheckDrawThread();
  ClearChildren();
  notes_.clear();
  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(std::move(sentence));
  text->SetFontSize(13);
  text->SetIsHitTestVisible(false);
  text->SetBounds(tirsane::gfx::Rect{0, 0, 0, 20});
  AddChild(text);
}

void SettingsRows::Layout() {
  // The headings take the current theme's colour, also after a switch of theme.
  const auto& colors = tirsane::Theme::Current()->Colors;
  // Notes are text blocks too and turn muted in this loop; the next one gives them their warning
  // colour back, so the two must stay in this order.
  for (const auto& child : Children())
    if (auto* heading = dynamic_cast<tirsane::TextBlock*>(child.get())) heading->SetColor(colors.TextMuted);
  for (auto* note : notes_) note->SetColor(colors.StatusWarnText);
  StackPanel::Layout();
}

void SettingsRows::OnEdited() {
  CheckDrawThread();
  // The owner is told first, so that whatever its handler changes in the store is already there
  // when the rows read it again.
  if (Edited) Edited();
  Refresh();
}

void SettingsRows::ShowRefusal(const std::string& id, std::string sentence) {
  CheckDrawThread();
  for (const auto& child : Children())
    if (auto* row = dynamic_cast<SettingRow*>(child.get()); row && row->Definition().Id == id)
      row->ShowRefusal(std::move(sentence));
}

void SettingsRows::Refresh() {
  CheckDrawThread();
  for (const auto& child : Children())
    if (auto* row = dynamic_cast<SettingRow*>(child.get())) row->RefreshState();
}

}  // namespace host
