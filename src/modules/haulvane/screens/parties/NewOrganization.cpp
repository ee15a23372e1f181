/*
 * Asks for the name of an organisation that has no record yet and keeps a placeholder row for it
 * in a lookup. Ask builds the dialog and hands the typed text to its callback, Put adds the
 * placeholder under the fixed Id, and Swap later replaces it by a row with a real id. Put and Swap
 * both begin by dropping the row with the fixed Id, so repeated calls do not pile up placeholders.
 * Nothing is remembered here besides the lookup's rows: the caller keeps the name between Put and
 * Swap.
 */
#include "modules/haulvane/screens/parties/NewOrganization.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormOptions.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace modules::haulvane {

namespace {

void NewOrganizationDrop(tirsane::LookupBox& lookup) {
  auto& rows = lookup.Rows();
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const tirsane::LookupBox::Row& row) {
                              return tirsane::LookupBox::FieldOf(row, "_id") == NewOrganization::Id;
                            }),
             rows.end());
}

// Both callers add the row first, because the index is found by resolving the id against the
// lookup.
void NewOrganizationSelect(tirsane::LookupBox& lookup, const std::string& id) {
  lookup.SetSelectedId(id);
  lookup.Sync();
  lookup.SetSelectedIndex(lookup.Resolve(id));
}

}  // namespace

std::shared_ptr<tirsane::Dialog> NewOrganization::Ask(const markup::RecordFormAdd& add,
                                                      const std::string& fallbackLabel,
                                                      const std::string& prefill,
                                                      std::function<void(const std::string&)> pick) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetPlaceholder(add.TakesLabel.value_or(fallbackLabel));
  box->SetText(prefill);
  // The dialog gives its content the height the content already has.
  box->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 388, 32));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle(add.Label);
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  if (!tirsane::IconGlyphNames::TryParse("add", glyph)) glyph = tirsane::IconGlyph::None;
  dialog->SetTitleGlyph(glyph);
  dialog->SetWidth(420);
  dialog->SetContent(box);
  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  auto confirm = std::make_shared<tirsane::Button>();
  confirm->SetText("Add");
  confirm->SetVariant(tirsane::ButtonVariant::Primary);
  // The handlers capture raw pointers: the dialog holds its buttons and the buttons hold the
  // handlers, so a shared pointer to the dialog would close a cycle and keep it alive.
  tirsane::Dialog* shown = dialog.get();
  tirsane::TextBox* text = box.get();
  tirsane::Button* button = confirm.get();
  cancel->Clicked.Subscribe([shown] { shown->Close(); });
  confirm->Clicked.Subscribe([shown, text, pick = std::move(pick)] {
    if (base::IsBlank(text->Text())) return;
    // The text is passed on as typed, untrimmed. If pick throws, Close is not reached and the
    // dialog stays open with the text.
    pick(text->Text());
    shown->Close();
  });
  box->TextChanged.Subscribe(
      [button](const std::string& value) { button->SetIsEnabled(!base::IsBlank(value)); });
  // The prefill was set before TextChanged had a handler, so the first state is set by hand: an
  // empty prefill starts with Add disabled.
  confirm->SetIsEnabled(!base::IsBlank(box->Text()));
  dialog->Buttons().push_back(cancel);
  dialog->Buttons().push_back(confirm);
  dialog->SyncChildren();
  return dialog;
}

void NewOrganization::Put(tirsane::LookupBox& lookup, const std::string& name) {
  NewOrganizationDrop(lookup);
  // The suffix goes into the row's text only, as in "North (new)"; the caller still has the plain
  // name to pass to Swap.
  lookup.Rows().push_back(EditorPage::Row(Id, {{"registeredName", name + " (new)"}}));
  NewOrganizationSelect(lookup, Id);
}

void NewOrganization::Swap(tirsane::LookupBox& lookup, const std::string& createdId,
                           const std::string& name) {
  NewOrganizationDrop(lookup);
  lookup.Rows().push_back(EditorPage::Row(createdId, {{"registeredName", name}}));
  NewOrganizationSelect(lookup, createdId);
}

}  // namespace modules::haulvane
