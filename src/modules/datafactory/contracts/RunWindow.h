#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"

namespace modules::datafactory {

// The time window a run covers.
struct RunWindow {
  QX_WIRE_RECORD(RunWindow);
  QX_MEMBER(base::DateTimeOffset, Start);
  QX_MEMBER(base::DateTimeOffset, End);
  QX_COMPUTED(Size);

  base::TimeSpan Size() const { return End - Start; }
  // "05 Mar 14:07 – 05 Mar 15:07", each end at its own offset's clock.
  std::string ToString() const;
};

}  // namespace modules::datafactory

// Records holding a window show it in its own form.
template <>
struct base::wire::ValueKind<modules::datafactory::RunWindow> : RecordKind<modules::datafactory::RunWindow> {
  static void Text(std::string& out, const modules::datafactory::RunWindow& value) {
    out += value.ToString();
  }
};

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::RunWindow);
