#include "application/relay/RelayArgs.h"

#include "base/JsonReader.h"

namespace application {

RelayArgs::RelayArgs() : writer_(buffer_) {
  writer_.WriteStartObject();
}

RelayArgs& RelayArgs::AddNull(std::string_view name) {
  writer_.WritePropertyName(name);
  writer_.WriteNull();
  return *this;
}

base::JsonValue RelayArgs::Build() {
  writer_.WriteEndObject();
  return base::JsonReader::Parse(buffer_);
}

const base::JsonValue& RelayArgs::Empty() {
  static const base::JsonValue empty = base::JsonValue::Object();
  return empty;
}

}  // namespace application
