#pragma once

#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormChildDialog.h"
#include "markup/contracts/RecordFormCollectionColumn.h"
#include "markup/contracts/RecordFormPicker.h"
#include "markup/contracts/RecordFormPredicate.h"
#include "markup/contracts/RecordFormSection.h"

namespace markup {

// An act of a collection tab: "edit" and "remove" are drawn on each row, every other at the tab.
struct RecordFormRowAction {
  std::string Act;
  std::string Label;
  std::optional<std::string> Glyph;
  std::optional<std::string> EnabledWhen;
  std::optional<RecordFormPredicate> Enabled;

  bool operator==(const RecordFormRowAction&) const = default;
  std::string ToString() const;
};

// A button in the tab's header raising a named act.
struct RecordFormHeaderAct {
  std::string Act;
  std::string Label;
  std::optional<std::string> Glyph;
  std::optional<std::string> EnabledWhen;
  std::optional<RecordFormPredicate> Enabled;

  bool operator==(const RecordFormHeaderAct&) const = default;
  std::string ToString() const;
};

// Where the rows are saved: a sentence, or a collection, embedded or not, in a place.
struct RecordFormTarget {
  std::optional<std::string> Text;
  std::optional<std::string> Collection;
  bool Embedded = false;
  std::optional<std::string> In;

  bool operator==(const RecordFormTarget&) const = default;
  std::string ToString() const;
};

// A rule the host page evaluates for each row: while it applies the row reads Reads in its action cell.
struct RecordFormRowRule {
  std::string When;
  std::string Reads;
  bool ReadOnly = false;

  bool operator==(const RecordFormRowRule&) const = default;
  std::string ToString() const;
};

// The child rows of a collection tab: their table, acts, header fields, dialog or picker, and what the
// host page must own because the tab cannot.
struct RecordFormCollection {
  std::string Authoring = "inline";
  std::vector<RecordFormCollectionColumn> Columns;
  std::vector<RecordFormRowAction> Actions;
  std::vector<RecordFormRowRule> Rules;
  std::optional<std::string> EmptyState;
  std::optional<std::string> RefusalWhen;
  std::optional<std::string> RefusalRule;
  std::optional<std::string> WritesCollection;
  bool Embedded = false;  // rows are written with the record, so a new record takes them
  std::optional<RecordFormChildDialog> Dialog;
  std::optional<RecordFormPicker> Picker;
  bool ReadOnly = false;
  std::vector<RecordFormHeaderAct> HeaderActs;
  std::optional<RecordFormSection> Header;
  std::optional<RecordFormTarget> Target;
  std::optional<std::string> Rule;
  std::optional<std::string> RuleWhen;
  std::vector<std::string> HostOwned;

  bool Inline() const { return Authoring == "inline"; }

  bool operator==(const RecordFormCollection&) const = default;
  std::string ToString() const;
};

}  // namespace markup
