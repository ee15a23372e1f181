#pragma once

#include <string>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"

namespace modules::datafactory {

// How long ago a dataset was written against how often it should be.
struct DataFreshness {
  QX_WIRE_RECORD(DataFreshness);
  QX_MEMBER(std::string, DatasetId, NullKeepsDefault());
  QX_MEMBER(base::TimeSpan, Age);
  QX_MEMBER(base::TimeSpan, Cadence);
  QX_COMPUTED(IsStale);
  QX_COMPUTED(Verdict);

  // Older than twice its cadence.
  bool IsStale() const;
  // "Stale", "Ageing" (older than its cadence) or "Fresh".
  std::string Verdict() const;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DataFreshness);
