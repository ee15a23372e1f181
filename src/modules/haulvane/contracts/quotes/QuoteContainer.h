#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A stored container line of a quote. Unlike a booking's, it never carries an id of its own.
struct QuoteContainer {
  QX_WIRE_RECORD(QuoteContainer);
  QX_MEMBER(base::wire::NullableText, QuoteRef);
  QX_MEMBER(std::int32_t, Seq) = 0;
  QX_MEMBER(base::wire::NullableText, Size);
  QX_MEMBER(std::int32_t, Qty, WhenMissing(1)) = 1;
  QX_MEMBER(base::wire::NullableText, Note, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(Id);

  // "Q-7:12"; a missing quote reference gives ":12".
  std::string Id() const { return base::wire::TextOf(QuoteRef) + ":" + std::to_string(Seq); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteContainer);
