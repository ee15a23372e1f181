#pragma once

#include <optional>
#include <tuple>

#include "application/relay/RelayJsonTypes.h"
#include "base/JsonTypeInfo.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"

namespace modules::communications {

// The wire types of one relay client class, looked up in the given order when it is made: the types of
// every operation of the port as the install declares it, including those this program never calls,
// so a type the serialiser lacks fails the client's first use before anything is sent.
template <class... T>
class RelayTypes {
 public:
  RelayTypes() : infos_{&application::RelayJsonTypes::Require<T>(CommunicationsRelayJson::Default())...} {}

  template <class U>
  const base::JsonTypeInfo<U>& Of() const {
    return *std::get<const base::JsonTypeInfo<U>*>(infos_);
  }

 private:
  std::tuple<const base::JsonTypeInfo<T>*...> infos_;
};

// A record result that may not come: a reply without a value reads as no record, not as a default one.
template <class R>
base::JsonTypeInfo<std::optional<R>> OptionalOf(const base::JsonTypeInfo<R>& info) {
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

}  // namespace modules::communications
