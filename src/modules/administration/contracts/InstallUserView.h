#pragma once

#include "base/wire/Record.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// One user of the install. Role and Status are the platform's free text.
struct InstallUserView {
  QX_WIRE_RECORD(InstallUserView);
  // The user's directory object identifier.
  QX_MEMBER(NullableText, Oid);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Email);
  QX_MEMBER(NullableText, Role);
  QX_MEMBER(OptionalInstant, FirstSeen);
  QX_MEMBER(OptionalInstant, LastSeen);
  QX_MEMBER(NullableText, Status);
  QX_MEMBER(OptionalInstant, RemovedAt);
};

using InstallUserList = base::wire::List<std::optional<InstallUserView>>;

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::InstallUserView);
