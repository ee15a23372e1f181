#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// One headline card of the Data Factory home page.
struct HomeCard {
  QX_WIRE_RECORD(HomeCard);
  QX_MEMBER(std::string, Label);
  QX_MEMBER(std::string, Value);
  QX_MEMBER(std::optional<std::string>, Note);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::HomeCard);
