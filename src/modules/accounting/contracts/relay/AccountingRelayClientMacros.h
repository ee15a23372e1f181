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
#include "modules/accounting/contracts/relay/AccountingTypes.h"

// The accounting relay clients, written from the port lists of AccountingOperations.h: `<Port>RelayClient`
// implements `I<Port>` with one relay call per row, and a "refused" fault becomes the module's
// AccountingRefusedException. A missing relay client throws ArgumentNullException naming "relay".

#define QX_ACCOUNTING_DECLARE_OPERATION(Port, Method, Fingerprint, ...) \
  QX_RELAY_DECLARE_METHOD(I##Port, Method##Async __VA_OPT__(, ) __VA_ARGS__)
#define QX_ACCOUNTING_DEFINE_OPERATION(Port, Method, Fingerprint, ...)                        \
  QX_RELAY_DEFINE_METHOD(Port##RelayClient, I##Port, Method##Async, operations::Port##Method, \
                         ResolvedOnce<Port##RelayTypes>() __VA_OPT__(, ) __VA_ARGS__)
#define QX_ACCOUNTING_METHOD_ADDRESS(Port, Method, ...) QX_RELAY_METHOD_ADDRESS(I##Port, Method##Async)

// The class, in a header.
// clang-format off
#define QX_ACCOUNTING_RELAY_CLIENT(Port)                                           \
  class Port##RelayClient final : public I##Port {                                 \
   public:                                                                         \
    explicit Port##RelayClient(std::shared_ptr<application::RelayClient> relay);   \
                                                                                   \
    QX_ACCOUNTING_##Port(QX_ACCOUNTING_DECLARE_OPERATION)                         \
                                                                                   \
   private:                                                                        \
    application::RelayPort port_;                                                  \
  }
// clang-format on

// Its members, in a source file. The wire types of all its operations are resolved together, once per
// class.
#define QX_ACCOUNTING_RELAY_CLIENT_BODIES(Port)                                                              \
  namespace {                                                                                                \
  using Port##RelayTypes = application::RelayMethodTypes<&AccountingRelayJson::Default QX_ACCOUNTING_##Port( \
      QX_ACCOUNTING_METHOD_ADDRESS)>;                                                                        \
  }                                                                                                          \
  Port##RelayClient::Port##RelayClient(std::shared_ptr<application::RelayClient> relay)                      \
      : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}                               \
  QX_ACCOUNTING_##Port(QX_ACCOUNTING_DEFINE_OPERATION)
