#pragma once

#include "base/wire/Record.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// The platform's refusal of a company profile, with each problem it found.
struct CompanyRefusal {
  QX_WIRE_RECORD(CompanyRefusal);
  QX_MEMBER(NullableText, Error);
  QX_MEMBER(TextList, Problems);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::CompanyRefusal);
