/*
 * Runs a CachedTileSource over fakes and checks which of its two sides, the store or the inner
 * source, answers a tile and what is written back. A fetch asks the store first, goes to the inner
 * source on a miss and puts what it got into the store under the tile's key. The fakes count
 * fetches and record puts, so a test can tell a stored answer from a fetched one, while the
 * recording logger shows what was reported. One test swaps the fake store for a RelayTileStore
 * whose calls come back as faults.
 */
#include "host/tiles/CachedTileSource.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "application/relay/HttpRelayTransport.h"
#include "base/Exceptions.h"
#include "host/tiles/RelayTileStore.h"
#include "support/FakeInstall.h"
#include "support/RecordingLogger.h"
#include "tirsane/maps/NullTileSource.h"

namespace host {
namespace {

using tirsane::maps::TileBytes;
using tirsane::maps::TileCoord;

using test_support::RecordingLogger;

// Gives the same Answer for whatever tile is asked, already completed, so bytes alone do not tell
// two tiles apart; the keys in the store do. An Answer of nullopt plays a source that has no such
// tile.
class FakeSource : public tirsane::maps::ITileSource {
 public:
  std::optional<TileBytes> Answer = TileBytes{1, 2, 3};
  int Fetches = 0;
  std::string Id() const override { return "usgs-aerials-2"; }
  std::optional<std::string> Attribution() const override { return "USGS National Map · NAIP"; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 12; }
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord, base::CancellationToken) override {
    ++Fetches;
    return base::FromResult(Answer);
  }
};

class FakeStore : public ITileStore {
 public:
  std::map<std::string, TileBytes> Tiles;
  std::vector<std::string> Puts;
  // Reads wait for cancellation when set.
  bool Hang = false;

  base::Task<std::optional<TileBytes>> GetAsync(std::string key,
                                                base::CancellationToken cancellation) override {
    // A delay of -1 ms has no end of its own, so only the token ends it. Cancelling throws out of
    // the co_await, and the lookup below is not reached.
    if (Hang) {
      co_await base::Delay(std::chrono::milliseconds(-1), cancellation);
    }
    auto found = Tiles.find(key);
    if (found == Tiles.end()) co_return std::nullopt;
    co_return found->second;
  }
  base::Task<> PutAsync(std::string key, TileBytes bytes, base::CancellationToken) override {
    // The key is recorded on each call, so a repeated put would show twice in Puts but once in
    // Tiles.
    Puts.push_back(key);
    Tiles[key] = std::move(bytes);
    return base::CompletedTask();
  }
};

// The cached source is built from the three members above it, so it has to stay declared after
// them.
struct Fixture {
  std::shared_ptr<FakeSource> inner = std::make_shared<FakeSource>();
  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  CachedTileSource cached{inner, store, logger};
};

TEST(CachedTileSource, KeysAndValuesAreTheInnermostSources) {
  Fixture f;
  EXPECT_EQ(f.cached.KeyFor({0, 0, 0}), "usgs-aerials-2/0/0/0");
  EXPECT_EQ(f.cached.KeyFor({3, 5, 2}), "usgs-aerials-2/3/5/2");
  // Wrapping a cache in a cache must not change the id: keys start with it, and a changed id would
  // miss the tiles already stored.
  auto twice =
      std::make_shared<CachedTileSource>(std::make_shared<CachedTileSource>(f.inner, f.store), f.store);
  EXPECT_EQ(twice->Id(), "usgs-aerials-2");
  EXPECT_EQ(twice->Attribution(), "USGS National Map · NAIP");
  EXPECT_EQ(twice->MaxZoom(), 19);
  EXPECT_EQ(twice->MaxConcurrentFetches(), 12);
  CachedTileSource none(tirsane::maps::NullTileSource::Instance(), f.store);
  EXPECT_EQ(none.Id(), "none");
  EXPECT_EQ(none.Attribution(), std::nullopt);
  EXPECT_EQ(none.MaxConcurrentFetches(), 6);
}

TEST(CachedTileSource, ServesTheInstallsCopyOrFetchesAndKeepsIt) {
  Fixture f;
  // Three tiles, three paths: 4/1/2 is in the store, 4/1/3 only at the source, and 4/1/4 at
  // neither.
  f.store->Tiles["usgs-aerials-2/4/1/2"] = TileBytes{9, 9};
  EXPECT_EQ(f.cached.FetchAsync({4, 1, 2}, {}).Result(), (TileBytes{9, 9}));
  EXPECT_EQ(f.inner->Fetches, 0);
  EXPECT_TRUE(f.store->Puts.empty());

  EXPECT_EQ(f.cached.FetchAsync({4, 1, 3}, {}).Result(), (TileBytes{1, 2, 3}));
  EXPECT_EQ(f.inner->Fetches, 1);
  ASSERT_EQ(f.store->Puts, std::vector<std::string>{"usgs-aerials-2/4/1/3"});
  EXPECT_EQ(f.store->Tiles["usgs-aerials-2/4/1/3"], (TileBytes{1, 2, 3}));

  f.inner->Answer = std::nullopt;
  EXPECT_EQ(f.cached.FetchAsync({4, 1, 4}, {}).Result(), std::nullopt);
  // Still the one put from 4/1/3: a missing tile is not stored, and neither a miss nor an absent
  // tile is logged.
  EXPECT_EQ(f.store->Puts.size(), 1u);
  EXPECT_TRUE(f.logger->Entries().empty());
}

TEST(CachedTileSource, AnUnreachableInstallOnlyCostsTheCaching) {
  test_support::FakeInstall install;
  // The fault comes in the body of a 200 reply, so the HTTP request succeeds and the relay call
  // fails. Reads and writes both fail here.
  for (const char* method : {"GetAsync", "PutAsync"})
    install.OnCall("quarnix", "ITileStore", method,
                   test_support::Reply{200, R"({"fault":{"code":"unreachable","message":"Down."}})"});
  auto http = std::make_shared<base::http::HttpClient>();
  http->SetBaseAddress(install.DataAddress());
  auto relay = std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod");
  auto inner = std::make_shared<FakeSource>();
  auto logger = std::make_shared<RecordingLogger>();
  CachedTileSource cached(inner, std::make_shared<RelayTileStore>(relay), logger);

  EXPECT_EQ(cached.FetchAsync({2, 1, 1}, {}).Result(), (TileBytes{1, 2, 3}));
  EXPECT_EQ(cached.FetchAsync({2, 1, 2}, {}).Result(), (TileBytes{1, 2, 3}));
  auto entries = logger->Entries();
  // Two tiles with two warnings each, the read and then the write: entries 0 and 1 are for 2/1/1,
  // entries 2 and 3 for 2/1/2. The assert stops the test before a short list is indexed.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Level, base::LogLevel::Warning);
  EXPECT_EQ(entries[0].Template,
            "The install's tile cache could not be read for {Tile}; fetching from {Provider}");
  EXPECT_EQ(entries[0].Values, (std::vector<std::string>{"usgs-aerials-2/2/1/1", "usgs-aerials-2"}));
  EXPECT_EQ(entries[1].Template, "The install's tile cache could not keep {Tile}");
  EXPECT_EQ(entries[1].Values, std::vector<std::string>{"usgs-aerials-2/2/1/1"});
  EXPECT_EQ(entries[3].Values, std::vector<std::string>{"usgs-aerials-2/2/1/2"});
}

TEST(CachedTileSource, CancellationAndInnerErrorsPassThrough) {
  Fixture f;
  f.store->Hang = true;
  base::CancellationTokenSource cts;
  auto fetching = f.cached.FetchAsync({1, 0, 0}, cts.Token());
  cts.Cancel();
  fetching.Wait();
  EXPECT_TRUE(fetching.IsCanceled());
  // A cancelled read must not be taken for a failed one, which would log a warning and fetch from
  // the source.
  EXPECT_EQ(f.inner->Fetches, 0);
  EXPECT_TRUE(f.logger->Entries().empty());

  class Failing : public FakeSource {
    base::Task<std::optional<TileBytes>> FetchAsync(TileCoord, base::CancellationToken) override {
      return base::FromException<std::optional<TileBytes>>(
          std::make_exception_ptr(base::InvalidOperationException("imagery down")));
    }
  };
  // The new store is empty, so the read misses and the call reaches the failing source. Its error
  // keeps its type, unlike a store fault, which is only logged.
  CachedTileSource failing(std::make_shared<Failing>(), std::make_shared<FakeStore>(), f.logger);
  EXPECT_THROW(failing.FetchAsync({1, 0, 0}, {}).Result(), base::InvalidOperationException);
}

}  // namespace
}  // namespace host
