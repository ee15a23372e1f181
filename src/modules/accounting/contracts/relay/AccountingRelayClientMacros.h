#pragma once

#include <memory>
#include <utility>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayClientMacros.h"
#include "application/relay/RelayMethodTypes.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"

// The accounting relay clients, written from the port lists of AccountingOperations.h: `<Port>RelayClient`
// implements `I<Port>` with one relay call per row, and a "refused" fault becomes the module's
// AccountingRefusedException. A missing relay client throws ArgumentNullException naming "relay".

// The class, in a header.
// clang-format off
#define QX_ACCOUNTING_RELAY_CLIENT(Port)                                         \
  class Port##RelayClient final : public I##Port {                               \
   public:                                                                       \
    explicit Port##RelayClient(std::shared_ptr<application::RelayClient> relay); \
                                                                                 \
    QX_ACCOUNTING_##Port(QX_RELAY_DECLARE_OPERATION)                             \
                                                                                 \
   private:                                                                      \
    application::RelayPort port_;                                                \
  }
// clang-format on

// Its members, in a source file. The wire types of all its operations are resolved together, once per
// class.
#define QX_ACCOUNTING_RELAY_CLIENT_BODIES(Port)                                         \
  QX_RELAY_CLIENT_TYPES(Port, &AccountingRelayJson::Default, QX_ACCOUNTING_##Port)      \
  Port##RelayClient::Port##RelayClient(std::shared_ptr<application::RelayClient> relay) \
      : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}          \
  QX_ACCOUNTING_##Port(QX_RELAY_DEFINE_OPERATION)
