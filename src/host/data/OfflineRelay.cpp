/*
 * Renders the record as text, showing the relay only as present or absent beside the reason.
 */
#include "host/data/OfflineRelay.h"

#include "base/RecordText.h"

namespace host {

std::string OfflineRelay::ToString() const {
  return base::RecordText("OfflineRelay")
      .Add("Relay", Relay ? "RelayClient" : "")
      .Add("Reason", Reason)
      .Build();
}

}  // namespace host
