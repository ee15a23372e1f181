#pragma once

#include <string>

#include "host/settings/ISettingsContributor.h"

namespace modules::administration {

// Administration's rows on the host's Settings surface: the platform address, the edition (read
// only) and the refresh cadence.
class AdministrationSettings : public host::ISettingsContributor {
 public:
  static constexpr const char* PlatformUrl = "administration.platformUrl";
  static constexpr const char* Edition = "administration.edition";
  static constexpr const char* RefreshCadence = "administration.refreshCadence";

  std::string Module() const override { return "administration"; }
  void Contribute(host::SettingsSchema& schema) override;
};

}  // namespace modules::administration
