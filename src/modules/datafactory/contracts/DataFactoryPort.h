#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayJsonTypes.h"
#include "base/JsonTypeInfo.h"
#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"

namespace modules::datafactory {

// The wire types of one relay client class, looked up in the given order when it is made, so that a
// type the serialiser lacks fails the client's first use before anything is sent.
template <class... T>
class DataFactoryTypes {
 public:
  DataFactoryTypes() : infos_{&application::RelayJsonTypes::Require<T>(DataFactoryRelayJson::Default())...} {}

  template <class U>
  const base::JsonTypeInfo<U>& Of() const {
    return *std::get<const base::JsonTypeInfo<U>*>(infos_);
  }

 private:
  std::tuple<const base::JsonTypeInfo<T>*...> infos_;
};

// A record result that may not come: a reply without a value, or null, reads as no record.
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

// What every Data Factory relay client holds: the install's relay client and its port's declared
// exceptions. Turns an operation into one relay call.
class DataFactoryPort {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit DataFactoryPort(std::shared_ptr<application::RelayClient> relay,
                           application::RelayClient::DeclaredMapper declared = nullptr);

  template <class T>
  base::Task<T> Invoke(const DataFactoryOperation& operation, base::JsonValue args,
                       const base::JsonTypeInfo<T>& result, base::CancellationToken cancellation) const {
    return relay_->InvokeAsync(DataFactoryModule, operation.Port, operation.Method, operation.Fingerprint,
                               std::move(args), result, declared_, std::move(cancellation));
  }
  base::Task<> Send(const DataFactoryOperation& operation, base::JsonValue args,
                    base::CancellationToken cancellation) const;

  // A text argument, JSON null when absent.
  static void AddText(application::RelayArgs& args, const char* name, const std::optional<std::string>& value,
                      const base::JsonTypeInfo<std::string>& text);

 private:
  std::shared_ptr<application::RelayClient> relay_;
  application::RelayClient::DeclaredMapper declared_;
};

}  // namespace modules::datafactory
