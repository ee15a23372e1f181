#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/data/Item.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace tirsane {
class Dialog;
class FrameDispatcher;
}  // namespace tirsane

namespace markup {

class BulkDelete;
class IMainViewRecords;
class MainView;
class MainViewContract;

// What every list page of a module stands on: a main view over its view contract and its row source, the
// empty-state sentence of the last load, the delete question for one row, bulk delete over the ticked rows
// and the requests for an editor. The rows stay opaque items here; ListPageOf gives a page its row type. Main
// thread only, except that port calls complete anywhere.
class ListPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  using Row = tirsane::Item;
  using Rows = std::vector<tirsane::Item>;

  // The sentence a module gives a failed load it knows (an unreachable install, say); none for one it
  // does not.
  using FailureSentence = std::function<std::optional<std::string>(const std::exception&)>;

  // The view contract a list shows, and the words it names its records with.
  struct Words {
    std::shared_ptr<const MainViewContract> Contract;
    std::string Singular;  // "lane"
    std::string Plural;    // "lanes"
    // In place of "No " + singular + " yet." where a list says it otherwise.
    std::optional<std::string> NoneYet;
    // In place of "No database is connected, so there are no " + plural + " to list.".
    std::optional<std::string> NotConnected;
    // Asked first about every failed load; the page's CaughtLoadFailure after it.
    FailureSentence Failure;
  };

  ~ListPage() override;

  // Counts as the lists show them: thousands separators, no decimals.
  static std::string Count(std::int64_t value);
  // The port's list as the view's items; null entries are passed over.
  template <class TRow>
  static Rows Items(const base::wire::RecordList<TRow>& rows) {
    Rows items;
    if (!rows) return items;
    items.reserve(rows->size());
    // Each item shares the port's list rather than copying its row: a reload of ten thousand rows would
    // otherwise copy every text of every row once more.
    for (const auto& row : *rows)
      if (row) items.push_back(tirsane::Item::Of(std::shared_ptr<const TRow>(rows, &*row)));
    return items;
  }

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(ui_, std::move(dispatcher));
  }
  const std::shared_ptr<MainView>& View() const { return view_; }
  const Words& Naming() const { return words_; }
  bool QueryComposed() const { return queryComposed_; }
  bool CommandComposed() const { return commandComposed_; }
  // The message of the unreachable install that ended the last load, if it did.
  const std::optional<std::string>& LastFailure() const { return lastFailure_; }
  // The refusal the install gave the last delete, if it gave one.
  const std::optional<std::string>& LastDeleteRefusal() const { return lastDeleteRefusal_; }
  const std::shared_ptr<tirsane::Dialog>& OpenDialog() const { return openDialog_; }
  // What the blade's notice bar shows; none while it is closed.
  struct Notice {
    std::string Title;
    std::string Text;
    tirsane::InfoBarSeverity Level = tirsane::InfoBarSeverity::Info;
    bool operator==(const Notice&) const = default;
  };
  const std::optional<Notice>& ShownNotice() const { return notice_; }
  void SetCollapseWidth(float width) override;

  // Reads the rows again and shows them. Only the load started last is shown: an older one that
  // finishes after it would put stale rows back. A page whose read is more than a list of rows reads
  // itself, through Loads().
  virtual base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  // The rows with the empty-state sentence that fits the last load.
  void ShowRows(const Rows& rows);
  // The selected row when it is one of this page's rows; a null item otherwise.
  Row SelectedRow() const;
  // Opens the question before one row is deleted.
  std::shared_ptr<tirsane::Dialog> ConfirmDeleteRow(const Row& row);
  // Deletes one row through the command port, closes the question and reads the list again; a refusal
  // stays under the blade's actions instead. Port failures fault the task and leave the question open.
  base::Task<> DeleteRowAsync(Row row, std::shared_ptr<tirsane::Dialog> dialog,
                              base::CancellationToken cancellation = {});

  // Every delete the page starts, from its question or in bulk.
  base::Event<base::Task<>> Working;

  void Layout() override;

 protected:
  // The row source is the page's own; the ports only say whether they are there, since the frame never
  // calls them itself.
  ListPage(Words words, std::shared_ptr<const IMainViewRecords> records, bool queryComposed,
           bool commandComposed);

  // The query port's list, narrowed to the search text where the page reads with one; called only when
  // the port is composed.
  virtual base::Task<Rows> ListRowsAsync(std::string search, base::CancellationToken cancellation) = 0;
  // What the next load searches for; a list that filters on the screen reads with none.
  virtual std::string SearchText() const { return {}; }
  // The command port's delete of one row; called only when it is composed. A refusal keeps the row.
  virtual base::Task<std::optional<std::string>> SendDeleteAsync(const Row& row,
                                                                 base::CancellationToken cancellation) = 0;
  virtual bool IsRow(const Row& row) const = 0;
  // "Delete " + this + "?".
  virtual std::string DisplayText(const Row& row) const = 0;
  virtual bool EditorWanted() const = 0;
  // The editor for the row's record, or for a new record without a row.
  virtual void RequestEditor(const Row* row) = 0;
  // A load failure the page shows in place of its rows, beyond the module's own sentence; none lets the
  // failure fault the load.
  virtual std::optional<std::string> CaughtLoadFailure(const std::exception& /*error*/) const {
    return std::nullopt;
  }
  // Runs at the start of every ShowRows, before the rows are handed to the view.
  virtual void OnShowing() {}
  // Runs at the end of every ShowRows, once the rows and the create button stand.
  virtual void OnShown() {}
  // Why "delete" opens no question for the row; nothing lets it open.
  virtual std::optional<std::string> DeleteGuard(const Row&) const { return std::nullopt; }
  // A blade action other than "edit" and "delete", with the selected row.
  virtual void OnAction(const std::string& /*action*/, const Row& /*selected*/) {}
  // Whether the header's create button may be pressed, beyond the query port being there. Asked by every
  // ShowRows; the frame's own first one runs before the page is built, so a page that answers otherwise
  // shows its rows once more at the end of its constructor.
  virtual bool CanCreate() const { return true; }
  // Whether "delete" sends at once, without the question; still one delete at a time.
  virtual bool DeletesWithoutQuestion() const { return false; }
  // Whether a delete the install refused reloads nonetheless; the lists that show the refusal keep
  // their rows.
  virtual bool ReloadAfterRefusal() const { return false; }

 private:
  void Invoke(const std::string& action);
  void Primary();
  // Where the ticked rows' bulk delete is wired to the view: each row through DeleteRowAsync.
  void WireBulkDelete();

 protected:
  // Opens the blade's notice bar with the notice, or closes it for none.
  void PutNotice(std::optional<Notice> notice);
  // The selected row as the page's row type; none when no row of it is selected.
  template <class TRow>
  std::optional<TRow> SelectedAs() const {
    if (const TRow* row = SelectedRow().template As<TRow>()) return *row;
    return std::nullopt;
  }
  // Shows the port's list; a null list is a programming error.
  template <class TRow>
  void ShowList(const base::wire::RecordList<TRow>& rows) {
    if (!rows) throw base::ArgumentNullException("rows");
    ShowRows(Items(rows));
  }
  // The loads' tickets, for a page that reads itself.
  tirsane::LoadTicket& Loads() { return loads_; }

 private:
  Words words_;
  bool queryComposed_ = false;
  bool commandComposed_ = false;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<MainView> view_;
  std::shared_ptr<BulkDelete> bulk_;
  std::optional<std::string> lastFailure_;
  std::optional<std::string> lastDeleteRefusal_;
  std::shared_ptr<tirsane::Dialog> openDialog_;
  std::optional<Notice> notice_;
  // An answer to a load older than the last one started is dropped.
  tirsane::LoadTicket loads_;
  // The delete question runs one delete at a time: a second press would delete twice.
  bool deleting_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace markup
