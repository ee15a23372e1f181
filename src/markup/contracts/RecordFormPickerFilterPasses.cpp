// Kept apart from the filter's parsing so the contract readers link without the toolkit's lookup box,
// which only the pick box's candidates need.
#include "base/Text.h"
#include "markup/contracts/RecordFormPickerFilter.h"

namespace markup {

bool RecordFormPickerFilter::Passes(const tirsane::LookupBox::Row& candidate,
                                    const std::optional<std::string>& id,
                                    const std::set<std::string>& linked) const {
  if (NotLinked) return !id || !linked.count(*id);
  if (!Field) return false;
  const auto value = tirsane::LookupBox::FieldOf(candidate, *Field);
  const bool set = value && !base::IsBlank(*value);
  return set == Set;
}

}  // namespace markup
