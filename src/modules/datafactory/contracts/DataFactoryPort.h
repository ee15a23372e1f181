#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayTypeSet.h"
#include "base/JsonTypeInfo.h"
#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"

namespace modules::datafactory {

// The wire types of one relay client class, from the module's serialiser.
template <class... T>
using DataFactoryTypes = application::RelayTypeSet<&DataFactoryRelayJson::Default, T...>;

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
