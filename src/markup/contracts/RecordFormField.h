#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormEndpointKind.h"
#include "markup/contracts/RecordFormOptions.h"
#include "markup/contracts/RecordFormPredicate.h"

namespace markup {

// One field of a record form's section: the control, the record field it edits, its width against the
// section's field area, and when it shows, is required or is read-only.
struct RecordFormField {
  std::optional<std::string> Key;
  std::string Label;
  std::string Control;
  std::optional<float> Width;  // a number of pixels, when one was given
  bool ToSection = false;      // "section": the whole field area
  float FieldAreaWidth = 0;
  bool Pair = false;  // joins the row of the field before it
  std::optional<std::string> Row;
  std::optional<std::string> Placeholder;
  std::optional<std::string> PlaceholderOnCreate;
  std::optional<std::string> Hint;
  std::optional<std::string> HintOnCreate;
  std::optional<std::string> VisibleWhen;
  bool FilterOnly = false;
  std::optional<std::string> Derive;
  std::optional<RecordFormOptions> Options;
  bool Required = false;
  bool ReadOnlyOnEdit = false;
  bool ReadOnlyOnCreate = false;
  bool ReadOnly = false;
  std::optional<std::string> EnabledWhen;
  std::optional<std::string> EnabledBy;  // the key "<key> is set" names
  std::optional<std::string> Default;
  bool DerivedFromOrganization = false;
  std::optional<std::string> DraftFor;
  std::map<std::string, RecordFormOptions> OptionsByKind;
  std::vector<RecordFormEndpointKind> Kinds;
  std::optional<RecordFormPredicate> Visibility;
  std::optional<RecordFormOptions> ScaleRows;
  std::vector<std::string> Columns;
  std::optional<std::string> RowControl;
  std::optional<std::string> Format;

  // The field area for "section" or no width, else the width given.
  float ResolvedWidth() const { return ToSection || !Width ? FieldAreaWidth : *Width; }
  // How rows and findings name the field: its key, else its label.
  const std::string& Name() const { return Key ? *Key : Label; }

  bool operator==(const RecordFormField&) const = default;
  std::string ToString() const;
};

}  // namespace markup
