#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A person who acts for organizations. Title and Mobile start empty, and one that arrives null or not
// at all reads empty.
struct Contact {
  QX_WIRE_RECORD(Contact);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Email);
  QX_MEMBER(base::wire::NullableText, Phone);
  QX_MEMBER(std::string, Title, SetWhileBuilt().NullKeepsDefault());  // the job title
  QX_MEMBER(std::string, Mobile, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::int32_t, ActsForCount, SetWhileBuilt()) = 0;  // filled by the install
  QX_MEMBER(bool, IsArchived, SetWhileBuilt()) = false;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Contact);
