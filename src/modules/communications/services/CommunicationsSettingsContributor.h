#pragma once

#include <cstdint>
#include <string>

#include "base/TimeSpan.h"
#include "host/settings/ISettingsContributor.h"

namespace modules::communications {

// The three install settings the host's settings surface shows, under "Sending".
class CommunicationsSettingsContributor final : public host::ISettingsContributor {
 public:
  static constexpr const char* MaxAttemptsKey = "communications.maxAttempts";
  static constexpr const char* RetryAfterMinutesKey = "communications.retryAfterMinutes";
  static constexpr const char* SandboxKey = "communications.sandbox";
  static constexpr const char* Category = "Sending";

  std::string Module() const override { return "communications"; }
  // Defaults come from a new settings record.
  void Contribute(host::SettingsSchema& schema) override;

  // A retry interval as the whole minutes the surface shows: truncated, clamped to the 32-bit range.
  static std::int32_t WholeMinutes(const base::TimeSpan& span);
};

}  // namespace modules::communications
