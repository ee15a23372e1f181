#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/datafactory/contracts/ActivityOwner.h"

namespace modules::datafactory {

// One activity of a pipeline's flow: a class in the pipeline's notebook.
struct ActivityNode {
  QX_WIRE_RECORD(ActivityNode);
  // Its identity within the graph; edges refer to it.
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Title, NullKeepsDefault());
  QX_MEMBER(std::string, Kind, NullKeepsDefault());
  QX_MEMBER(ActivityOwner, Owner) = ActivityOwner::Agent;
  // The file name of its class ("Draft2.cs").
  QX_MEMBER(std::string, ClassName, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Lines) = 0;
  QX_MEMBER(std::optional<std::string>, InputDataset);
  QX_MEMBER(std::optional<std::string>, OutputDataset);
  QX_COMPUTED(IsDraft);

  bool IsDraft() const { return Owner == ActivityOwner::Draft; }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::ActivityNode);
