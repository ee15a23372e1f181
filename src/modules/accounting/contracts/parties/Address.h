#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A postal address, all text; built empty it is the empty address that organizations and new roles
// start with. A missing member reads as empty text, while an explicit null stays none.
struct Address {
  QX_WIRE_RECORD(Address);
  QX_MEMBER(base::wire::NullableText, Line1, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Line2, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, City, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, State, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, PostalCode, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Country, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Latitude, WhenMissing(std::string())) = std::string();   // as text
  QX_MEMBER(base::wire::NullableText, Longitude, WhenMissing(std::string())) = std::string();  // as text
  QX_MEMBER(base::wire::NullableText, Notes, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Address);
