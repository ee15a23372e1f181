#pragma once

#include <memory>
#include <string>

#include "host/settings/ISettingsContributor.h"

namespace host {

class IHostSettingsStore;

// The host's own settings: the environment this profile opens, read-only once the profile holds one.
class HostSettingsContributor : public ISettingsContributor {
 public:
  explicit HostSettingsContributor(std::shared_ptr<IHostSettingsStore> hostSettings);

  std::string Module() const override { return "host"; }
  void Contribute(SettingsSchema& schema) override;

 private:
  std::shared_ptr<IHostSettingsStore> hostSettings_;
};

}  // namespace host
