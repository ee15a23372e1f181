#include "tirsane/controls/AppEnvironment.h"

#include "base/RecordText.h"

namespace tirsane {

std::string ToString(EnvironmentKind kind) {
  switch (kind) {
    case EnvironmentKind::Production:
      return "Production";
    case EnvironmentKind::Staging:
      return "Staging";
    case EnvironmentKind::Development:
      return "Development";
  }
  return std::to_string(static_cast<std::int32_t>(kind));
}

std::string AppEnvironment::ToString() const {
  return base::RecordText("AppEnvironment").Add("Name", Name).Add("Kind", tirsane::ToString(Kind)).Build();
}

}  // namespace tirsane
