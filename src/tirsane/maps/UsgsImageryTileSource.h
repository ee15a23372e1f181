#pragma once

#include <memory>
#include <string>

#include "base/http/HttpClient.h"
#include "tirsane/maps/ITileSource.h"

namespace tirsane::maps {

// Aerial photographs from the USGS imagery services: pre-rendered tiles from a tiled map service up to
// zoom 16, and above it exactly the tile's square rendered by an image service's "exportImage". Both
// base addresses are the host's configuration. Shares only its HTTP client, which must allow
// concurrent requests; never disposes it.
class UsgsImageryTileSource final : public ITileSource {
 public:
  // `endpoint` is the image service, `cacheEndpoint` the tiled map service; a "/" is appended to
  // either when missing.
  UsgsImageryTileSource(std::shared_ptr<base::http::HttpClient> http, std::string endpoint,
                        std::string cacheEndpoint);

  std::string Id() const override { return "usgs-aerials-2"; }
  std::optional<std::string> Attribution() const override { return "USGS National Map · NAIP"; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 12; }
  // The most one tile's answer may hold: a 256-pixel tile is some tens of KB, and anything past this
  // is not a tile.
  static constexpr std::size_t MaxTileSize = std::size_t{4} << 20;

  std::string TileUri(const TileCoord& tile) const;
  // Export answers above zoom 16 are sometimes false-coloured: up to two more attempts are asked for and
  // the least coloured answer is kept.
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile,
                                                  base::CancellationToken cancellation) override;

 private:
  friend class UsgsImageryTileSourceTestAccess;

  base::Task<std::optional<TileBytes>> FetchOnceAsync(std::string uri, TileCoord tile,
                                                      base::CancellationToken cancellation);
  // The share of sampled opaque pixels whose red stands out over green and blue; 0 when the bytes do
  // not decode.
  static double FalseColourShare(const TileBytes& bytes);

  std::shared_ptr<base::http::HttpClient> http_;
  std::string endpoint_;
  std::string cacheEndpoint_;
};

}  // namespace tirsane::maps
