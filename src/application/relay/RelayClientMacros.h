#pragma once

#include <utility>

#include "application/relay/RelayMethodTypes.h"
#include "base/CancellationToken.h"

// Helpers for relay clients written from a module's operation list: a row names the port method and the
// argument names, and these spell the client method out of the port's own signature, so that a port
// method and its row are all an operation needs.

#define QX_RELAY_CAT(a, b) QX_RELAY_CAT_I(a, b)
#define QX_RELAY_CAT_I(a, b) a##b

// How many argument names a row gives (up to six, as a relay operation holds).
#define QX_RELAY_COUNT(...) QX_RELAY_COUNT_I(__VA_OPT__(__VA_ARGS__, ) 6, 5, 4, 3, 2, 1, 0, )
#define QX_RELAY_COUNT_I(a, b, c, d, e, f, n, ...) n

// The argument names as the texts a relay operation sends them under.
#define QX_RELAY_NAMES(...) \
  __VA_OPT__(QX_RELAY_CAT(QX_RELAY_NAMES_, QX_RELAY_COUNT(__VA_ARGS__))(__VA_ARGS__))
#define QX_RELAY_NAMES_1(a) #a
#define QX_RELAY_NAMES_2(a, b) #a, #b
#define QX_RELAY_NAMES_3(a, b, c) #a, #b, #c
#define QX_RELAY_NAMES_4(a, b, c, d) #a, #b, #c, #d
#define QX_RELAY_NAMES_5(a, b, c, d, e) #a, #b, #c, #d, #e
#define QX_RELAY_NAMES_6(a, b, c, d, e, f) #a, #b, #c, #d, #e, #f

// The parameters of port method `M` before its cancellation token, named as the row names them; each
// is followed by a comma.
// clang-format off
#define QX_RELAY_PARAMETERS(M, ...) \
  QX_RELAY_CAT(QX_RELAY_PARAMETERS_, QX_RELAY_COUNT(__VA_ARGS__))(M __VA_OPT__(, ) __VA_ARGS__)
#define QX_RELAY_PARAMETERS_0(M)
#define QX_RELAY_PARAMETERS_1(M, a) ::application::RelayParameterOf<M, 0> a,
#define QX_RELAY_PARAMETERS_2(M, a, b) QX_RELAY_PARAMETERS_1(M, a) ::application::RelayParameterOf<M, 1> b,
#define QX_RELAY_PARAMETERS_3(M, a, b, c) \
  QX_RELAY_PARAMETERS_2(M, a, b) ::application::RelayParameterOf<M, 2> c,
#define QX_RELAY_PARAMETERS_4(M, a, b, c, d) \
  QX_RELAY_PARAMETERS_3(M, a, b, c) ::application::RelayParameterOf<M, 3> d,
#define QX_RELAY_PARAMETERS_5(M, a, b, c, d, e) \
  QX_RELAY_PARAMETERS_4(M, a, b, c, d) ::application::RelayParameterOf<M, 4> e,
#define QX_RELAY_PARAMETERS_6(M, a, b, c, d, e, f) \
  QX_RELAY_PARAMETERS_5(M, a, b, c, d, e) ::application::RelayParameterOf<M, 5> f,

// The client's override of `Port::Method`, inside the client class.
#define QX_RELAY_DECLARE_METHOD(Port, Method, ...)                                   \
  ::application::RelayTaskOf<&Port::Method> Method(                                  \
      QX_RELAY_PARAMETERS(&Port::Method __VA_OPT__(, ) __VA_ARGS__)                  \
      ::base::CancellationToken cancellation = {}) override;

// Its body: one relay call of `Operation` with the class's resolved `Types` and the client's `port_`.
#define QX_RELAY_DEFINE_METHOD(Client, Port, Method, Operation, Types, ...)          \
  ::application::RelayTaskOf<&Port::Method> Client::Method(                          \
      QX_RELAY_PARAMETERS(&Port::Method __VA_OPT__(, ) __VA_ARGS__)                  \
      ::base::CancellationToken cancellation) {                                      \
    return ::application::RelayMethodCall<&Port::Method>(                            \
        port_, Types, Operation, std::move(cancellation) __VA_OPT__(, ) __VA_ARGS__); \
  }
// clang-format on

// What a module's lists expand through. A row is X(Port, Method, Fingerprint, argument names...), and a
// module names its port `I<Port>`, its client `<Port>RelayClient` and the row's operation
// `operations::<Port><Method>`, sending `<Method>Async`.
#define QX_RELAY_OPERATION(Module, Port, Method, Fingerprint, ...) \
  inline constexpr ::application::RelayOperation Port##Method{     \
      Module, "I" #Port, #Method "Async", Fingerprint, {QX_RELAY_NAMES(__VA_ARGS__)}};
#define QX_RELAY_OPERATION_ADDRESS(Port, Method, ...) &Port##Method,
#define QX_RELAY_DECLARE_OPERATION(Port, Method, Fingerprint, ...) \
  QX_RELAY_DECLARE_METHOD(I##Port, Method##Async __VA_OPT__(, ) __VA_ARGS__)
#define QX_RELAY_DEFINE_OPERATION(Port, Method, Fingerprint, ...)                             \
  QX_RELAY_DEFINE_METHOD(Port##RelayClient, I##Port, Method##Async, operations::Port##Method, \
                         ::application::RelayTypesOnce<Port##RelayTypes>() __VA_OPT__(, ) __VA_ARGS__)
#define QX_RELAY_METHOD_ADDRESS(Port, Method, ...) , &I##Port::Method##Async
// The wire types of the client of `Port`, whose rows `List` gives, from the serialiser `Json`.
#define QX_RELAY_CLIENT_TYPES(Port, Json, List)                                                 \
  namespace {                                                                                   \
  using Port##RelayTypes = ::application::RelayMethodTypes<Json List(QX_RELAY_METHOD_ADDRESS)>; \
  }
