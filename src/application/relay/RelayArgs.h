#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "application/relay/RelayRecords.h"
#include "base/JsonTypeInfo.h"
#include "base/JsonWriter.h"

namespace application {

// Gathers the arguments object of one call: one member per parameter, in declaration order, each value
// written by the port's wire serialiser into the text the call sends. A null argument is JSON null,
// never left out.
class RelayArgs {
 public:
  RelayArgs() : writer_(text_) { writer_.WriteStartObject(); }
  RelayArgs(const RelayArgs&) = delete;
  RelayArgs& operator=(const RelayArgs&) = delete;

  template <class T>
  RelayArgs& Add(std::string_view name, const T& value, const base::JsonTypeInfo<T>& type) {
    writer_.WritePropertyName(name);
    type.Write(writer_, value);
    return *this;
  }
  // An optional value written by its content's type: JSON null when absent.
  template <class T>
  RelayArgs& Add(std::string_view name, const std::optional<T>& value, const base::JsonTypeInfo<T>& type) {
    return value ? Add(name, *value, type) : AddNull(name);
  }
  // A null argument.
  RelayArgs& AddNull(std::string_view name);

  // The arguments object; the builder is done.
  RelayArguments Build();

  // The arguments of every operation without parameters: {}.
  static const RelayArguments& Empty();

 private:
  std::string text_;
  base::JsonWriter writer_;
};

}  // namespace application
