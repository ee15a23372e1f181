#pragma once

#include <memory>
#include <string>

#include "host/settings/SettingDefinition.h"

namespace tirsane {
class UiElement;
}

namespace host {

class SettingsSchema;

// A module (or the host) that has settings: it names its module key, registers its definitions and
// may edit settings the generic page cannot.
class ISettingsContributor {
 public:
  virtual ~ISettingsContributor() = default;

  virtual std::string Module() const = 0;
  virtual void Contribute(SettingsSchema& schema) = 0;
  // An element that edits `definition`, or null to leave it to the page (or to nobody).
  virtual std::shared_ptr<tirsane::UiElement> Editor(const SettingDefinition& definition) {
    (void)definition;
    return nullptr;
  }
};

}  // namespace host
