/*
 * Parses a written condition into a driver key with an optional literal, then decides it against
 * the driver's current value. Whether Value is present is what tells a comparison from "is set",
 * in Parse and Holds alike.
 */
#include "markup/contracts/RecordFormPredicate.h"

#include "base/RecordText.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {
namespace {

// The groups are the key, the operator and the literal without its quotes; Parse relies on this
// numbering.
const base::Regex& Comparison() {
  static const base::Regex pattern(R"(^\s*([A-Za-z_][A-Za-z0-9_.]*)\s*(==|!=)\s*'([^']*)'\s*$)");
  return pattern;
}

const base::Regex& Presence() {
  static const base::Regex pattern(R"(^\s*([A-Za-z_][A-Za-z0-9_.]*) is set\s*$)");
  return pattern;
}

}  // namespace

// For example, "state != 'done'" gives Driver "state", Value "done" and Negate true.
std::optional<RecordFormPredicate> RecordFormPredicate::Parse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (auto match = Comparison().Match(*text))
    return RecordFormPredicate{std::string(match->Group(1)), std::string(match->Group(3)),
                               match->Group(2) == "!="};
  if (auto match = Presence().Match(*text))
    return RecordFormPredicate{std::string(match->Group(1)), std::nullopt};
  return std::nullopt;
}

bool RecordFormPredicate::Holds(const std::optional<std::string>& value) const {
  // Has to come first: the comparison below dereferences Value.
  if (!Value) return value && !base::IsBlank(*value);
  // A missing value makes equal false, so "state == 'done'" fails for it while "state != 'done'"
  // holds.
  const bool equal = value && *value == *Value;
  return Negate ? !equal : equal;
}

std::string RecordFormPredicate::ToString() const {
  return base::RecordText("RecordFormPredicate")
      .Add("Driver", Driver)
      .Add("Value", OptionalText(Value))
      .Add("Negate", Negate)
      .Build();
}

}  // namespace markup
