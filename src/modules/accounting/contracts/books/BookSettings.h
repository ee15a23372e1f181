#pragma once

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The settings fixed when the book was created.
struct BookSettings {
  QX_WIRE_RECORD(BookSettings);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Currency);
  QX_MEMBER(base::wire::NullableText, FiscalYearStart);  // ready to show
  QX_MEMBER(base::wire::NullableText, Country);
  QX_MEMBER(base::DateOnly, CreatedOn);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BookSettings);
