#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// One activity runs after another, optionally on a named branch.
struct ActivityEdge {
  QX_WIRE_RECORD(ActivityEdge);
  QX_MEMBER(std::string, FromId, NullKeepsDefault());
  QX_MEMBER(std::string, ToId, NullKeepsDefault());
  // The label of the branch on which the target follows.
  QX_MEMBER(std::optional<std::string>, Branch);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::ActivityEdge);
