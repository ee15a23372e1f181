#include "application/relay/RelayClient.h"

#include <new>
#include <utility>
#include <vector>

#include "base/JsonException.h"
#include "base/Text.h"
#include "base/wire/Kind.h"

namespace application {

RelayClient::RelayClient(std::shared_ptr<IRelayTransport> transport, std::string environment)
    : transport_(std::move(transport)), environment_(std::move(environment)) {
  if (!transport_) throw base::ArgumentNullException("transport");
  if (base::IsBlank(environment_))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "environment");
}

base::Task<std::optional<base::JsonValue>> RelayClient::SendAsync(
    std::string module, std::string port, std::string method, std::optional<std::string> contract,
    RelayArguments args, DeclaredMapper declared, base::CancellationToken cancellation) {
  RelayCall call{std::move(module), std::move(port), std::move(method),
                 environment_,      std::move(args), std::move(contract)};
  auto transport = transport_;
  // The caller's token and the client's own: either ends the call.
  base::CancellationToken pending = PendingToken();
  std::unique_ptr<base::CancellationTokenSource> linked;
  if (cancellation.CanBeCanceled()) {
    const std::vector<base::CancellationToken> tokens{cancellation, pending};
    linked = base::CancellationTokenSource::CreateLinkedTokenSource(tokens);
    cancellation = linked->Token();
  } else {
    cancellation = pending;
  }
  auto sending = transport->SendAsync(std::move(call), cancellation);
  RelayReply reply = co_await sending.Take();
  ThrowIfFault(reply, declared);
  co_return std::move(reply.Value);
}

base::Task<> RelayClient::InvokeAsync(std::string module, std::string port, std::string method,
                                      std::optional<std::string> contract, RelayArguments args,
                                      DeclaredMapper declared, base::CancellationToken cancellation) {
  auto sending = SendAsync(std::move(module), std::move(port), std::move(method), std::move(contract),
                           std::move(args), std::move(declared), std::move(cancellation));
  co_await sending;
}

void RelayClient::CancelPendingCalls() {
  std::shared_ptr<base::CancellationTokenSource> ending;
  {
    std::lock_guard lock(pendingMutex_);
    ending = std::exchange(pending_, std::make_shared<base::CancellationTokenSource>());
  }
  // Outside the lock: the calls' cancellation runs the transports' own code.
  ending->Cancel();
}

void RelayClient::Close() {
  CancelPendingCalls();
  transport_->Close();
}

base::CancellationToken RelayClient::PendingToken() const {
  std::lock_guard lock(pendingMutex_);
  return pending_->Token();
}

void RelayClient::ThrowIfFault(const RelayReply& reply, const DeclaredMapper& declared) {
  if (!reply.Fault) return;
  const RelayFault& fault = *reply.Fault;
  if (fault.Code == "not_permitted") throw RelayNotPermittedException(fault);
  if (fault.Code == "unreachable") throw RelayUnreachableException(fault);
  if (fault.Code == "contract_mismatch") throw RelayContractMismatchException(fault);
  if (fault.Code == "refused" && declared)
    if (std::exception_ptr mapped = declared(fault)) std::rethrow_exception(mapped);
  throw RelayException(fault);
}

void RelayClient::ThrowTooLarge(const std::exception_ptr& failure) const {
  try {
    std::rethrow_exception(failure);
  } catch (const base::JsonException& unread) {
    if (unread.ErrorKind() != base::JsonException::Kind::TooLarge) throw;
    throw RelayException(RelayFault{"failed",
                                    transport_->InstallName() +
                                        " sent a reply whose values would take more than " +
                                        std::to_string(base::wire::ReadState::MaxElementBytes >> 20) +
                                        " MB to hold, the most a reply may take; the call was stopped.",
                                    std::nullopt, std::nullopt});
  } catch (const std::bad_alloc&) {
    throw RelayException(RelayFault{
        "failed",
        transport_->InstallName() + " sent a reply larger than this computer can hold; the call was stopped.",
        std::nullopt, std::nullopt});
  }
}

}  // namespace application
