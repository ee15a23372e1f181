#pragma once

#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonTypeInfo.h"

namespace application {

// Looks up the wire type information a serialiser context has for T, failing with a sentence that
// names the context and the type when it has none.
struct RelayJsonTypes {
  template <class T, class Context>
  static const base::JsonTypeInfo<T>& Require(const Context& context) {
    if (const base::JsonTypeInfo<T>* info = context.template Find<T>()) return *info;
    throw base::InvalidOperationException(std::string(context.Name()) + " has no metadata for " +
                                          SimpleName(context.template TypeNameOf<T>()) +
                                          "; declare it with [JsonSerializable].");
  }

  // A C++ type name without its namespaces: "audit::(anonymous namespace)::Entry" → "Entry". Only the
  // outer name loses them; template arguments are kept as written.
  static std::string SimpleName(std::string_view typeName);
};

}  // namespace application
