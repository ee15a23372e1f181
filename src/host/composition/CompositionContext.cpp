#include "host/composition/CompositionContext.h"

#include "base/RecordText.h"

namespace host {

std::string CompositionContext::ToString() const {
  return base::RecordText("CompositionContext")
      .Add("Options", Options.ToString())
      .Add("HostSettings", HostSettings ? "IHostSettingsStore" : "")
      .Add("Variables", Variables ? "ProcessVariables" : "")
      .Add("Relay", Relay ? "RelayClient" : "")
      .Build();
}

}  // namespace host
