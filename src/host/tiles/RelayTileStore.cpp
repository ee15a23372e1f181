/*
 * Each store call becomes one relay invocation: the arguments are written by name with the types
 * of the TileCacheJson context, and the relay's task is handed back as it is. Nothing is awaited,
 * caught or logged here, so the caller deals with failures.
 */
#include "host/tiles/RelayTileStore.h"

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJsonTypes.h"
#include "base/Exceptions.h"
#include "host/tiles/TileCacheJson.h"

namespace host {
namespace {

using tirsane::maps::TileBytes;

// Passed with both invocations; it answers null whatever the fault, as the port has no exception
// of its own to offer in its place.
std::exception_ptr DeclaresNothing(const application::RelayFault&) {
  return nullptr;
}

}  // namespace

RelayTileStore::RelayTileStore(std::shared_ptr<application::RelayClient> relay) : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
}

base::Task<std::optional<TileBytes>> RelayTileStore::GetAsync(std::string key,
                                                              base::CancellationToken cancellation) {
  const auto& json = TileCacheJson::Default();
  application::RelayArgs args;
  args.Add("key", key, application::RelayJsonTypes::Require<std::string>(json));
  // This is no coroutine, so a throw while the arguments are built leaves the call itself rather
  // than the task. CachedTileSource makes the call inside its try, which covers both.
  return relay_->InvokeAsync(Module, Port, "GetAsync", std::nullopt, args.Build(),
                             application::RelayJsonTypes::Require<std::optional<TileBytes>>(json),
                             DeclaresNothing, std::move(cancellation));
}

base::Task<> RelayTileStore::PutAsync(std::string key, TileBytes bytes,
                                      base::CancellationToken cancellation) {
  const auto& json = TileCacheJson::Default();
  application::RelayArgs args;
  args.Add("key", key, application::RelayJsonTypes::Require<std::string>(json));
  args.Add("bytes", bytes, application::RelayJsonTypes::Require<TileBytes>(json));
  return relay_->InvokeAsync(Module, Port, "PutAsync", std::nullopt, args.Build(), DeclaresNothing,
                             std::move(cancellation));
}

}  // namespace host
