#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// What a drafted rule would change, answered by the install before the rule is stored.
struct ServiceAreaPreview {
  QX_WIRE_RECORD(ServiceAreaPreview);
  QX_MEMBER(std::int32_t, Adds) = 0;
  QX_MEMBER(std::int32_t, AlreadyInside) = 0;
  QX_MEMBER(std::int32_t, StayExcluded) = 0;  // kept out by an exclusion
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Text);

  // The refusal when there is one, even empty; else "Adds 1 city · 3 already inside", with
  // " · 2 stay excluded" only when some stay out.
  std::string Text() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaPreview);
