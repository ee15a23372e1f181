#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/wire/Types.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/SearchListFrame.h"
#include "tirsane/data/DataGrid.h"

namespace markup {

// A hand-laid list over one grid of one row record: the list-page frame with the grid as its list, the
// selected record, and a refill that counts the rows and says why the grid is empty. The page gives its
// columns, its read and its blade.
template <class TRow>
class SearchGridOf : public SearchListFrame {
 public:
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  std::optional<TRow> Selected() const { return GridRows<TRow>::Selected(*grid_); }

 protected:
  using Rows = GridRows<TRow>;

  SearchGridOf(std::vector<std::string> segments, std::string searchPlaceholder)
      : grid_(std::make_shared<tirsane::DataGrid>()) {
    FillStrip(std::move(segments), std::move(searchPlaceholder));
    FillSlot(*grid_);
    BuildFrame(grid_, grid_);
  }

  // Runs `bind` whenever the grid's selection moves.
  void OnSelection(std::function<void()> bind) {
    subscriptions_.push_back(
        grid_->SelectionChanged.SubscribeScoped([bind = std::move(bind)](const tirsane::Item&) { bind(); }));
  }
  // The listed rows in place of the grid's, keeping the selection on the row with the same key, with
  // their count as `count` words it. The count stands before the rows do: a moved selection binds
  // the blade, whose empty state shows it.
  template <class Count, class Key>
  void Refill(const base::wire::RecordList<TRow>& rows, Count count, Key key) {
    if (!rows) throw base::ArgumentNullException("rows");
    countText_ = count(static_cast<std::int64_t>(rows->size()));
    Rows::Replace(*grid_, rows, key);
  }
  // Counted as "1 <singular>", "2 <plural>".
  template <class Key>
  void Refill(const base::wire::RecordList<TRow>& rows, std::string_view singular, std::string_view plural,
              Key key) {
    Refill(
        rows, [singular, plural](std::int64_t n) { return ListFoot::Count(n, singular, plural); },
        std::move(key));
  }
  // The grid's sentence when the read found nothing (see ListEmptyState) and when only the column
  // filters hide every row.
  void SayEmpty(std::string_view plural, const std::optional<std::string>& filterSentence,
                std::string_view emptySentence, std::string filteredEmpty) {
    grid_->SetEmptyMessage(ListEmptyState::Sentence(plural, Query(), filterSentence, emptySentence));
    grid_->SetFilteredEmptyMessage(std::move(filteredEmpty));
  }

  std::shared_ptr<tirsane::DataGrid> grid_;
};

}  // namespace markup
