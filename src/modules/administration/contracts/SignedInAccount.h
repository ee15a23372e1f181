#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/administration/contracts/AdminOrganisation.h"

namespace modules::administration {

// Who the platform says is signed in.
struct SignedInAccount {
  QX_WIRE_RECORD(SignedInAccount);
  QX_MEMBER(std::optional<std::string>, UserName);
  QX_MEMBER(std::optional<std::string>, TenantId);
  QX_MEMBER(std::optional<AdminOrganisation>, Organisation);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::SignedInAccount);
