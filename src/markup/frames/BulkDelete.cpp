/*
 * Runs a confirmed delete over several ticked rows. The view's bulk event reaches Confirm, which
 * shows a dialog; its Delete button starts DeleteAsync and hands the task to the working callback.
 * DeleteAsync closes the dialog, awaits the one-row delete for each row in turn and finally clears
 * the list's ticks.
 */
#include "markup/frames/BulkDelete.h"

#include <utility>

#include "base/Exceptions.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/IMainViewRecords.h"
#include "markup/frames/MainView.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/UiScene.h"

namespace markup {

namespace {

tirsane::IconGlyph BulkDeleteGlyph() {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse("delete", glyph);
  return glyph;
}

}  // namespace

BulkDelete::BulkDelete(std::shared_ptr<MainView> view, DeleteOne deleteOne, Working working)
    : view_(std::move(view)), deleteOne_(std::move(deleteOne)), working_(std::move(working)) {
  if (!view_) throw base::ArgumentNullException("view");
  if (!deleteOne_) throw base::ArgumentNullException("deleteOne");
  if (!working_) throw base::ArgumentNullException("working");
  // The handler captures this, so the scoped subscription is kept in bulk_. As the last member
  // declared, bulk_ is destroyed first, before the view and the callbacks that the handler uses.
  bulk_ = view_->BulkInvoked.SubscribeScoped([this](const std::string& name, const Rows& rows) {
    if (name == "delete") Confirm(rows);
  });
}

BulkDelete::~BulkDelete() = default;

const MainViewAction& BulkDelete::DeleteAction() {
  // A single static instance backs the returned reference, so it stays valid for later callers.
  static const MainViewAction action{.Name = "delete",
                                     .Label = "Delete",
                                     .Variant = "Subtle",
                                     .First = false,
                                     .Last = true,
                                     .Enabled = true};
  return action;
}

bool BulkDelete::Allows(const IMainViewRecords& records, const tirsane::Item& row, std::string_view action) {
  if (action != "delete") return true;
  const auto refusal = records.Refusal(row, DeleteAction());
  // An empty refusal text counts as no refusal.
  return !refusal || refusal->empty();
}

std::string BulkDelete::Title(std::size_t count) const {
  std::string title = view_->Contract().Ticks().DeleteConfirm.value_or("Delete {count} records?");
  const std::string number = std::to_string(count);
  const std::string token = "{count}";
  // The search goes on behind the inserted number. With 12 rows, "Delete {count} of {count}?"
  // becomes "Delete 12 of 12?".
  for (std::size_t at = title.find(token); at != std::string::npos;
       at = title.find(token, at + number.size()))
    title.replace(at, token.size(), number);
  return title;
}

std::shared_ptr<tirsane::Dialog> BulkDelete::Confirm(const Rows& rows) {
  // The dialog stays open after this call returns, so the button's handler needs its own copy of
  // the rows rather than the caller's reference.
  Rows copied = rows;
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle(Title(copied.size()));
  dialog->SetTitleGlyph(BulkDeleteGlyph());
  dialog->SetWidth(420);
  // The dialog owns its buttons and they own their handlers; a shared pointer captured there would
  // form a cycle and keep the dialog alive.
  std::weak_ptr<tirsane::Dialog> weak = dialog;

  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([weak] {
    if (auto open = weak.lock()) open->Close();
  });
  auto confirm = std::make_shared<tirsane::Button>();
  confirm->SetText("Delete");
  confirm->SetVariant(tirsane::ButtonVariant::Primary);
  confirm->SetGlyph(BulkDeleteGlyph());
  confirm->Clicked.Subscribe([this, weak, copied] { working_(DeleteAsync(copied, weak.lock())); });
  dialog->Buttons().push_back(std::move(cancel));
  dialog->Buttons().push_back(std::move(confirm));
  dialog->SyncChildren();
  if (auto* scene = view_->Scene()) scene->ShowDialog(dialog);
  return dialog;
}

// Rows and dialog are taken by value because the coroutine outlives the call that started it and
// must own them across each suspension.
base::Task<> BulkDelete::DeleteAsync(Rows rows, std::shared_ptr<tirsane::Dialog> dialog,
                                     base::CancellationToken cancellation) {
  if (dialog) dialog->Close();
  // Each delete is awaited before the next one starts, so two of them do not overlap. An exception
  // leaves the loop before the ticks are cleared.
  for (const tirsane::Item& row : rows) {
    auto deleting = deleteOne_(row, cancellation);
    co_await std::move(deleting);
  }
  view_->List()->ClearTicks();
}

}  // namespace markup
