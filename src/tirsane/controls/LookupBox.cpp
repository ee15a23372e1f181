/*
 * Keeps a combo box's option texts in step with a list of records and translates between option
 * index and record id. Sync compares the rows and label settings with its copies from the last
 * pass, rebuilds the items on a difference and selects the former id again. Reading or setting the
 * index or id runs Sync first, since callers edit the rows in place.
 */
#include "tirsane/controls/LookupBox.h"

#include "tirsane/text/ComposedText.h"

namespace tirsane {

namespace {

constexpr std::string_view kPartSeparator = " · ";

// Replaces every "{name}" (no braces inside) by the field's text, or by nothing when the row lacks it.
std::string FillPlaceholders(std::string_view segment, const LookupBox::Row& row) {
  std::string out;
  size_t i = 0;
  while (i < segment.size()) {
    if (segment[i] == '{') {
      // Looking for either brace lets an inner one restart the match: "{a{b}" gives "{a" as plain
      // text followed by field b. An empty "{}" is copied unchanged.
      const size_t close = segment.find_first_of("{}", i + 1);
      if (close != std::string_view::npos && segment[close] == '}' && close > i + 1) {
        out += LookupBox::FieldOf(row, segment.substr(i + 1, close - i - 1)).value_or("");
        i = close + 1;
        continue;
      }
    }
    out += segment[i++];
  }
  return out;
}

}  // namespace

std::optional<std::string> LookupBox::FieldOf(const Row& row, std::string_view name) {
  if (!row || name.empty()) return std::nullopt;
  return row->FieldText(name);
}

// A template decides the label even when its result is empty. Otherwise the display field, the id
// field and the row's own text are tried in turn; a null row gives an empty label.
std::string LookupBox::LabelOf(const Row& row) const {
  if (!displayTemplate_.empty()) {
    return ComposedText::Compose(displayTemplate_,
                                 [&row](std::string_view segment) { return FillPlaceholders(segment, row); });
  }
  if (auto text = FieldOf(row, displayField_)) return *text;
  if (auto text = FieldOf(row, idField_)) return *text;
  return row ? row->ToString() : std::string();
}

std::optional<std::string> LookupBox::IdOf(const Row& row) const {
  if (auto id = FieldOf(row, idField_)) return id;
  std::string label = LabelOf(row);
  if (label.empty()) return std::nullopt;
  // Without an id field, the label "A7 · Bolt" gives the id "A7".
  const size_t cut = label.find(kPartSeparator);
  return cut == std::string::npos ? label : label.substr(0, cut);
}

int LookupBox::Resolve(std::string_view id) const {
  const int count = static_cast<int>(rows_.size());
  // Separate passes let an exact id in a late row win over a label match in an earlier one. A row
  // lacking the field compares unequal even to an empty id.
  for (int i = 0; i < count; ++i) {
    if (FieldOf(rows_[static_cast<size_t>(i)], idField_) == id) return i;
  }
  std::vector<std::string> labels;
  labels.reserve(rows_.size());
  for (const Row& row : rows_) labels.push_back(LabelOf(row));
  for (int i = 0; i < count; ++i) {
    if (labels[static_cast<size_t>(i)] == id) return i;
  }
  // The separator is part of the prefix, so "A1" does not match "A10 · Nut".
  const std::string prefix = std::string(id) + std::string(kPartSeparator);
  for (int i = 0; i < count; ++i) {
    if (labels[static_cast<size_t>(i)].starts_with(prefix)) return i;
  }
  return -1;
}

void LookupBox::Sync() {
  CheckDrawThread();
  const std::string signature = displayField_ + "\n" + displayTemplate_;
  // Rows compare by pointer: a replaced record object causes a rebuild, a change inside the same
  // object does not.
  if (rows_.size() == syncedRows_.size() && signature == syncedSignature_ && rows_ == syncedRows_) return;

  // The base call is needed, since this class's SelectedIndex calls Sync and would recurse.
  const int index = ComboBox::SelectedIndex();
  // The index still refers to the rows of the last pass, so the id must be read from syncedRows_
  // before it is overwritten.
  std::optional<std::string> kept = index >= 0 && index < static_cast<int>(syncedRows_.size())
                                        ? IdOf(syncedRows_[static_cast<size_t>(index)])
                                        : pendingId_;
  syncedRows_ = rows_;
  syncedSignature_ = signature;
  Items().clear();
  for (const Row& row : rows_) Items().push_back(LabelOf(row));
  // Through the plain setter: a kept id that matches nothing leaves the pending id in place.
  ComboBox::SetSelectedIndex(kept ? Resolve(*kept) : -1);
}

int LookupBox::SelectedIndex() {
  CheckDrawThread();
  Sync();
  return ComboBox::SelectedIndex();
}

void LookupBox::SetSelectedIndex(int value) {
  CheckDrawThread();
  // Dropped before Sync, or a rebuild with no selection could resolve the id being forgotten.
  if (value < 0) pendingId_.reset();
  Sync();
  ComboBox::SetSelectedIndex(value);
}

std::optional<std::string> LookupBox::SelectedId() {
  CheckDrawThread();
  const int index = SelectedIndex();
  if (index >= 0 && index < static_cast<int>(rows_.size())) return IdOf(rows_[static_cast<size_t>(index)]);
  return pendingId_;
}

void LookupBox::SetSelectedId(std::optional<std::string> id) {
  CheckDrawThread();
  // Stays set even after it resolves, so emptying the rows and filling them again can select the
  // record once more.
  pendingId_ = id;
  Sync();
  ComboBox::SetSelectedIndex(id ? Resolve(*id) : -1);
}

}  // namespace tirsane
