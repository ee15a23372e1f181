#pragma once

#include <string>

#include "base/wire/Record.h"

namespace modules::communications {

// One field of a form that cannot be saved, and what is wrong with it.
struct FieldError {
  QX_WIRE_RECORD(FieldError);
  QX_MEMBER(std::string, Field, NullKeepsDefault());
  QX_MEMBER(std::string, Message, NullKeepsDefault());
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::FieldError);
