#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::datafactory {

// One field of a dataset's schema, with its nested fields.
struct SchemaField {
  QX_WIRE_RECORD(SchemaField);
  QX_MEMBER(std::string, Name, NullKeepsDefault());
  QX_MEMBER(std::string, Type, NullKeepsDefault());
  QX_MEMBER(bool, Nullable) = false;
  // 0 for a top-level field.
  QX_MEMBER(std::int32_t, Depth) = 0;
  QX_MEMBER(base::wire::List<SchemaField>, Children) = base::wire::EmptyList<SchemaField>();
  QX_COMPUTED(HasChildren);

  bool HasChildren() const { return Children && !Children->empty(); }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::SchemaField);
