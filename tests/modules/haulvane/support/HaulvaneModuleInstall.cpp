/*
 * Puts the module's scripted answers on one install and supplies the map with painted tiles from a
 * local server. The four scripting calls run in turn on the same install. HaulvaneAerials sets its
 * painter before it builds the tile source over the server's two endpoints and its own cache
 * folder, and lets go of that source before the folder is deleted.
 */
#include "modules/haulvane/support/HaulvaneModuleInstall.h"

#include <unistd.h>
#include <atomic>
#include <memory>
#include <string>

#include "base/http/HttpClient.h"
#include "modules/haulvane/support/HaulvaneCommercialInstall.h"
#include "modules/haulvane/support/HaulvaneInstall.h"
#include "modules/haulvane/support/HaulvaneMapInstall.h"
#include "modules/haulvane/support/HaulvaneNetworkInstall.h"
#include "tirsane/gfx/Surface.h"

namespace haulvane_test {

namespace {

std::string AerialTile(int z, int x, int y) {
  auto tile = tirsane::gfx::Surface::Create(256, 256);
  auto& canvas = tile->Canvas();
  // The remainder picks one of five greens from 72 to 112, so side-by-side tiles differ: x 3, y 2,
  // z 10 gives 57, remainder 2, shade 92.
  const auto shade = static_cast<std::uint8_t>(72 + ((x * 7 + y * 13 + z) % 5) * 10);
  canvas.Clear(tirsane::gfx::Color::FromArgb(255, 52, shade, 48));
  const auto road = tirsane::gfx::FillPaint(tirsane::gfx::Color::FromArgb(255, 150, 148, 138));
  canvas.DrawRect(tirsane::gfx::Rect::FromXYWH(0, 118, 256, 12), road);
  canvas.DrawRect(tirsane::gfx::Rect::FromXYWH(70, 0, 8, 256), road);
  const auto bytes = tile->EncodePng();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void ScriptHaulvaneModule(test_support::ScriptedInstall& install) {
  ScriptHaulvane(install);
  ScriptHaulvaneCommercial(install);
  ScriptHaulvaneNetwork(install);
  ScriptHaulvaneMap(install);
}

HaulvaneAerials::HaulvaneAerials() {
  static std::atomic<int> made{0};
  // The process id separates parallel test runs and the counter separates objects within one run.
  cache_ = std::filesystem::temp_directory_path() /
           ("haulvane-aerials-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(cache_);
  server_.SetPainter(
      [](const test_support::FakeTileServer::Ask& ask) { return AerialTile(ask.Z, ask.X, ask.Y); });
  tiles_ =
      modules::haulvane::HaulvaneMapTiles::Usgs(std::make_shared<base::http::HttpClient>(), cache_.string(),
                                                server_.ExportEndpoint(), server_.CacheEndpoint());
}

HaulvaneAerials::~HaulvaneAerials() {
  tiles_ = {};
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(cache_, ignored);
}

}  // namespace haulvane_test
