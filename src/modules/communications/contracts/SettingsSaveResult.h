#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/FieldError.h"

namespace modules::communications {

// The install's answer to saving the settings.
struct SettingsSaveResult {
  QX_WIRE_RECORD(SettingsSaveResult);
  QX_MEMBER(bool, Saved) = false;
  QX_MEMBER(base::wire::List<FieldError>, Errors);
  QX_MEMBER(std::optional<CommunicationsSettings>, Settings);  // as stored
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::SettingsSaveResult);
