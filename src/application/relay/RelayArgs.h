#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonTypeInfo.h"
#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace application {

// Gathers the arguments object of one call: one member per parameter, in declaration order, each value
// written by the port's wire serialiser. A null argument is JSON null, never left out.
class RelayArgs {
 public:
  RelayArgs() = default;
  RelayArgs(const RelayArgs&) = delete;
  RelayArgs& operator=(const RelayArgs&) = delete;

  template <class T>
  RelayArgs& Add(std::string_view name, const T& value, const base::JsonTypeInfo<T>& type) {
    std::string text;
    base::JsonWriter writer(text);
    type.Write(writer, value);
    return AddWritten(name, text);
  }
  // An optional value written by its content's type: JSON null when absent.
  template <class T>
  RelayArgs& Add(std::string_view name, const std::optional<T>& value, const base::JsonTypeInfo<T>& type) {
    return value ? Add(name, *value, type) : AddNull(name);
  }
  // A null argument.
  RelayArgs& AddNull(std::string_view name);

  // The arguments object; the builder is left empty.
  base::JsonValue Build();

  // The arguments of every operation without parameters: {}.
  static const base::JsonValue& Empty();

 private:
  RelayArgs& AddWritten(std::string_view name, std::string_view json);

  std::vector<base::JsonMember> members_;
};

}  // namespace application
