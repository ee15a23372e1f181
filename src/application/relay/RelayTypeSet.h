#pragma once

#include <optional>
#include <tuple>

#include "application/relay/RelayJsonTypes.h"
#include "base/JsonTypeInfo.h"
#include "base/JsonWriter.h"

namespace application {

// The wire types of one relay client class, looked up in `Json()` in the given order when it is made:
// a type the serialiser lacks fails the client's first use before anything is sent.
template <auto Json, class... T>
class RelayTypeSet {
 public:
  RelayTypeSet() : infos_{&RelayJsonTypes::Require<T>(Json())...} {}

  template <class U>
  const base::JsonTypeInfo<U>& Of() const {
    return *std::get<const base::JsonTypeInfo<U>*>(infos_);
  }

 private:
  std::tuple<const base::JsonTypeInfo<T>*...> infos_;
};

// A record result that may not come: a reply without a value, or null, reads as no record rather than
// a default one. `info` must outlive the result.
template <class R>
base::JsonTypeInfo<std::optional<R>> OptionalTypeInfo(const base::JsonTypeInfo<R>& info) {
  return {info.TypeName,
          [&info](base::JsonWriter& writer, const std::optional<R>& value) {
            if (value)
              info.Write(writer, *value);
            else
              writer.WriteNull();
          },
          [&info](const base::JsonValue& json) -> std::optional<R> {
            if (json.IsNull()) return std::nullopt;
            return info.Read(json);
          }};
}

}  // namespace application
