#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::administration {

// The platform's security configuration.
struct SecurityState {
  QX_WIRE_RECORD(SecurityState);
  QX_MEMBER(bool, Enforcement) = false;
  // The object identifier of the bootstrap administrator.
  QX_MEMBER(std::optional<std::string>, BootstrapAdminOid);
  QX_MEMBER(std::int64_t, ConfigVersion) = 0;
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::SecurityState);
