#pragma once

#include <memory>
#include <utility>

#include "application/relay/RelayClient.h"
#include "modules/communications/contracts/RelayOperation.h"

namespace modules::communications {

// What every Communications relay client holds: the install's relay client, its port's name and the
// exceptions the port declares. Turns an operation into one relay call.
class PortRelay {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  PortRelay(std::shared_ptr<application::RelayClient> relay, const char* port,
            application::RelayClient::DeclaredMapper declared = nullptr);

  template <class T>
  base::Task<T> Invoke(const RelayOperation& operation, base::JsonValue args,
                       const base::JsonTypeInfo<T>& result, base::CancellationToken cancellation) const {
    return relay_->InvokeAsync(CommunicationsModule, port_, operation.Method, operation.Fingerprint,
                               std::move(args), result, declared_, std::move(cancellation));
  }

 private:
  std::shared_ptr<application::RelayClient> relay_;
  const char* port_;
  application::RelayClient::DeclaredMapper declared_;
};

}  // namespace modules::communications
