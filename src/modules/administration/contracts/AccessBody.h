#pragma once

#include "base/wire/Record.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// The administrators' and the users' directory groups as the module would send them.
struct AccessBody {
  QX_WIRE_RECORD(AccessBody);
  QX_MEMBER(NullableText, AdminGroupId);
  QX_MEMBER(NullableText, UserGroupId);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::AccessBody);
