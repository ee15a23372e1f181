#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/composition/EnvironmentNotice.h"
#include "host/composition/IHostedModule.h"

namespace host {

// The host shell as the running application drives it: the rail's modules, the notice bar and the
// footer's tooltip. UI thread only.
class IApplicationHost {
 public:
  virtual ~IApplicationHost() = default;
  // The hosted modules in rail order, Home first.
  virtual std::vector<std::shared_ptr<IHostedModule>> Modules() const = 0;
  // Opens the notice bar with the notice, or closes it.
  virtual void ShowNotice(const std::optional<EnvironmentNotice>& notice) = 0;
  // The tooltip of the footer's status bar; empty for none.
  virtual void SetStatusTooltip(const std::string& tooltip) = 0;
};

}  // namespace host
