#pragma once

#include "base/wire/Record.h"
#include "modules/administration/contracts/AdministrationEdition.h"

namespace modules::administration {

// The edition for which the module was registered.
struct AdministrationOptions {
  QX_WIRE_RECORD(AdministrationOptions);
  QX_MEMBER(AdministrationEdition, Edition) = AdministrationEdition::Customer;
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::AdministrationOptions);
