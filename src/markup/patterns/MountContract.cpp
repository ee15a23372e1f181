/*
 * Builds a mount parameter's display text, its name first and then its type.
 */
#include "markup/patterns/MountContract.h"

#include "base/RecordText.h"

namespace markup {

std::string MountParameter::ToString() const {
  return base::RecordText("MountParameter").Add("Name", Name).Add("Type", Type).Build();
}

}  // namespace markup
