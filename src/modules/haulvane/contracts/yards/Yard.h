#pragma once

#include <cstdint>
#include <optional>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/YardBlockSize.h"

namespace modules::haulvane {

// A company's own storage ground at a place, divided into blocks of numbered positions.
struct Yard {
  QX_WIRE_RECORD(Yard);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, PlaceLocode);
  QX_MEMBER(base::wire::RecordList<YardBlockSize>, Blocks);
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_COMPUTED(Positions);

  // The positions of every block; 0 without blocks.
  std::int32_t Positions() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Yard);
