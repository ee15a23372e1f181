#pragma once

#include <optional>
#include <string>

#include "markup/contracts/RecordFormOptions.h"
#include "markup/contracts/RecordFormPredicate.h"
#include "tirsane/layout/GridLength.h"

namespace markup {

// How a collection cell is edited in an inline tab.
struct RecordFormCollectionEdit {
  std::string Control;
  std::optional<RecordFormOptions> Options;
  std::optional<std::string> Default;
  std::optional<std::string> Format;

  bool operator==(const RecordFormCollectionEdit&) const = default;
  std::string ToString() const;
};

// One column of a collection tab's table.
struct RecordFormCollectionColumn {
  std::string Key;
  std::string Label;
  std::string Width;  // as written
  tirsane::GridLength Track;
  float Floor = 0;  // the least width of the column's track
  bool Right = false;
  bool Mono = false;
  std::optional<std::string> Derive;
  std::optional<RecordFormCollectionEdit> Edit;
  std::optional<std::string> VisibleWhen;
  std::optional<std::string> RequiredWhen;
  std::optional<RecordFormPredicate> Visibility;
  std::optional<RecordFormPredicate> Requirement;
  std::optional<std::string> WhenEmpty;  // the tab shows "—" without one

  bool operator==(const RecordFormCollectionColumn&) const = default;
  std::string ToString() const;
};

}  // namespace markup
