#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayException.h"
#include "base/CancellationToken.h"
#include "base/JsonTypeInfo.h"

namespace application {

// What every relayed port implementation calls: stamps the call with the environment, sends it,
// turns a fault into an exception and reads the value. Used from any thread at once.
class RelayClient {
 public:
  // Maps a "refused" fault to the exception the port declares for its Type, or null.
  using DeclaredMapper = std::function<std::exception_ptr(const RelayFault&)>;

  RelayClient(std::shared_ptr<IRelayTransport> transport, std::string environment);

  const std::string& Environment() const { return environment_; }

  // Ends every call in flight as cancelled, now rather than at its reply or its time-out: a disposed
  // application no longer wants them, and each would keep its connection (and what waits on it) until
  // then. Calls made afterwards are sent as before.
  void CancelPendingCalls();
  // Ends every call in flight and the transport's connections with them, for an application that goes:
  // later calls are refused.
  void Close();

  base::Task<> InvokeAsync(std::string module, std::string port, std::string method,
                           std::optional<std::string> contract, RelayArguments args, DeclaredMapper declared,
                           base::CancellationToken cancellation = {});

  // Reads the reply's value with `result`; a reply without a value gives T's empty value.
  template <class T>
  base::Task<T> InvokeAsync(std::string module, std::string port, std::string method,
                            std::optional<std::string> contract, RelayArguments args,
                            const base::JsonTypeInfo<T>& result, DeclaredMapper declared,
                            base::CancellationToken cancellation = {}) {
    const base::JsonTypeInfo<T>* type = &result;
    auto sending = SendAsync(std::move(module), std::move(port), std::move(method), std::move(contract),
                             std::move(args), std::move(declared), std::move(cancellation));
    std::optional<base::JsonValue> value = co_await sending.Take();
    if (!value) co_return T{};
    std::exception_ptr failure;
    try {
      co_return type->Read(*value);
    } catch (...) {
      failure = std::current_exception();
    }
    ThrowTooLarge(failure);
  }

  // Returns when the reply holds no fault; otherwise throws the fault's exception.
  static void ThrowIfFault(const RelayReply& reply, const DeclaredMapper& declared);

 private:
  // Rethrows the failure of reading a reply's value; one that would take more memory than a read may
  // make, or more than there is, becomes a RelayException whose sentence names the install.
  [[noreturn]] void ThrowTooLarge(const std::exception_ptr& failure) const;

  base::Task<std::optional<base::JsonValue>> SendAsync(std::string module, std::string port,
                                                       std::string method,
                                                       std::optional<std::string> contract,
                                                       RelayArguments args, DeclaredMapper declared,
                                                       base::CancellationToken cancellation);

  // The token every call also ends on, until CancelPendingCalls replaces it.
  base::CancellationToken PendingToken() const;

  std::shared_ptr<IRelayTransport> transport_;
  std::string environment_;
  mutable std::mutex pendingMutex_;
  std::shared_ptr<base::CancellationTokenSource> pending_ = std::make_shared<base::CancellationTokenSource>();
};

}  // namespace application
