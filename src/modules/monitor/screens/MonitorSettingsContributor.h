#pragma once

#include <string>

#include "host/settings/ISettingsContributor.h"

namespace modules::monitor {

// Monitor's one host setting: how many days the install keeps fault occurrences.
class MonitorSettingsContributor : public host::ISettingsContributor {
 public:
  static constexpr const char* RetentionKey = "monitor.occurrencesKeptDays";
  static constexpr int DefaultDays = 30;
  static constexpr const char* Category = "Retention";

  std::string Module() const override { return "monitor"; }
  void Contribute(host::SettingsSchema& schema) override;
};

}  // namespace modules::monitor
