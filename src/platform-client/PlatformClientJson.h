#pragma once

#include "base/Exceptions.h"
#include "base/JsonTypeInfo.h"
#include "base/wire/Context.h"

namespace platform_client {

// The serialiser of every platform record, list and value the client exchanges: camelCase member
// names matched without regard to case, integers also read from JSON strings, nulls written, compact
// output with the default escaping. One shared context, built on first use, read-only afterwards.
class PlatformClientJson {
 public:
  static const base::wire::Context& Default();

  // The type information of a declared type; NotSupportedException for any other.
  template <class T>
  static const base::JsonTypeInfo<T>& Info() {
    if (const base::JsonTypeInfo<T>* info = Default().Find<T>()) return *info;
    throw base::NotSupportedException(
        Default().TypeNameOf<T>() +
        " is not declared in PlatformClientJson; add a [JsonSerializable] for it.");
  }
};

}  // namespace platform_client
