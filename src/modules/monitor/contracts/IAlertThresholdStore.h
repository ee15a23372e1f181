#pragma once

namespace modules::monitor {

// The install's alert threshold. The install offers no operation for it over the relay yet, so it
// declares none; the settings adapter stands behind it for whoever adds them.
class IAlertThresholdStore {
 public:
  virtual ~IAlertThresholdStore() = default;
};

}  // namespace modules::monitor
