/*
 * Turns a GridLength and its unit type into text; a type value without a name reads "?" by itself
 * but appears as its number inside a GridLength.
 */
#include "tirsane/layout/GridLength.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"

namespace tirsane {

std::string_view ToString(GridUnitType type) {
  return base::EnumMemberName(type).value_or("?");
}

std::string GridLength::ToString() const {
  std::string type(tirsane::ToString(Type));
  if (type == "?") type = std::to_string(static_cast<std::int32_t>(Type));
  return base::RecordText("GridLength")
      .Add("Value", base::Format(Value))
      .Add("Type", type)
      .Add("Min", base::Format(Min))
      .Add("Max", base::Format(Max))
      .Build();
}

}  // namespace tirsane
