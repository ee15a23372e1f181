#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// Whether the host moved to a destination, and the sentence that says why not. Not a failure either way.
struct NavigationOutcome {
  QX_WIRE_RECORD(NavigationOutcome);
  QX_MEMBER(bool, Navigated) = false;
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::NavigationOutcome);
