/*
 * Turns an environment and its kind into text through the shared record and enum formatters.
 */
#include "tirsane/controls/AppEnvironment.h"

#include "base/RecordText.h"

namespace tirsane {

std::string ToString(EnvironmentKind kind) {
  return base::EnumToString(kind);
}

// The kind's function is qualified because this member hides the free ToString.
std::string AppEnvironment::ToString() const {
  return base::RecordText("AppEnvironment").Add("Name", Name).Add("Kind", tirsane::ToString(Kind)).Build();
}

}  // namespace tirsane
