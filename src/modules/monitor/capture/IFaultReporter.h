#pragma once

namespace modules::monitor {

// Present when Monitor's fault capture is composed. It offers nothing yet: faults reach the install
// through the application's logger factory.
class IFaultReporter {
 public:
  virtual ~IFaultReporter() = default;
};

}  // namespace modules::monitor
