/*
 * Checks what RelayTileStore sends and how it reads replies, using a real relay client over HTTP
 * against a fake install. The install answers by method and key and records each call, so a test
 * can look at both the returned bytes and the JSON that was sent.
 */
#include "host/tiles/RelayTileStore.h"

#include <gtest/gtest.h>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayException.h"
#include "support/FakeInstall.h"

namespace host {
namespace {

using test_support::FakeInstall;
using test_support::Reply;
using tirsane::maps::TileBytes;

// The order of the members matters: the relay needs the address of the install, and the store
// needs the relay.
struct Install {
  FakeInstall install;
  std::shared_ptr<application::RelayClient> relay;
  RelayTileStore store;

  Install() : relay(MakeRelay(install)), store(relay) {}

  static std::shared_ptr<application::RelayClient> MakeRelay(FakeInstall& install) {
    auto http = std::make_shared<base::http::HttpClient>();
    http->SetBaseAddress(install.DataAddress());
    return std::make_shared<application::RelayClient>(
        std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod");
  }
};

TEST(RelayTileStore, ReadsAndWritesTilesAsBase64) {
  Install i;
  i.install.OnCall("quarnix", "ITileStore", "GetAsync", [](const base::JsonValue& call) {
    const std::string key = std::string(call.Find("args")->Find("key")->GetString());
    // "AP+A" holds the sextets 0, 15, 62 and 0, which are the bytes 00 FF 80.
    if (key == "usgs-aerials-2/1/0/0") return Reply{200, R"({"value":"AP+A"})"};
    if (key == "empty") return Reply{200, R"({"value":""})"};
    if (key == "null") return Reply{200, R"({"value":null})"};
    // An absent tile is a reply with no value at all, and it reads the same as a null value.
    return Reply{200, "{}"};
  });
  i.install.OnCall("quarnix", "ITileStore", "PutAsync", Reply{200, "{}"});

  EXPECT_EQ(i.store.GetAsync("usgs-aerials-2/1/0/0", {}).Result(), (TileBytes{0x00, 0xFF, 0x80}));
  EXPECT_EQ(i.store.GetAsync("empty", {}).Result(), TileBytes{});  // an empty tile is still an answer
  EXPECT_EQ(i.store.GetAsync("null", {}).Result(), std::nullopt);
  EXPECT_EQ(i.store.GetAsync("absent", {}).Result(), std::nullopt);
  i.store.PutAsync("usgs-aerials-2/2/1/1", TileBytes{0xFB, 0xFF}, {}).GetResult();

  std::vector<base::JsonValue> calls = i.install.Calls();
  // Four reads and one write, in the order made, so the put is calls[4].
  ASSERT_EQ(calls.size(), 5u);
  const base::JsonValue& get = calls[0];
  EXPECT_EQ(get.Find("module")->GetString(), "quarnix");
  EXPECT_EQ(get.Find("port")->GetString(), "ITileStore");
  EXPECT_EQ(get.Find("method")->GetString(), "GetAsync");
  EXPECT_FALSE(get.Find("contract"));
  const base::JsonValue& put = calls[4];
  EXPECT_EQ(put.Find("method")->GetString(), "PutAsync");
  EXPECT_EQ(put.Find("args")->Find("key")->GetString(), "usgs-aerials-2/2/1/1");
  // FB FF gives the sextets 62, 63 and 60 plus padding: the standard alphabet with + and /, not
  // the URL one.
  EXPECT_EQ(put.Find("args")->Find("bytes")->GetString(), "+/8=");
  EXPECT_FALSE(put.Find("contract"));
}

TEST(RelayTileStore, FaultsAreRelayExceptions) {
  Install i;
  i.install.OnCall(
      "quarnix", "ITileStore", "GetAsync",
      Reply{200, R"({"fault":{"code":"refused","type":"Quarnix.Tiles.Full","message":"No room."}})"});
  try {
    i.store.GetAsync("k", {}).Result();
    FAIL();
  } catch (const application::RelayException& e) {
    // The type named in the fault does not become the exception's type name. Another kind of
    // exception would escape this catch and fail the test.
    EXPECT_EQ(e.TypeName(), "RelayException");
  }
}

}  // namespace
}  // namespace host
