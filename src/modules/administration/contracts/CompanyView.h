#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "modules/administration/contracts/AddressView.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// The company profile as the platform answers it: the members of CompanyBody, any of them null, and
// what only the platform fills (whether the remittance address is the main one, the customer id, the
// e-mail domains, and whether the profile is complete with what it misses).
struct CompanyView {
  QX_WIRE_RECORD(CompanyView);
  QX_MEMBER(NullableText, LegalName);
  QX_MEMBER(NullableText, TradingName);
  QX_MEMBER(NullableText, Logo);
  QX_MEMBER(std::optional<AddressView>, Address);
  QX_MEMBER(std::optional<AddressView>, RemitTo);
  QX_MEMBER(bool, RemitToIsAddress) = false;
  QX_MEMBER(NullableText, MainPhone);
  QX_MEMBER(NullableText, Scac);
  QX_MEMBER(NullableText, Usdot);
  QX_MEMBER(NullableText, Mc);
  QX_MEMBER(NullableText, TaxId);
  QX_MEMBER(NullableText, TimeZone);
  QX_MEMBER(NullableText, Currency);
  QX_MEMBER(std::optional<std::int32_t>, FiscalYearStartMonth);
  QX_MEMBER(NullableText, HomePort);
  QX_MEMBER(NullableText, BillingEmail);
  QX_MEMBER(NullableText, OperationsEmail);
  QX_MEMBER(NullableText, CustomerId);
  QX_MEMBER(TextList, EmailDomains);
  QX_MEMBER(NullableText, EmailDomainsReason);
  QX_MEMBER(bool, IsComplete) = false;
  QX_MEMBER(TextList, Missing);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::CompanyView);
