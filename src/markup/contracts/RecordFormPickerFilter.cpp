/*
 * Parses the short filter phrase of a pick box into a RecordFormPickerFilter, and renders one as
 * record text.
 */
#include "markup/contracts/RecordFormPickerFilter.h"

#include "base/RecordText.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::optional<RecordFormPickerFilter> RecordFormPickerFilter::Parse(const std::optional<std::string>& text) {
  static const base::Regex presence(R"(^\s*([A-Za-z_][A-Za-z0-9_.]*) is (not )?set\s*$)");
  if (!text) return std::nullopt;
  // The remaining members keep their defaults, so Field stays empty.
  if (base::StartsWith(base::TrimStart(*text), "not already linked")) return RecordFormPickerFilter{true};
  auto match = presence.Match(*text);
  if (!match) return std::nullopt;
  // Group 2 takes part only when "not " was written, so its absence means Set: "a.b is not set"
  // gives Field "a.b" and Set false.
  return RecordFormPickerFilter{false, std::string(match->Group(1)), !match->Matched(2)};
}

std::string RecordFormPickerFilter::ToString() const {
  return base::RecordText("RecordFormPickerFilter")
      .Add("NotLinked", NotLinked)
      .Add("Field", OptionalText(Field))
      .Add("Set", Set)
      .Build();
}

}  // namespace markup
