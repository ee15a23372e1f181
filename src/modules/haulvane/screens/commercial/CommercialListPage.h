#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/wire/Types.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"
#include "tirsane/data/DataGrid.h"

namespace modules::haulvane {

// A commercial list on the shared list frame: its rows name customers, so a host without Accounting
// shows the sentence the page gives and the "Accounting not composed" notice in place of its rows. The
// editor is asked for with the record and, where an action opens one, the tab to open on. The rows come
// from the query port's list and go through the command port's delete by their reference.
template <class TRow, class TRecord, class TQueries, class TCommands>
class CommercialListPage : public ListPage {
 public:
  base::Event<std::optional<TRecord>, std::optional<std::string>> EditorRequested;

  // Why the last load shows no rows, when it failed.
  const std::optional<std::string>& Problem() const { return LastFailure(); }
  std::optional<TRow> Selected() const { return SelectedAs<TRow>(); }
  void Show(const base::wire::RecordList<TRow>& rows) {
    CheckDrawThread();
    ShowList(rows);
  }
  virtual void RequestEditor(std::optional<TRecord> record, std::optional<std::string> tab) {
    CheckDrawThread();
    if (!QueryComposed() || (Problem() && !EditsAfterProblem())) return;
    EditorRequested.Invoke(std::move(record), std::move(tab));
  }
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const std::optional<TRow>& row) {
    CheckDrawThread();
    if (!row) throw base::ArgumentNullException("row");
    return ConfirmDeleteRow(Row(*row));
  }
  base::Task<> DeleteAsync(const std::optional<TRow>& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {}) {
    CheckDrawThread();
    if (!row) throw base::ArgumentNullException("row");
    return DeleteRowAsync(Row(*row), std::move(dialog), std::move(cancellation));
  }
  // The selected row's own notice, else the load's problem, else none.
  void ShowNotice() {
    CheckDrawThread();
    if (const std::optional<TRow> selected = Selected())
      if (auto notice = RowNotice(*selected)) {
        PutNotice(std::move(notice));
        return;
      }
    if (Problem()) {
      PutNotice(Notice{"Accounting not composed", *Problem(), tirsane::InfoBarSeverity::Warning});
      return;
    }
    PutNotice(std::nullopt);
  }

 protected:
  // notComposed: the sentence for a host without Accounting.
  CommercialListPage(ListPage::Words words, std::string notComposed,
                     std::shared_ptr<const markup::IMainViewRecords> records,
                     std::shared_ptr<TQueries> queries, std::shared_ptr<TCommands> commands)
      : ListPage(std::move(words), std::move(records), queries != nullptr, commands != nullptr),
        queries_(std::move(queries)),
        commands_(std::move(commands)),
        notComposed_(std::move(notComposed)) {
    selection_ = View()->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) {
      CheckDrawThread();
      ShowNotice();
    });
  }

  // The reference the delete question names and the record the editor opens.
  virtual base::wire::NullableText ReferenceOf(const TRow& row) const = 0;
  virtual std::optional<TRecord> RecordOf(const TRow& row) const = 0;
  // A notice the selected row raises over the load's problem.
  virtual std::optional<Notice> RowNotice(const TRow& /*row*/) const { return std::nullopt; }
  // Whether the editor opens after a failed load; the lists that create from their header hold it back.
  virtual bool EditsAfterProblem() const { return false; }

  static const TRow& Of(const Row& row) { return *row.As<TRow>(); }

  base::Task<Rows> ListRowsAsync(std::string /*search*/, base::CancellationToken cancellation) override {
    auto listing = queries_->ListAsync(cancellation);
    const base::wire::RecordList<TRow> rows = co_await std::move(listing);
    co_return Items(rows);
  }
  base::Task<std::optional<std::string>> SendDeleteAsync(const Row& row,
                                                         base::CancellationToken cancellation) override {
    // The install's refusal when it keeps the row.
    return commands_->DeleteAsync(ReferenceOf(Of(row)), cancellation);
  }
  std::optional<std::string> CaughtLoadFailure(const std::exception& error) const override {
    if (dynamic_cast<const AccountingNotComposedException*>(&error) == nullptr) return std::nullopt;
    return notComposed_;
  }
  bool IsRow(const Row& row) const override { return row.As<TRow>() != nullptr; }
  std::string DisplayText(const Row& row) const override { return base::wire::TextOf(ReferenceOf(Of(row))); }
  bool EditorWanted() const override { return true; }
  void RequestEditor(const Row* row) override {
    RequestEditor(row == nullptr ? std::nullopt : RecordOf(Of(*row)), std::nullopt);
  }
  void OnShown() override { ShowNotice(); }
  // Creating waits for a load that did not fail.
  bool CanCreate() const override { return !Problem(); }

  std::shared_ptr<TQueries> queries_;
  std::shared_ptr<TCommands> commands_;

 private:
  std::string notComposed_;
  base::EventSubscription selection_;
};

}  // namespace modules::haulvane
