#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::administration {

// The organisation the platform names for the signed-in account; Reason is its explanation, for
// instance why the name could not be read.
struct AdminOrganisation {
  QX_WIRE_RECORD(AdminOrganisation);
  QX_MEMBER(std::optional<std::string>, Id);
  QX_MEMBER(std::optional<std::string>, Name);
  QX_MEMBER(std::optional<std::string>, Reason);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::AdminOrganisation);
