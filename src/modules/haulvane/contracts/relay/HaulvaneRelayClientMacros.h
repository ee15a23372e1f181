#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayClientMacros.h"
#include "application/relay/RelayMethodTypes.h"
#include "application/relay/RelayPort.h"
#include "application/relay/RelayRecords.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"

// The haulage relay clients, written from the port lists of HaulvaneOperations.h: `<Port>RelayClient`
// implements `I<Port>` with one relay call per row. A missing relay client throws ArgumentNullException
// naming "relay".

// The class, in a header. Its static `Declared` answers the exception the port declares for a
// "refused" fault's type, or none.
// clang-format off
#define QX_HAULVANE_RELAY_CLIENT(Port)                                           \
  class Port##RelayClient final : public I##Port {                               \
   public:                                                                       \
    explicit Port##RelayClient(std::shared_ptr<application::RelayClient> relay); \
    static std::exception_ptr Declared(const application::RelayFault& fault);    \
                                                                                 \
    QX_HAULVANE_##Port(QX_RELAY_DECLARE_OPERATION)                               \
                                                                                 \
   private:                                                                      \
    application::RelayPort port_;                                                \
  }
// clang-format on

// Its members, in a source file, with the exceptions the port declares (DeclaredFault values, in the
// order they are tried). The wire types of all its operations are resolved together, once per class.
#define QX_HAULVANE_RELAY_CLIENT_BODIES(Port, ...)                                       \
  QX_RELAY_CLIENT_TYPES(Port, &HaulvaneRelayJson::Default, QX_HAULVANE_##Port)           \
  Port##RelayClient::Port##RelayClient(std::shared_ptr<application::RelayClient> relay)  \
      : port_(std::move(relay), Declared) {}                                             \
  std::exception_ptr Port##RelayClient::Declared(const application::RelayFault& fault) { \
    return HaulvaneDeclaredFaults::Map(fault, {__VA_ARGS__});                            \
  }                                                                                      \
  QX_HAULVANE_##Port(QX_RELAY_DEFINE_OPERATION)

// A client of a port without operations: it only holds the relay client.
#define QX_HAULVANE_UNCALLED_RELAY_CLIENT(Port)                                                              \
  class Port##RelayClient final : public I##Port {                                                           \
   public:                                                                                                   \
    explicit Port##RelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {} \
                                                                                                             \
   private:                                                                                                  \
    application::RelayPort port_;                                                                            \
  }
