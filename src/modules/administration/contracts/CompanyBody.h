#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "modules/administration/contracts/AddressView.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// The company profile as the module would send it. LegalName, Address, MainPhone, TaxId, TimeZone,
// Currency and the two e-mail addresses are meant always to be there, but a read takes them as they
// come: the platform, not this reader, decides what a profile lacks.
struct CompanyBody {
  QX_WIRE_RECORD(CompanyBody);
  QX_MEMBER(NullableText, LegalName);
  QX_MEMBER(NullableText, TradingName);
  QX_MEMBER(NullableText, Logo);
  QX_MEMBER(std::optional<AddressView>, Address);
  QX_MEMBER(std::optional<AddressView>, RemitTo);
  QX_MEMBER(NullableText, MainPhone);
  // Standard Carrier Alpha Code, US DOT number and motor-carrier number.
  QX_MEMBER(NullableText, Scac);
  QX_MEMBER(NullableText, Usdot);
  QX_MEMBER(NullableText, Mc);
  QX_MEMBER(NullableText, TaxId);
  QX_MEMBER(NullableText, TimeZone);
  QX_MEMBER(NullableText, Currency);
  // Not checked to name a month.
  QX_MEMBER(std::optional<std::int32_t>, FiscalYearStartMonth);
  QX_MEMBER(NullableText, HomePort);
  QX_MEMBER(NullableText, BillingEmail);
  QX_MEMBER(NullableText, OperationsEmail);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::CompanyBody);
