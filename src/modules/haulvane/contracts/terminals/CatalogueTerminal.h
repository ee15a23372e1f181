#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One terminal of the SMDG terminal catalogue.
struct CatalogueTerminal {
  QX_WIRE_RECORD(CatalogueTerminal);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Locode);  // its port
  QX_MEMBER(base::wire::NullableText, Code);    // the SMDG terminal code
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Operator);  // as the catalogue gives it; may be empty
  QX_MEMBER(base::wire::NullableText, Address, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<double>, Latitude);
  QX_MEMBER(std::optional<double>, Longitude);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CatalogueTerminal);
