#pragma once

#include <string>
#include <string_view>

#include "base/JsonTypeInfo.h"
#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace application {

// Builds the arguments object of one call: one member per parameter, in declaration order, each
// written with the port's wire serialiser. A null argument is written as JSON null, never left out.
class RelayArgs {
 public:
  RelayArgs();
  RelayArgs(const RelayArgs&) = delete;
  RelayArgs& operator=(const RelayArgs&) = delete;

  template <class T>
  RelayArgs& Add(std::string_view name, const T& value, const base::JsonTypeInfo<T>& type) {
    writer_.WritePropertyName(name);
    type.Write(writer_, value);
    return *this;
  }
  // A null argument.
  RelayArgs& AddNull(std::string_view name);

  // Closes the object and returns it, independent of this builder.
  base::JsonValue Build();

  // The arguments of every operation without parameters: {}.
  static const base::JsonValue& Empty();

 private:
  std::string buffer_;
  base::JsonWriter writer_;
};

}  // namespace application
