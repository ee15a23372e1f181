/*
 * Fetches aerial tiles over HTTP from one of two services, chosen by zoom. FetchAsync gets the
 * address from TileUri and has FetchOnceAsync send it and check the answer; above zoom 16 it also
 * decodes the bytes to measure their false colour and asks again when the share is too high. A
 * tile the service does not have comes back as nullopt, whereas other failed statuses and declared
 * types that are not images throw. The fetching methods only read the fields set by the
 * constructor, so overlapping fetches change nothing they share here.
 */
#include "tirsane/maps/UsgsImageryTileSource.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Utf16.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {
namespace {

// Half of WebMercator::EquatorMetres: how far the west and north edges of the world square lie
// from the projection's origin.
constexpr double OriginOffset = 20037508.342789244;
constexpr double FalseColourTolerance = 0.1;

std::string WithSlash(std::string address, const char* name) {
  // The blank check comes first, so that back() below has a character to read.
  if (address.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
    throw base::ArgumentException("The imagery service address must not be empty.", name);
  if (address.back() != '/') address += '/';
  return address;
}

// The media type of a Content-Type value: what precedes any parameters, without blanks.
std::string MediaType(const std::string& contentType) {
  std::string type = contentType.substr(0, contentType.find(';'));
  const auto first = type.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return type.substr(first, type.find_last_not_of(" \t") - first + 1);
}

bool StartsWithImage(const std::string& mediaType) {
  constexpr std::string_view prefix = "image/";
  if (mediaType.size() < prefix.size()) return false;
  // Case is ignored, so "Image/PNG" passes. The cast keeps std::tolower defined for bytes above
  // 127.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(mediaType[i])) != prefix[i]) return false;
  return true;
}

// The first 200 bytes of a page as text; bytes that are not UTF-8 show as U+FFFD.
std::string PageStart(const std::string& body) {
  // The cut counts bytes and may fall inside a character, whose leftover bytes are then not valid
  // UTF-8.
  std::string_view start = std::string_view(body).substr(0, 200);
  std::string text;
  size_t offset = 0;
  while (offset < start.size()) {
    const char32_t codePoint = base::DecodeUtf8(start, offset);
    base::AppendUtf8(text, codePoint);
  }
  return text;
}

}  // namespace

UsgsImageryTileSource::UsgsImageryTileSource(std::shared_ptr<base::http::HttpClient> http,
                                             std::string endpoint, std::string cacheEndpoint)
    : http_(std::move(http)) {
  if (!http_) throw base::ArgumentNullException("http");
  endpoint_ = WithSlash(std::move(endpoint), "endpoint");
  cacheEndpoint_ = WithSlash(std::move(cacheEndpoint), "cacheEndpoint");
}

std::string UsgsImageryTileSource::TileUri(const TileCoord& tile) const {
  // The tiled service's path puts the row before the column: zoom, y, x.
  if (tile.Z <= 16)
    return cacheEndpoint_ + std::to_string(tile.Z) + "/" + std::to_string(tile.Y) + "/" +
           std::to_string(tile.X);
  // At zoom 17 the world is 131072 tiles across, so a side is about 305.748 metres. Rows count
  // from the north, hence y is subtracted from the offset while x is added to its negative.
  const double side = WebMercator::EquatorMetres / std::exp2(tile.Z);
  const double west = tile.X * side - OriginOffset;
  const double north = OriginOffset - tile.Y * side;
  const double south = north - side, east = west + side;
  return endpoint_ + "exportImage?bbox=" + base::Format(west, "F3") + "," + base::Format(south, "F3") + "," +
         base::Format(east, "F3") + "," + base::Format(north, "F3") +
         "&bboxSR=3857&imageSR=3857&size=256,256&format=jpgpng&f=image";
}

base::Task<std::optional<TileBytes>> UsgsImageryTileSource::FetchAsync(TileCoord tile,
                                                                       base::CancellationToken cancellation) {
  const std::string uri = TileUri(tile);
  auto first = FetchOnceAsync(uri, tile, cancellation);
  std::optional<TileBytes> kept = co_await first.ConfigureAwait(false);
  if (!kept || tile.Z <= 16) co_return kept;
  double best = FalseColourShare(*kept);
  // Stops as soon as the best share is within tolerance: shares of 0.4 and then 0.05 end after two
  // requests, while 0.4, 0.6 and 0.2 use all three and keep the last.
  for (int attempt = 1; attempt <= 2 && best > FalseColourTolerance; ++attempt) {
    // The extra parameter gives each retry an address of its own, so a cache keyed by address
    // would not repeat the earlier answer.
    auto again = FetchOnceAsync(uri + "&attempt=" + std::to_string(attempt), tile, cancellation);
    std::optional<TileBytes> answer = co_await again.ConfigureAwait(false);
    // A retry without a tile does not replace the answer already held.
    if (!answer) continue;
    const double share = FalseColourShare(*answer);
    if (share < best) {
      best = share;
      kept = std::move(answer);
    }
  }
  co_return kept;
}

base::Task<std::optional<TileBytes>> UsgsImageryTileSource::FetchOnceAsync(
    std::string uri, TileCoord tile, base::CancellationToken cancellation) {
  base::http::HttpRequestMessage request;
  request.RequestUri = std::move(uri);
  request.MaxResponseContentSize = MaxTileSize;
  auto sending = http_->SendAsync(std::move(request), cancellation);
  base::http::HttpResponseMessage response = co_await sending.ConfigureAwait(false);
  // Tested before the success check, which would let 204 through and make 404 an error.
  if (response.StatusCode == 204 || response.StatusCode == 404) co_return std::nullopt;
  if (!response.IsSuccessStatusCode())
    throw base::http::HttpRequestException(
        "Response status code does not indicate success: " + std::to_string(response.StatusCode) +
        (response.ReasonPhrase.empty() ? "" : " (" + response.ReasonPhrase + ")") + ".");
  if (response.Content.empty()) co_return std::nullopt;
  if (auto contentType = response.Header("Content-Type")) {
    const std::string mediaType = MediaType(*contentType);
    // A blank type declares nothing, like a missing one.
    if (!mediaType.empty() && !StartsWithImage(mediaType))
      throw base::http::HttpRequestException("USGS answered tile " + tile.ToString() + " with " + mediaType +
                                             ", not an image: " + PageStart(response.Content));
  }
  co_return TileBytes(response.Content.begin(), response.Content.end());
}

double UsgsImageryTileSource::FalseColourShare(const TileBytes& bytes) {
  std::shared_ptr<const gfx::Image> image;
  try {
    image = gfx::Image::FromEncodedFitting(bytes, MaxTileSide, MaxTileSide);
  } catch (const base::IOException&) {
    // Over the pixel bound: the layer's decode of the same bytes fails the tile with the sentence.
  }
  if (!image) return 0;
  const int width = image->Width(), height = image->Height();
  const std::vector<uint32_t> pixels = image->ReadPixels();
  int counted = 0, coloured = 0;
  // Samples every fourth pixel of every fourth row: 64 × 64 = 4096 samples for a tile of 256
  // pixels a side.
  for (int y = 0; y < height; y += 4) {
    for (int x = 0; x < width; x += 4) {
      const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
      // Alpha is the top byte. Fully transparent samples enter neither count, so a partly empty
      // tile is judged by what it shows.
      if ((pixel >> 24) == 0) continue;
      ++counted;
      const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
      // Both gaps must exceed 60: (200, 120, 110) counts with gaps of 80 and 90, but (200, 180,
      // 90) does not, its green being only 20 below red.
      if (red - green > 60 && red - blue > 60) ++coloured;
    }
  }
  return counted == 0 ? 0 : static_cast<double>(coloured) / counted;
}

}  // namespace tirsane::maps
