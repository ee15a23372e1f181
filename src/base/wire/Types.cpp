/*
 * Compares raw JSON by serialising both sides in full each time.
 */
#include "base/wire/Types.h"

#include "base/JsonWriter.h"

namespace base::wire {

bool RawJson::operator==(const RawJson& other) const {
  return JsonWriter::Serialize(Value) == JsonWriter::Serialize(other.Value);
}

}  // namespace base::wire
