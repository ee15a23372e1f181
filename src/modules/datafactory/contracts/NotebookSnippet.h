#pragma once

#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// A ready-made cell source of the snippet palette.
struct NotebookSnippet {
  QX_WIRE_RECORD(NotebookSnippet);
  QX_MEMBER(std::string, Group, NullKeepsDefault());
  QX_MEMBER(std::string, Label, NullKeepsDefault());
  QX_MEMBER(std::string, Body, NullKeepsDefault());
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::NotebookSnippet);
