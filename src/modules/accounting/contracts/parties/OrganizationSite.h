#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A site (premises) of an organization. Its address texts start empty, and one that arrives null or
// not at all reads empty.
struct OrganizationSite {
  QX_WIRE_RECORD(OrganizationSite);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(std::string, Line1, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, City, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, State, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, PostalCode, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, Country, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(bool, IsPrimary, SetWhileBuilt()) = false;
  QX_MEMBER(bool, IsRetired, SetWhileBuilt()) = false;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::OrganizationSite);
