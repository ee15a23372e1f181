#include "application/relay/RelayArgs.h"

#include <utility>

#include "base/JsonReader.h"

namespace application {

RelayArgs& RelayArgs::AddWritten(std::string_view name, std::string_view json) {
  members_.push_back({std::string(name), base::JsonReader::Parse(json)});
  return *this;
}

RelayArgs& RelayArgs::AddNull(std::string_view name) {
  members_.push_back({std::string(name), base::JsonValue()});
  return *this;
}

base::JsonValue RelayArgs::Build() {
  return base::JsonValue::Object(std::exchange(members_, {}));
}

const base::JsonValue& RelayArgs::Empty() {
  static const base::JsonValue empty = base::JsonValue::Object();
  return empty;
}

}  // namespace application
