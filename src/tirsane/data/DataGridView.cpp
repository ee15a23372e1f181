#include "tirsane/data/DataGridView.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Text.h"

namespace tirsane {

namespace {

// What a filter reads: the selector's text, else the item's text form, else empty.
std::string FilterText(const DataGridColumn& column, const Item& item) {
  if (column.ValueSelector) {
    if (auto text = column.ValueSelector(item)) return std::move(*text);
  }
  return item.ToString().value_or(std::string());
}

// What an uncompared sort reads: the selector's answer (null sorts first), else the text form.
std::optional<std::string> SortKey(const DataGridColumn& column, const Item& item) {
  if (column.ValueSelector) return column.ValueSelector(item);
  return item.ToString().value_or(std::string());
}

std::vector<int> Filtered(const std::vector<Item>& items,
                          const std::vector<std::pair<const DataGridFilter*, const DataGridColumn*>>& pairs) {
  std::vector<int> kept;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool matches = std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
      return DataGridFilter::Matches(FilterText(*pair.second, items[i]), *pair.first);
    });
    if (matches) kept.push_back(static_cast<int>(i));
  }
  return kept;
}

void Sort(std::vector<int>& indices, const std::vector<Item>& items, const DataGridColumn& column, int sign) {
  // A merge sort: a page's comparer that is not a strict weak order still gives some order instead of
  // reading outside the range.
  if (column.Comparer) {
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
      const int order =
          sign * column.Comparer(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
      return order != 0 ? order < 0 : a < b;
    });
    return;
  }
  // One key per candidate, computed before sorting.
  std::vector<std::optional<std::string>> keys(items.size());
  for (int index : indices)
    keys[static_cast<std::size_t>(index)] = SortKey(column, items[static_cast<std::size_t>(index)]);
  std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
    const auto& ka = keys[static_cast<std::size_t>(a)];
    const auto& kb = keys[static_cast<std::size_t>(b)];
    int order = 0;
    if (!ka || !kb) {
      order = ka ? 1 : kb ? -1 : 0;
    } else {
      order = base::CompareOrdinalIgnoreCase(*ka, *kb);
    }
    order = sign * (order < 0 ? -1 : order > 0 ? 1 : 0);
    return order != 0 ? order < 0 : a < b;
  });
}

}  // namespace

std::shared_ptr<DataGridColumn> DataGridView::FindColumn(const ColumnList& columns, std::string_view id) {
  for (const auto& column : columns) {
    if (column && column->Id == id) return column;
  }
  return nullptr;
}

std::optional<std::vector<int>> DataGridView::Build(const std::vector<Item>& items, const ColumnList& columns,
                                                    const std::vector<DataGridFilter>& filters,
                                                    bool canFilter,
                                                    const std::optional<std::string>& sortColumnId,
                                                    SortDirection direction) {
  std::vector<std::pair<const DataGridFilter*, const DataGridColumn*>> effective;
  if (canFilter) {
    for (const DataGridFilter& filter : filters) {
      if (filter.Text.empty()) continue;
      auto column = FindColumn(columns, filter.ColumnId);
      if (!column || !column->CanFilter) continue;
      effective.emplace_back(&filter, column.get());
    }
  }
  const bool filtered = !effective.empty();
  std::vector<int> candidates;
  if (filtered) {
    candidates = Filtered(items, effective);
  } else {
    candidates.resize(items.size());
    std::iota(candidates.begin(), candidates.end(), 0);
  }
  std::shared_ptr<DataGridColumn> sortColumn = sortColumnId ? FindColumn(columns, *sortColumnId) : nullptr;
  if (sortColumn) Sort(candidates, items, *sortColumn, direction == SortDirection::Descending ? -1 : 1);
  if (!filtered && !sortColumn) return std::nullopt;
  return candidates;
}

}  // namespace tirsane
