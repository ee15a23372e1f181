#include "tirsane/data/DataGridView.h"

#include <algorithm>
#include <cstdint>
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

// The key in upper case, as the case-insensitive comparison maps each character; ASCII directly.
std::string Folded(std::string text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
  }
  return base::ToUpperInvariant(text);
}

// The first 16 bytes as two big-endian numbers, compared as the bytes would be.
std::pair<std::uint64_t, std::uint64_t> Prefix(std::string_view key) {
  std::uint64_t parts[2] = {0, 0};
  for (std::size_t i = 0; i < 16 && i < key.size(); ++i) {
    parts[i / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * (7 - i % 8));
  }
  return {parts[0], parts[1]};
}

void SortByComparer(std::vector<int>& indices, const std::vector<Item>& items, const DataGridColumn& column,
                    int sign) {
  // A merge sort: a page's comparer that is not a strict weak order still gives some order instead of
  // reading outside the range.
  std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
    const int order =
        sign * column.Comparer(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
    return order != 0 ? order < 0 : a < b;
  });
}

}  // namespace

void DataGridView::SortByKeys(std::vector<int>& indices, const std::vector<Item>& items,
                              const DataGridColumn& column, int sign) {
  // One key per candidate, computed before sorting and folded to upper case once: the ordinal
  // comparison of folded keys is the case-insensitive comparison of the texts, without mapping every
  // character again in each of the n log n comparisons.
  keyText_.clear();
  keyed_.assign(indices.size(), Keyed{});
  bool supplementary = false;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    Keyed& entry = keyed_[i];
    entry.Index = indices[i];
    auto key = SortKey(column, items[static_cast<std::size_t>(indices[i])]);
    if (!key) {
      entry.IsNull = true;
      continue;
    }
    const std::string folded = Folded(std::move(*key));
    // UTF-8 byte order is UTF-16 order unless a character beyond U+FFFF meets one of U+E000..U+FFFF.
    supplementary |= std::any_of(folded.begin(), folded.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0xF0; });
    entry.Start = static_cast<std::uint32_t>(keyText_.size());
    entry.Length = static_cast<std::uint32_t>(folded.size());
    entry.Head = Prefix(folded);
    keyText_ += folded;
  }
  const std::string_view text = keyText_;
  auto compare = [&](const Keyed& a, const Keyed& b) {
    if (a.IsNull || b.IsNull) return a.IsNull == b.IsNull ? 0 : a.IsNull ? -1 : 1;
    const std::string_view ka = text.substr(a.Start, a.Length);
    const std::string_view kb = text.substr(b.Start, b.Length);
    if (supplementary) return base::CompareOrdinal(ka, kb);
    if (a.Head != b.Head) return a.Head < b.Head ? -1 : 1;
    return ka.compare(kb);
  };
  std::stable_sort(keyed_.begin(), keyed_.end(), [&](const Keyed& a, const Keyed& b) {
    int order = compare(a, b);
    order = sign * (order < 0 ? -1 : order > 0 ? 1 : 0);
    return order != 0 ? order < 0 : a.Index < b.Index;
  });
  for (std::size_t i = 0; i < keyed_.size(); ++i) indices[i] = keyed_[i].Index;
}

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
  if (sortColumn) {
    const int sign = direction == SortDirection::Descending ? -1 : 1;
    if (sortColumn->Comparer) {
      SortByComparer(candidates, items, *sortColumn, sign);
    } else {
      SortByKeys(candidates, items, *sortColumn, sign);
    }
  }
  if (!filtered && !sortColumn) return std::nullopt;
  return candidates;
}

}  // namespace tirsane
