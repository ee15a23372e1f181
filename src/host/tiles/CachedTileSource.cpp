/*
 * A fetch asks the store first and goes to the inner source only when the store holds nothing or
 * its read fails. Bytes from the inner source are put in the store before they are returned, so
 * the caller waits for that write too. Both store steps keep an ordinary failure and log it after
 * the handler, while a cancellation is rethrown at once.
 */
#include "host/tiles/CachedTileSource.h"

#include "base/Exceptions.h"

namespace host {

using tirsane::maps::TileBytes;
using tirsane::maps::TileCoord;

CachedTileSource::CachedTileSource(std::shared_ptr<tirsane::maps::ITileSource> inner,
                                   std::shared_ptr<ITileStore> store, std::shared_ptr<base::ILogger> logger)
    : inner_(std::move(inner)), store_(std::move(store)), logger_(std::move(logger)) {
  // The members are tested, not the parameters, which are empty after the moves above.
  if (!inner_) throw base::ArgumentNullException("inner");
  if (!store_) throw base::ArgumentNullException("store");
}

std::string CachedTileSource::KeyFor(const TileCoord& tile) const {
  // Tiles already stored are found again only while this format and the inner source's id stay the
  // same.
  return Id() + "/" + std::to_string(tile.Z) + "/" + std::to_string(tile.X) + "/" + std::to_string(tile.Y);
}

base::Task<std::optional<TileBytes>> CachedTileSource::FetchAsync(TileCoord tile,
                                                                  base::CancellationToken cancellation) {
  const std::string key = KeyFor(tile);
  std::exception_ptr failure;
  try {
    auto reading = store_->GetAsync(key, cancellation);
    std::optional<TileBytes> cached = co_await reading.ConfigureAwait(false);
    if (cached) co_return cached;
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (...) {
    // Only kept here: the fetch that must follow awaits, which C++ does not allow inside a
    // handler.
    failure = std::current_exception();
  }
  if (failure && logger_)
    logger_->LogWarning(failure,
                        "The install's tile cache could not be read for {Tile}; fetching from {Provider}",
                        key, inner_->Id());

  auto fetching = inner_->FetchAsync(tile, cancellation);
  std::optional<TileBytes> bytes = co_await fetching.ConfigureAwait(false);
  // A tile the source does not have is not stored, so the next request for it asks the source
  // again.
  if (!bytes) co_return std::nullopt;

  // Cleared so that a read failure, already logged, is not logged again as a failed write.
  failure = nullptr;
  try {
    auto putting = store_->PutAsync(key, *bytes, cancellation);
    co_await putting.ConfigureAwait(false);
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && logger_) logger_->LogWarning(failure, "The install's tile cache could not keep {Tile}", key);
  co_return bytes;
}

}  // namespace host
