#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/frames/BulkDelete.h"
#include "markup/frames/IMainViewRecords.h"

namespace markup {

// The row source of a list page over one row record. It keeps no state: every answer comes from the
// row and the arguments. A row of another type is a programming error, and a cell key the page does
// not know fails with the sentence that names the view contract.
template <class TRow>
class RowRecords : public IMainViewRecords {
 public:
  std::optional<std::string> Cell(const Row& row, std::string_view key) const override {
    return CellOf(Of(row), key);
  }
  bool Matches(const Row& row, std::string_view query) const override { return MatchesRow(Of(row), query); }
  std::optional<std::string> Summary(const Row& row) const override { return SummaryOf(Of(row)); }
  std::optional<std::string> Status(const Row& row) const override { return StatusOf(Of(row)); }
  // Any action but "delete" takes every ticked row; "delete" only those it does not refuse.
  bool CanBulk(const Row& row, std::string_view action) const override {
    return BulkDelete::Allows(*this, row, action);
  }

 protected:
  explicit RowRecords(std::string viewFile, std::string rowName = "row")
      : viewFile_(std::move(viewFile)), rowName_(std::move(rowName)) {}

  virtual std::optional<std::string> CellOf(const TRow& row, std::string_view key) const = 0;
  virtual bool MatchesRow(const TRow& row, std::string_view query) const = 0;
  virtual std::string SummaryOf(const TRow& row) const = 0;
  virtual std::string StatusOf(const TRow& row) const = 0;

  const TRow& Of(const Row& row) const {
    if (row.IsNull()) throw base::ArgumentNullException(rowName_);
    const TRow* typed = row.As<TRow>();
    if (typed == nullptr)
      throw base::InvalidOperationException("A row of " + viewFile_ + " is not the list's own row type.");
    return *typed;
  }
  [[noreturn]] void NotAKey(std::string_view key) const {
    (void)key;
    throw base::ArgumentOutOfRangeException("key", "Not a key in " + viewFile_ + ".");
  }
  const std::string& ViewFile() const { return viewFile_; }

 private:
  std::string viewFile_;
  std::string rowName_;
};

}  // namespace markup
