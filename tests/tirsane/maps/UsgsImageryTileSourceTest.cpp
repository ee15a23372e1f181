/*
 * Tests UsgsImageryTileSource over HTTP against fake servers, and NullTileSource briefly at the
 * end. The fixture joins one source to the two endpoints of a fake tile server, and the zoom of
 * the requested tile decides which one is asked: 16 goes to the cached tiles, 17 to the export
 * service. A test sets the painter, answer or content type first and fetches afterwards, then
 * compares the bytes, the exception or the number of requests. The size limit has a server of its
 * own, which can stream a reply without end.
 */
#include "tirsane/maps/UsgsImageryTileSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/Exceptions.h"
#include "support/FakeServer.h"
#include "support/FakeTileServer.h"
#include "tirsane/maps/NullTileSource.h"
#include "tirsane/maps/TileImages.h"

namespace tirsane::maps {

// Opens the share calculation to the tests, so it can be checked without a server or any retries.
class UsgsImageryTileSourceTestAccess {
 public:
  static double FalseColourShare(const std::string& bytes) {
    return UsgsImageryTileSource::FalseColourShare(tests::AsBytes(bytes));
  }
};

namespace {

using test_support::FakeTileServer;
using Answer = FakeTileServer::Answer;

std::shared_ptr<base::http::HttpClient> Http() {
  return std::make_shared<base::http::HttpClient>();
}

TEST(UsgsImageryTileSource, ConstructionRefusesMissingParts) {
  try {
    UsgsImageryTileSource(nullptr, "", "");
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    // The parameter name shows which check refused; the exception type alone would not.
    EXPECT_EQ(e.ParamName(), "http");
  }
  // Blank counts as missing, be it a space or a tab. In the second case both endpoints are blank,
  // and the first one must be named.
  for (auto [endpoint, cacheEndpoint, name] :
       {std::tuple{"", "x", "endpoint"}, std::tuple{" ", "", "endpoint"},
        std::tuple{"x", "\t", "cacheEndpoint"}}) {
    try {
      UsgsImageryTileSource(Http(), endpoint, cacheEndpoint);
      FAIL() << name;
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), name);
    }
  }
  UsgsImageryTileSource source(Http(), "https://a/", "https://b/");
  EXPECT_EQ(source.Id(), "usgs-aerials-2");
  EXPECT_EQ(source.Attribution(), "USGS National Map · NAIP");
  EXPECT_EQ(source.MaxZoom(), 19);
  EXPECT_EQ(source.MaxConcurrentFetches(), 12);
}

TEST(UsgsImageryTileSource, TileAddresses) {
  UsgsImageryTileSource bare(Http(), "https://img.example/ImageServer", "https://tiles.example/tile");
  // A trailing slash on either endpoint must make no difference to the addresses.
  UsgsImageryTileSource slashed(Http(), "https://img.example/ImageServer/", "https://tiles.example/tile/");
  // Cached tiles are addressed zoom, row, column, so x and y change places in the path. The export
  // case checks the box: the world is 2 × 20037508.343 m wide, and divided by 2^17 that is 305.748
  // m a tile. Tile 0, 0 touches the north-west corner, so it runs from -20037508.343 to
  // -20037202.595 in x and from 20037202.595 to 20037508.343 in y.
  struct Case {
    TileCoord Tile;
    const char* Uri;
  } cases[] = {
      {{16, 18000, 27000}, "https://tiles.example/tile/16/27000/18000"},
      {{0, 0, 0}, "https://tiles.example/tile/0/0/0"},
      {{17, 0, 0},
       "https://img.example/ImageServer/"
       "exportImage?bbox=-20037508.343,20037202.595,-20037202.595,20037508.343"
       "&bboxSR=3857&imageSR=3857&size=256,256&format=jpgpng&f=image"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bare.TileUri(c.Tile), c.Uri);
    EXPECT_EQ(slashed.TileUri(c.Tile), c.Uri);
  }
}

class UsgsFetchTest : public ::testing::Test {
 protected:
  // Blocks until the fetch has ended; a failed fetch throws here, on the test's own thread.
  std::optional<TileBytes> Fetch(TileCoord tile, base::CancellationToken cancellation = {}) {
    return source_.FetchAsync(tile, cancellation).Result();
  }

  FakeTileServer server_;
  // Has to stay below server_: members are initialised in order of declaration, and this one asks
  // the server for its endpoints.
  UsgsImageryTileSource source_{Http(), server_.ExportEndpoint(), server_.CacheEndpoint()};
};

TEST_F(UsgsFetchTest, AnswersMeaningNoTileAndErrors) {
  const std::string png = tests::PngTile(0xFF336699);
  server_.SetPainter([&](const FakeTileServer::Ask&) { return png; });
  EXPECT_EQ(Fetch({3, 5, 2}), tests::AsBytes(png));

  // These three mean that there is no tile here and give nullopt. A server error throws instead,
  // so a passing fault is not mistaken for a missing tile.
  for (Answer answer : {Answer::NoContent, Answer::NotFound, Answer::EmptyBody}) {
    server_.SetAnswer(answer);
    EXPECT_EQ(Fetch({3, 5, 2}), std::nullopt);
  }
  server_.SetAnswer(Answer::ServerError);
  EXPECT_THROW(Fetch({3, 5, 2}), base::http::HttpRequestException);

  server_.SetAnswer(Answer::HtmlPage);
  try {
    Fetch({17, 36000, 54000});
    FAIL();
  } catch (const base::Exception& e) {
    const std::string prefix = "USGS answered tile 17/36000/54000 with text/html, not an image: ";
    ASSERT_EQ(e.Message().substr(0, prefix.size()), prefix);
    // However long the page is, just 200 characters of it are quoted.
    EXPECT_EQ(e.Message().size(), prefix.size() + 200);
  }
}

TEST_F(UsgsFetchTest, ContentTypesThatPass) {
  const std::string jpeg = tests::JpegTile(0x336699);
  server_.SetPainter([&](const FakeTileServer::Ask&) { return jpeg; });
  // Case and parameters of the type must not matter, and an empty type is let through.
  for (const char* type : {"IMAGE/JPEG", "", "image/jpeg; charset=binary"}) {
    server_.SetContentType(type);
    EXPECT_EQ(Fetch({5, 1, 1}), tests::AsBytes(jpeg)) << type;
  }
}

TEST_F(UsgsFetchTest, FalseColouredExportsAreAskedAgain) {
  // A share above 0.1 leads to another request, up to three in all. With 0.5, 0.3, 0.05 the first
  // two are too red and the third is taken; with 0.5, 0.6, 0.7 none is good enough, so the first
  // comes back after all three.
  struct Case {
    std::vector<double> Shares;  // per attempt
    int Requests;
    int KeptAttempt;
  } cases[] = {
      {{0.1, 0.0, 0.0}, 1, 0},   // 0.1 exactly is good enough
      {{0.5, 0.3, 0.05}, 3, 2},  // still above 0.1 after the first retry
      {{0.5, 0.05, 0.0}, 2, 1},
      {{0.5, 0.6, 0.7}, 3, 0},  // the least coloured answer is kept
  };
  for (const Case& c : cases) {
    std::vector<std::string> tiles;
    for (double share : c.Shares) tiles.push_back(tests::FalseColourTile(share));
    // A fourth attempt would throw from at() instead of reading past the vector.
    server_.SetPainter([&](const FakeTileServer::Ask& ask) { return tiles.at(ask.Attempt); });
    // The count runs on across the cases, so each one compares a difference.
    const int before = server_.TileRequests();
    EXPECT_EQ(Fetch({18, 70000, 100000}), tests::AsBytes(tiles[c.KeptAttempt]));
    EXPECT_EQ(server_.TileRequests() - before, c.Requests);
  }
  // Cached tiles are never asked again, whatever their colour.
  const std::string red = tests::FalseColourTile(1);
  server_.SetPainter([&](const FakeTileServer::Ask&) { return red; });
  const int before = server_.TileRequests();
  Fetch({16, 1, 1});
  EXPECT_EQ(server_.TileRequests() - before, 1);
}

TEST_F(UsgsFetchTest, CancellationEndsAFetch) {
  server_.SetDelay(std::chrono::milliseconds(500));
  base::CancellationTokenSource cts;
  auto fetching = source_.FetchAsync({3, 1, 1}, cts.Token());
  // Gives the request time to set off, while the delay of 500 ms keeps the answer away until after
  // the cancel.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  cts.Cancel();
  fetching.Wait();
  EXPECT_TRUE(fetching.IsCanceled());
}

TEST(UsgsImageryTileSource, AnAnswerPastATilesSizeStopsWithASentence) {
  // An answer half as large again as a tile may be, sent in pieces, and one that never ends: the fetch
  // leaves near the limit and fails saying which server answered too much and what was allowed.
  constexpr std::size_t limit = UsgsImageryTileSource::MaxTileSize;
  for (bool endless : {false, true}) {
    // Lives outside the server's block, because the reply callback keeps adding to it until the
    // server is destroyed.
    std::atomic<std::size_t> sent = 0;
    {
      test_support::FakeServer server;
      server.OnPrefix("GET", "/tile/", [&sent, endless](const test_support::RecordedRequest&) {
        test_support::Reply reply;
        reply.ContentType = "image/png";
        reply.Pieces = [&sent, endless](std::string& piece) {
          // Returning false ends the reply. The endless one never does, so it stops only when the
          // client leaves.
          if (!endless && sent.load() >= limit + limit / 2) return false;
          piece.assign(64 * 1024, '\0');
          sent += piece.size();
          return true;
        };
        return reply;
      });
      UsgsImageryTileSource source(Http(), server.BaseAddress() + "img", server.BaseAddress() + "tile");
      try {
        source.FetchAsync({3, 1, 1}, {}).Result();
        // Unlike FAIL, this does not return from the test, so the endless round still runs after a
        // failure in the first.
        ADD_FAILURE() << "an answer past the limit was taken as a tile";
      } catch (const base::http::HttpRequestException& refused) {
        EXPECT_EQ(refused.RequestError(), base::http::HttpRequestError::ContentTooLarge);
        EXPECT_EQ(std::string(refused.what()), "127.0.0.1:" + std::to_string(server.Port()) +
                                                   " answered with more than 4 MB, the most this request "
                                                   "reads; the transfer was stopped.");
      }
    }
    // The server has stopped (its destructor waits for it), so it saw the fetch leave.
    if (endless) {
      // What was sent runs ahead of what was read by whatever the socket buffers hold, hence a
      // bound well above the limit itself.
      EXPECT_LT(sent.load(), 16 * limit);
    }
  }
}

TEST(UsgsImageryTileSource, FalseColourShare) {
  EXPECT_DOUBLE_EQ(UsgsImageryTileSourceTestAccess::FalseColourShare(tests::FalseColourTile(0.5)), 0.5);
  // Red without alpha must not count, and the opaque cross is grey. Bytes that cannot be decoded
  // give 0 too, not an exception.
  EXPECT_EQ(UsgsImageryTileSourceTestAccess::FalseColourShare(tests::PngTile(0x00FF0000)), 0);  // transparent
  EXPECT_EQ(UsgsImageryTileSourceTestAccess::FalseColourShare("not an image"), 0);
}

TEST(NullTileSource, HasNothing) {
  auto fetching = NullTileSource::Instance()->FetchAsync({5, 1, 1}, {});
  // The result is there as soon as the call returns, so Result has nothing to wait for.
  ASSERT_TRUE(fetching.IsCompleted());
  EXPECT_EQ(fetching.Result(), std::nullopt);
  EXPECT_EQ(NullTileSource::Instance()->Id(), "none");
  EXPECT_EQ(NullTileSource::Instance()->MaxConcurrentFetches(), 6);
}

}  // namespace
}  // namespace tirsane::maps
