#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayOperation.h"
#include "base/JsonTypeInfo.h"

namespace application {

// One argument of a call: its value and the wire type that writes it. An absent optional value with
// the type of its content is written as JSON null. Both are referenced, not copied: the arguments are
// written before the call starts.
template <class T, class J>
struct RelayArgument {
  const T& Value;
  const base::JsonTypeInfo<J>& Type;
};

template <class T, class J>
RelayArgument<T, J> Arg(const T& value, const base::JsonTypeInfo<J>& type) {
  return {value, type};
}

// What every relay client of a module holds: the install's relay client and the exceptions its port
// declares. Turns an operation of the module's table and its argument values into one relay call.
class RelayPort {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit RelayPort(std::shared_ptr<RelayClient> relay, RelayClient::DeclaredMapper declared = nullptr);

  // Calls `operation` with one value per parameter, in the parameters' order, and reads the reply's
  // value with `result`.
  template <class R, class... A>
  base::Task<R> Invoke(const RelayOperation& operation, const base::JsonTypeInfo<R>& result,
                       base::CancellationToken cancellation, const A&... values) const {
    return relay_->InvokeAsync(operation.Module, operation.Port, operation.Method, operation.Fingerprint,
                               Arguments(operation, values...), result, declared_, std::move(cancellation));
  }

  // Calls `operation`, whose reply carries no value.
  template <class... A>
  base::Task<> Send(const RelayOperation& operation, base::CancellationToken cancellation,
                    const A&... values) const {
    return relay_->InvokeAsync(operation.Module, operation.Port, operation.Method, operation.Fingerprint,
                               Arguments(operation, values...), declared_, std::move(cancellation));
  }

 private:
  template <class... A>
  static RelayArguments Arguments(const RelayOperation& operation, const A&... values) {
    static_assert(sizeof...(A) <= std::tuple_size_v<decltype(RelayOperation::Parameters)>,
                  "more arguments than an operation names");
    if constexpr (sizeof...(A) == 0) {
      assert(operation.Parameters[0] == nullptr);
      return RelayArgs::Empty();
    } else {
      assert(sizeof...(A) == std::tuple_size_v<decltype(RelayOperation::Parameters)> ||
             operation.Parameters[sizeof...(A)] == nullptr);
      RelayArgs args;
      std::size_t index = 0;
      (args.Add(operation.Parameters[index++], values.Value, values.Type), ...);
      return args.Build();
    }
  }

  std::shared_ptr<RelayClient> relay_;
  RelayClient::DeclaredMapper declared_;
};

}  // namespace application
