#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"

namespace modules::communications {

// One reply routing rule of a connection; the install applies them, this program only carries them.
struct RoutingRule {
  QX_WIRE_RECORD(RoutingRule);
  QX_MEMBER(std::string, Tag, NullKeepsDefault());
  QX_MEMBER(std::string, Module, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Order) = 0;
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::RoutingRule);
