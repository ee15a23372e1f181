#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/wire/Types.h"
#include "markup/frames/ListPage.h"

namespace markup {

// A list page over one row record of a module's ports and the record its editor edits (the row's own
// record, or the row itself). The page gives its two port calls and which record an
// edit asks for; the frame does the rest.
template <class TRow, class TRecord>
class ListPageOf : public ListPage {
 public:
  // The record to edit, or none for a new one.
  base::Event<std::optional<TRecord>> EditorRequested;

  std::optional<TRow> Selected() const { return SelectedAs<TRow>(); }
  // Null entries of the port's list are passed over.
  void Show(const base::wire::RecordList<TRow>& rows) {
    CheckDrawThread();
    ShowList(rows);
  }
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const TRow& row) {
    CheckDrawThread();
    return ConfirmDeleteRow(Row(row));
  }
  base::Task<> DeleteAsync(const TRow& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {}) {
    CheckDrawThread();
    return DeleteRowAsync(Row(row), std::move(dialog), cancellation);
  }

 protected:
  using ListPage::ListPage;

  virtual base::Task<base::wire::RecordList<TRow>> ListAsync(base::CancellationToken cancellation) = 0;
  // The read with the search text, for a page whose port searches; others list everything.
  virtual base::Task<base::wire::RecordList<TRow>> ListAsync(std::string search,
                                                             base::CancellationToken cancellation) {
    (void)search;
    return ListAsync(cancellation);
  }
  // The command port's delete by the row's key; a refusal sentence when the install keeps the row.
  virtual base::Task<std::optional<std::string>> DeleteOneAsync(const TRow& row,
                                                                base::CancellationToken cancellation) = 0;
  virtual TRecord RecordOf(const TRow& row) const = 0;
  // What the delete question names the row by.
  virtual std::string TitleOf(const TRow& row) const = 0;

  static const TRow& Of(const Row& row) { return *row.As<TRow>(); }

  base::Task<Rows> ListRowsAsync(std::string search, base::CancellationToken cancellation) override {
    auto listing = ListAsync(std::move(search), cancellation);
    const base::wire::RecordList<TRow> rows = co_await std::move(listing);
    co_return Items(rows);
  }
  base::Task<std::optional<std::string>> SendDeleteAsync(const Row& row,
                                                         base::CancellationToken cancellation) override {
    return DeleteOneAsync(Of(row), cancellation);
  }
  bool IsRow(const Row& row) const override { return row.As<TRow>() != nullptr; }
  std::string DisplayText(const Row& row) const override { return TitleOf(Of(row)); }
  bool EditorWanted() const override { return EditorRequested.HasSubscribers(); }
  void RequestEditor(const Row* row) override {
    if (row == nullptr)
      EditorRequested.Invoke(std::nullopt);
    else
      EditorRequested.Invoke(RecordOf(Of(*row)));
  }
};

}  // namespace markup
