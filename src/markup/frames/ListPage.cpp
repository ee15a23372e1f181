/*
 * Runs a list page: it loads rows, shows them in the main view and handles the frame's edit,
 * delete and primary actions. RequeryAsync fetches the rows and passes them to ShowRows, unless a
 * later load has started meanwhile. Invoke acts on the selected row, and deletes end up in
 * DeleteRowAsync, which normally finishes with a new RequeryAsync. Deletes started from the page's
 * buttons are handed as tasks to the subscribers of Working, and deleting_ keeps those buttons
 * from starting a second one.
 */
#include "markup/frames/ListPage.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/BulkDelete.h"
#include "markup/frames/IMainViewRecords.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace markup {

namespace {

tirsane::IconGlyph ListDeleteGlyph() {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  // None is set again on failure, so the result does not depend on what a failed parse leaves in
  // the variable.
  if (!tirsane::IconGlyphNames::TryParse("delete", glyph)) glyph = tirsane::IconGlyph::None;
  return glyph;
}

}  // namespace

std::string ListPage::Count(std::int64_t value) {
  return base::Format(value, "N0");
}

ListPage::ListPage(Words words, std::shared_ptr<const IMainViewRecords> records, bool queryComposed,
                   bool commandComposed)
    : words_(std::move(words)), queryComposed_(queryComposed), commandComposed_(commandComposed) {
  if (!words_.Contract) throw base::ArgumentNullException("words.Contract");
  view_ = std::make_shared<MainView>(words_.Contract, std::move(records));
  // This needs view_, which BulkDelete receives, so it comes after the view is made.
  WireBulkDelete();
  const auto& frame = view_->Frame();
  // The handlers capture this, so their scoped subscriptions are kept in the page.
  subscriptions_.push_back(
      frame->ActionInvoked.SubscribeScoped([this](const std::string& action) { Invoke(action); }));
  subscriptions_.push_back(frame->PrimaryInvoked.SubscribeScoped([this] { Primary(); }));
  SetRowSpacing(0);
  SetColumnSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  // Showing no rows sets the empty message and the primary button's state before the first load.
  ShowRows({});
}

ListPage::~ListPage() = default;

void ListPage::WireBulkDelete() {
  // The ticked rows go one by one through this page's own delete, so each reloads the list; the run is
  // handed on only when someone takes it.
  bulk_ = std::make_shared<BulkDelete>(
      view_,
      [this](const Row& row, base::CancellationToken cancellation) {
        CheckDrawThread();
        return DeleteRowAsync(row, nullptr, cancellation);
      },
      [this](base::Task<> task) {
        CheckDrawThread();
        if (Working.HasSubscribers()) Working.Invoke(std::move(task));
      });
}

void ListPage::SetCollapseWidth(float width) {
  CheckDrawThread();
  view_->SetCollapseWidth(width);
}

void ListPage::ShowRows(const Rows& rows) {
  CheckDrawThread();
  OnShowing();
  // The order of the cases matters: a missing query port hides a load failure, and a failure hides
  // the "none yet" text. With Singular "order" and no NoneYet text, the last case reads "No order
  // yet."
  std::string empty;
  if (!queryComposed_)
    empty = words_.NotConnected.value_or("No database is connected, so there are no " + words_.Plural +
                                         " to list.");
  else if (lastFailure_)
    empty = *lastFailure_;
  else
    empty = words_.NoneYet.value_or("No " + words_.Singular + " yet.");
  view_->List()->SetEmptyMessage(std::move(empty));
  const Rows copy = rows;
  view_->Show(&copy);
  if (auto primary = view_->Frame()->PrimaryButton()) primary->SetIsEnabled(queryComposed_ && CanCreate());
  OnShown();
}

void ListPage::PutNotice(std::optional<Notice> notice) {
  notice_ = std::move(notice);
  if (notice_)
    view_->Frame()->ShowNotice(notice_->Title, notice_->Text, notice_->Level);
  else
    view_->Frame()->ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

base::Task<> ListPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The ticket is taken before the first wait. If load 1 answers after load 2 has started, its
  // ticket is no longer the latest and its rows are dropped.
  const std::uint64_t ticket = loads_.Take();
  Rows rows;
  std::optional<std::string> failure;
  if (queryComposed_) {
    try {
      auto listing = ListRowsAsync(SearchText(), cancellation);
      rows = co_await std::move(listing);
    } catch (const std::exception& error) {
      // The page's own wording is tried first, then CaughtLoadFailure. If neither gives a text,
      // the original exception goes on to whoever awaits the task, and the shown rows stay as they
      // were.
      if (words_.Failure) failure = words_.Failure(error);
      if (!failure) failure = CaughtLoadFailure(error);
      if (!failure) throw;
    }
  }
  // The load may complete on another thread, so the task switches through ui_ before it touches
  // the page.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Checked after the switch, because a later load may have started during it. Nothing waits
  // between this check and ShowRows.
  if (!loads_.IsLatest(ticket)) co_return;
  // A successful load stores none here and so clears an earlier failure.
  lastFailure_ = std::move(failure);
  ShowRows(rows);
}

ListPage::Row ListPage::SelectedRow() const {
  Row selected = view_->Selected();
  // An item that is not one of this page's rows counts as no selection, so callers only need to
  // test for null.
  if (selected.IsNull() || !IsRow(selected)) return {};
  return selected;
}

void ListPage::Invoke(const std::string& action) {
  const Row selected = SelectedRow();
  if (selected.IsNull()) return;
  if (action == "delete") {
    if (DeleteGuard(selected)) return;
    if (!DeletesWithoutQuestion()) {
      ConfirmDeleteRow(selected);
      return;
    }
    // A second press while the first delete runs would send it twice.
    if (Working.HasSubscribers() && !deleting_) Working.Invoke(DeleteRowAsync(selected, nullptr));
    return;
  }
  if (action == "edit") {
    if (queryComposed_ && EditorWanted()) RequestEditor(&selected);
    return;
  }
  OnAction(action, selected);
}

void ListPage::Primary() {
  // Null means there is no row to edit; the "edit" action passes the selected row instead.
  if (queryComposed_ && EditorWanted()) RequestEditor(nullptr);
}

std::shared_ptr<tirsane::Dialog> ListPage::ConfirmDeleteRow(const Row& row) {
  CheckDrawThread();
  if (row.IsNull()) throw base::ArgumentNullException("row");
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Delete " + DisplayText(row) + "?");
  dialog->SetTitleGlyph(ListDeleteGlyph());
  dialog->SetWidth(420);
  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  auto remove = std::make_shared<tirsane::Button>();
  remove->SetText("Delete");
  remove->SetVariant(tirsane::ButtonVariant::Primary);
  remove->SetGlyph(ListDeleteGlyph());
  // The dialog owns its buttons and they own their handlers, so a shared pointer captured here
  // would keep the dialog alive for good.
  tirsane::Dialog* shown = dialog.get();
  cancel->Clicked.Subscribe([shown] { shown->Close(); });
  std::weak_ptr<tirsane::Dialog> weak = dialog;
  remove->Clicked.Subscribe([this, row, weak] {
    // Nothing takes the task without a subscriber, so nothing starts; a second press while the first
    // delete runs would send it twice.
    if (!Working.HasSubscribers() || deleting_) return;
    Working.Invoke(DeleteRowAsync(row, weak.lock()));
  });
  dialog->Buttons().push_back(cancel);
  dialog->Buttons().push_back(remove);
  dialog->SyncChildren();
  openDialog_ = dialog;
  // Without a scene the dialog is still built and returned, but not shown.
  if (auto* scene = Scene())
    scene->ShowDialog(dialog, [this, shown] {
      CheckDrawThread();
      // Another dialog may have taken the place of this one by now, and closing this one must not
      // clear it.
      if (openDialog_.get() == shown) openDialog_.reset();
    });
  return dialog;
}

base::Task<> ListPage::DeleteRowAsync(Row row, std::shared_ptr<tirsane::Dialog> dialog,
                                      base::CancellationToken cancellation) {
  CheckDrawThread();
  if (row.IsNull()) throw base::ArgumentNullException("row");
  // Without a query port the page is not composed; without a command port nothing could delete.
  if (!queryComposed_ || !commandComposed_) co_return;
  // Set only after the early exits, so that none of them leaves the flag on.
  deleting_ = true;
  std::optional<std::string> refusal;
  // C++ does not allow co_await inside a catch block, so the exception is kept here until the
  // thread switch is done and deleting_ is cleared.
  std::exception_ptr failure;
  try {
    auto sending = SendDeleteAsync(row, cancellation);
    refusal = co_await std::move(sending);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  deleting_ = false;
  // A failed delete leaves here, before the dialog is closed and the list reloaded. A refusal goes
  // on and does close the dialog.
  if (failure) std::rethrow_exception(failure);
  if (dialog)
    if (auto* scene = dialog->Scene()) scene->CloseDialog(dialog.get());
  // A delete that goes through stores none and so clears an earlier refusal.
  lastDeleteRefusal_ = refusal;
  if (refusal) {
    view_->Frame()->ShowRuleNote(refusal);
    if (!ReloadAfterRefusal()) co_return;
  }
  auto reloading = RequeryAsync(cancellation);
  co_await std::move(reloading);
}

void ListPage::Layout() {
  // The view is the page's one star cell: the grid places it over the whole page.
  Grid::Layout();
}

}  // namespace markup
