#include "application/relay/RelayArgs.h"

#include <utility>

namespace application {

RelayArgs& RelayArgs::AddNull(std::string_view name) {
  writer_.WritePropertyName(name);
  writer_.WriteNull();
  return *this;
}

RelayArguments RelayArgs::Build() {
  writer_.WriteEndObject();
  return RelayArguments(std::move(text_));
}

const RelayArguments& RelayArgs::Empty() {
  static const RelayArguments empty;
  return empty;
}

}  // namespace application
