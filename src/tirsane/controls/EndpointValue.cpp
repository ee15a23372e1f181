/*
 * Writes the endpoint as record text, where a missing id reads the same as an empty one.
 */
#include "tirsane/controls/EndpointValue.h"

#include "base/RecordText.h"

namespace tirsane {

std::string EndpointValue::ToString() const {
  return base::RecordText("EndpointValue")
      .Add("Kind", Kind)
      .Add("Id", Id.value_or(""))
      .Add("IsComplete", IsComplete())
      .Build();
}

}  // namespace tirsane
