#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormField.h"
#include "markup/contracts/RecordFormPredicate.h"

namespace markup {

// One section card of a record form: its title, how many section columns it spans, when it shows, and
// its fields.
struct RecordFormSection {
  std::string Label;
  std::int32_t Span = 1;
  std::optional<std::string> Kicker;
  std::optional<std::string> VisibleWhen;
  bool ReadOnly = false;
  std::vector<RecordFormField> Fields;
  std::optional<RecordFormPredicate> Visibility;

  // The fields in rows: a pairing field joins the row before it; any other field starts one.
  std::vector<std::vector<RecordFormField>> Rows() const;

  bool operator==(const RecordFormSection&) const = default;
  std::string ToString() const;
};

}  // namespace markup
