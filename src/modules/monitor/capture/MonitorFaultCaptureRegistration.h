#pragma once

#include <exception>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "base/ServiceCollection.h"

namespace modules::monitor {

struct MonitorFaultCaptureRegistration {
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  // Try-adds the application's logger factory, which turns every Warning or worse into a fault sent
  // to the install (through IFaultIngest, or an IFaultStore's fault write), and an IFaultReporter over
  // it. A logger factory registered earlier wins, and then nothing is captured. `app` must not be
  // blank. Without `onError`, a fault that cannot be sent is reported on standard error.
  static base::ServiceCollection& AddMonitorFaultCapture(base::ServiceCollection& services,
                                                         const std::string& app,
                                                         std::optional<std::string> version = std::nullopt,
                                                         ErrorCallback onError = {});

  // Writes "<app>: a fault could not be written to Monitor: <sentence>" as a line to `out`; nothing when
  // the sender was let go (disposed) before it could send.
  static ErrorCallback DefaultReport(std::string app, std::ostream& out);
};

}  // namespace modules::monitor
