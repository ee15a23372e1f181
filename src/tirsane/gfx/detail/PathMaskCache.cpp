#include "tirsane/gfx/detail/PathMaskCache.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirsane::gfx::detail {
namespace {

// Thousands of cards and ports, or a few hundred long connections at two zoom levels.
constexpr std::size_t kPathMaskBudgetBytes = 32u << 20;
// Empty pixels inside a run cost less to blend than starting a new run.
constexpr int kSpanGap = 8;

std::size_t PathMaskBytes(const PathMaskCache::Mask& mask) {
  return mask.Spans.size() * sizeof(PathMaskCache::Mask::Span) + mask.Coverage.size() + sizeof mask;
}

// Fully covered stretches at least this long become spans of their own, filled without coverage.
constexpr int kSolidRun = 16;

// Each channel times a / 255, rounded, two channels at a time: the drawing library's own arithmetic.
inline std::uint32_t SpanMulPixel(std::uint32_t x, std::uint32_t a) {
  std::uint32_t rb = (x & 0xff00ff) * a + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  std::uint32_t ag = ((x >> 8) & 0xff00ff) * a + 0x800080;
  ag = ((ag + ((ag >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  return rb | (ag << 8);
}

// Each channel's sum, saturated at 255.
inline std::uint32_t SpanAddSaturated(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0xff00ff) + (y & 0xff00ff);
  rb = (rb | (0x10000100 - ((rb >> 8) & 0xff00ff))) & 0xff00ff;
  std::uint32_t ag = ((x >> 8) & 0xff00ff) + ((y >> 8) & 0xff00ff);
  ag = (ag | (0x10000100 - ((ag >> 8) & 0xff00ff))) & 0xff00ff;
  return rb | (ag << 8);
}

// OVER of a premultiplied source pixel.
inline std::uint32_t SpanOver(std::uint32_t source, std::uint32_t destination) {
  return SpanAddSaturated(source, SpanMulPixel(destination, 0xff - (source >> 24)));
}

// Each channel times a / 255 the way the drawing library's in-place fill rounds it (by 0x7f, not 0x80).
inline std::uint32_t LerpMulPixel(std::uint32_t x, std::uint32_t a) {
  std::uint32_t rb = (x & 0xff00ff) * a + 0x7f007f;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  std::uint32_t ag = ((x >> 8) & 0xff00ff) * a + 0x7f007f;
  ag = ((ag + ((ag >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  return rb | (ag << 8);
}

// An opaque colour is not blended but interpolated: the drawing library fills a path in an opaque colour
// with colour·a + pixel·(255 − a) per channel, each product rounded by itself.
inline std::uint32_t SpanLerp(std::uint32_t color, std::uint32_t a, std::uint32_t destination) {
  return SpanAddSaturated(LerpMulPixel(color, a), LerpMulPixel(destination, 0xff - a));
}

#if defined(__SSE2__)
// x·a / 255 rounded in each 16-bit lane, the same arithmetic as SpanMulPixel.
inline __m128i SpanMulLanes(__m128i x, __m128i a) {
  const __m128i t = _mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(0x101));
}

// Four pixels' coverage, each repeated over its pixel's four channel lanes: the first two pixels in
// `low`, the last two in `high`, as the pixels unpack.
inline void SpanCoverageLanes(const std::uint8_t* coverage, __m128i& low, __m128i& high) {
  std::uint32_t four;
  std::memcpy(&four, coverage, sizeof four);
  const __m128i lanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), _mm_setzero_si128());
  const __m128i pairs = _mm_unpacklo_epi16(lanes, lanes);
  low = _mm_unpacklo_epi32(pairs, pairs);
  high = _mm_unpackhi_epi32(pairs, pairs);
}

// OVER of the colour (unpacked to 16-bit lanes, twice) through four coverage values onto four pixels:
// a zero coverage leaves a pixel as it is, a full one over an opaque colour gives the colour.
inline void SpanBlendFour(std::uint32_t* pixels, const std::uint8_t* coverage, __m128i colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(0xff);
  const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  __m128i halves[2] = {_mm_unpacklo_epi8(destination, zero), _mm_unpackhi_epi8(destination, zero)};
  __m128i cover[2];
  SpanCoverageLanes(coverage, cover[0], cover[1]);
  for (int half = 0; half < 2; ++half) {
    const __m128i source = SpanMulLanes(colour, cover[half]);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
    halves[half] = _mm_adds_epu8(source, SpanMulLanes(halves[half], _mm_sub_epi16(full, alpha)));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(halves[0], halves[1]));
}

// x·a / 255 in each 16-bit lane, rounded as LerpMulPixel.
inline __m128i LerpMulLanes(__m128i x, __m128i a) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x7f));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// SpanLerp of the opaque colour (unpacked to 16-bit lanes, twice) over four pixels.
inline void SpanLerpFour(std::uint32_t* pixels, const std::uint8_t* coverage, __m128i colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(0xff);
  const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  __m128i halves[2] = {_mm_unpacklo_epi8(destination, zero), _mm_unpackhi_epi8(destination, zero)};
  __m128i cover[2];
  SpanCoverageLanes(coverage, cover[0], cover[1]);
  for (int half = 0; half < 2; ++half) {
    halves[half] = _mm_adds_epu16(LerpMulLanes(colour, cover[half]),
                                  LerpMulLanes(halves[half], _mm_sub_epi16(full, cover[half])));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(halves[0], halves[1]));
}
#endif

// Rows are scanned eight pixels at a time: a card's mask is mostly long stretches of nothing and of
// full coverage.
inline std::uint64_t EightAt(const std::uint8_t* bytes) {
  std::uint64_t eight;
  std::memcpy(&eight, bytes, sizeof eight);
  return eight;
}

inline bool NoZeroByte(std::uint64_t eight) {
  return ((eight - 0x0101010101010101ull) & ~eight & 0x8080808080808080ull) == 0;
}

// Splits one covered run of a row into spans, fully covered stretches apart.
void AddCoverageRun(PathMaskCache::Mask& mask, int y, int x, const std::uint8_t* run, int length) {
  auto push = [&](int from, int to, bool solid) {
    if (from >= to) return;
    PathMaskCache::Mask::Span span{y, x + from, to - from, static_cast<std::uint32_t>(mask.Coverage.size()),
                                   solid};
    if (!solid) mask.Coverage.insert(mask.Coverage.end(), run + from, run + to);
    mask.Spans.push_back(span);
  };
  int start = 0;
  for (int i = 0; i < length;) {
    if (i + 8 <= length && NoZeroByte(~EightAt(run + i))) {
      i += 8;
      continue;
    }
    if (run[i] != 0xff) {
      ++i;
      continue;
    }
    int end = i;
    while (end + 8 <= length && EightAt(run + end) == ~std::uint64_t{0}) end += 8;
    while (end < length && run[end] == 0xff) ++end;
    if (end - i >= kSolidRun) {
      push(start, i, false);
      push(i, end, true);
      start = end;
    }
    i = end;
  }
  push(start, length, false);
}

}  // namespace

std::shared_ptr<const PathMaskCache::Mask> PathMaskCache::Mask::FromA8(cairo_surface_t* surface, int left,
                                                                       int top) {
  auto mask = std::make_shared<Mask>();
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);
  mask->Left = left + width;
  mask->Top = top + height;
  mask->Right = left;
  mask->Bottom = top;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    int x = 0;
    while (x < width) {
      while (x + 8 <= width && EightAt(row + x) == 0) x += 8;
      while (x < width && row[x] == 0) ++x;
      if (x == width) break;
      int end = x + 1, last = x;
      while (end < width && end - last <= kSpanGap) {
        // Eight covered pixels in a row leave the last of them as the run's last.
        if (end + 8 <= width && NoZeroByte(EightAt(row + end))) {
          last = end + 7;
          end += 8;
          continue;
        }
        if (row[end] != 0) last = end;
        ++end;
      }
      AddCoverageRun(*mask, top + y, left + x, row + x, last + 1 - x);
      mask->Left = std::min(mask->Left, left + x);
      mask->Right = std::max(mask->Right, left + last + 1);
      mask->Top = std::min(mask->Top, top + y);
      mask->Bottom = std::max(mask->Bottom, top + y + 1);
      x = last + 1;
    }
  }
  return mask;
}

PathMaskCache& PathMaskCache::Shared() {
  static auto* instance = new PathMaskCache();
  return *instance;
}

std::size_t PathMaskCache::Hash::operator()(const Key& key) const {
  std::size_t hash = 1469598103934665603ull;
  for (std::int32_t word : key) hash = (hash ^ static_cast<std::uint32_t>(word)) * 1099511628211ull;
  return hash;
}

PathMaskCache::Sighting PathMaskCache::Find(const Key& key) {
  std::lock_guard lock(mutex_);
  auto found = index_.find(key);
  if (found == index_.end()) {
    const std::size_t bytes = key.size() * sizeof(std::int32_t) + sizeof(Entry);
    lru_.push_front({key, nullptr, bytes});
    index_.emplace(key, lru_.begin());
    bytes_ += bytes;
    EvictLocked();
    return {};
  }
  lru_.splice(lru_.begin(), lru_, found->second);
  return {found->second->Kept, true};
}

void PathMaskCache::Keep(const Key& key, std::shared_ptr<const Mask> mask) {
  if (!mask) return;
  const std::size_t bytes = PathMaskBytes(*mask);
  std::lock_guard lock(mutex_);
  // Two threads may build the same mask once each: the second is dropped. A key evicted meanwhile is
  // not kept either.
  auto found = index_.find(key);
  if (found == index_.end() || found->second->Kept || bytes > kPathMaskBudgetBytes) return;
  found->second->Kept = std::move(mask);
  found->second->Bytes += bytes;
  bytes_ += bytes;
  EvictLocked();
}

void PathMaskCache::EvictLocked() {
  while (bytes_ > kPathMaskBudgetBytes && lru_.size() > 1) {
    Entry& last = lru_.back();
    bytes_ -= last.Bytes;
    index_.erase(last.EntryKey);
    lru_.pop_back();
  }
}

void PathMaskCache::Blend(const Target& target, const Mask& mask, int x, int y, std::uint32_t color,
                          const std::vector<std::array<int, 4>>& clip) {
  const std::uint32_t alpha = color >> 24;
#if defined(__SSE2__)
  const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
#endif
  for (const auto& box : clip) {
    const int left = std::max({box[0], 0, x + mask.Left});
    const int top = std::max({box[1], 0, y + mask.Top});
    const int right = std::min({box[2], target.Width, x + mask.Right});
    const int bottom = std::min({box[3], target.Height, y + mask.Bottom});
    if (left >= right || top >= bottom) continue;
    const std::size_t count = mask.Spans.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Mask::Span& span = mask.Spans[i];
      // The next span is most often on the next row: its pixels are fetched while these blend.
      if (i + 2 < count) {
        const Mask::Span& ahead = mask.Spans[i + 2];
        const int aheadRow = std::clamp(y + ahead.Y, 0, target.Height - 1);
        const int aheadX = std::clamp(x + ahead.X, 0, target.Width - 1);
        __builtin_prefetch(target.Data + static_cast<std::ptrdiff_t>(aheadRow) * target.Stride + 4 * aheadX,
                           1);
      }
      const int row = y + span.Y;
      if (row < top || row >= bottom) continue;
      const int from = std::max(left, x + span.X);
      const int to = std::min(right, x + span.X + span.Length);
      if (from >= to) continue;
      auto* pixels =
          reinterpret_cast<std::uint32_t*>(target.Data + static_cast<std::ptrdiff_t>(row) * target.Stride);
      if (span.Solid) {
        if (alpha == 0xff) {
          int px = from;
#if defined(__SSE2__)
          // Four pixels a store: the inside of every card is written this way.
          const __m128i four = _mm_set1_epi32(static_cast<int>(color));
          for (; px + 4 <= to; px += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + px), four);
#endif
          std::fill(pixels + px, pixels + to, color);
        } else {
          for (int px = from; px < to; ++px) pixels[px] = SpanOver(color, pixels[px]);
        }
        continue;
      }
      const std::uint8_t* coverage = mask.Coverage.data() + span.Offset + (from - x - span.X);
      int px = from;
      if (alpha == 0xff) {
#if defined(__SSE2__)
        for (; px + 4 <= to; px += 4, coverage += 4) {
          std::uint32_t four;
          std::memcpy(&four, coverage, sizeof four);
          if (four != 0) SpanLerpFour(pixels + px, coverage, colour);
        }
#endif
        for (; px < to; ++px) {
          const std::uint32_t m = *coverage++;
          if (m == 0) continue;
          pixels[px] = m == 0xff ? color : SpanLerp(color, m, pixels[px]);
        }
        continue;
      }
#if defined(__SSE2__)
      for (; px + 4 <= to; px += 4, coverage += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage, sizeof four);
        if (four != 0) SpanBlendFour(pixels + px, coverage, colour);
      }
#endif
      for (; px < to; ++px) {
        const std::uint32_t m = *coverage++;
        if (m == 0) continue;
        pixels[px] = SpanOver(SpanMulPixel(color, m), pixels[px]);
      }
    }
  }
}

void PathMaskCache::BlendSolid(std::uint32_t* pixels, int count, std::uint32_t color) {
  int i = 0;
#if defined(__SSE2__)
  // Four at a time with SpanOver's own rounding: a dialog's scrim covers the whole window every frame.
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = _mm_set1_epi32(static_cast<int>(color));
  const __m128i rest = _mm_set1_epi16(static_cast<short>(0xff - (color >> 24)));
  for (; i + 4 <= count; i += 4) {
    const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i low = SpanMulLanes(_mm_unpacklo_epi8(destination, zero), rest);
    const __m128i high = SpanMulLanes(_mm_unpackhi_epi8(destination, zero), rest);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                     _mm_adds_epu8(source, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < count; ++i) pixels[i] = SpanOver(color, pixels[i]);
}

void PathMaskCache::BlendOver(const Target& target, const std::uint8_t* coverage, int stride, int width,
                              int height, int x, int y, std::uint32_t color,
                              const std::vector<std::array<int, 4>>& clip) {
  const std::uint32_t alpha = color >> 24;
#if defined(__SSE2__)
  const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
#endif
  for (const auto& box : clip) {
    const int left = std::max({box[0], 0, x}), top = std::max({box[1], 0, y});
    const int right = std::min({box[2], target.Width, x + width});
    const int bottom = std::min({box[3], target.Height, y + height});
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t* m = coverage + static_cast<std::ptrdiff_t>(row - y) * stride + (left - x);
      auto* pixels =
          reinterpret_cast<std::uint32_t*>(target.Data + static_cast<std::ptrdiff_t>(row) * target.Stride);
      int px = left;
#if defined(__SSE2__)
      // Eight at a time: the gaps between and inside glyphs are skipped as fast as they are read.
      for (; px + 8 <= right; px += 8, m += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, m, sizeof eight);
        if (eight == 0) continue;
        if (eight == ~std::uint64_t{0} && alpha == 0xff) {
          const __m128i solid = _mm_set1_epi32(static_cast<int>(color));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + px), solid);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + px + 4), solid);
          continue;
        }
        if (static_cast<std::uint32_t>(eight) != 0) SpanBlendFour(pixels + px, m, colour);
        if ((eight >> 32) != 0) SpanBlendFour(pixels + px + 4, m + 4, colour);
      }
      for (; px + 4 <= right; px += 4, m += 4) {
        std::uint32_t four;
        std::memcpy(&four, m, sizeof four);
        if (four != 0) SpanBlendFour(pixels + px, m, colour);
      }
#endif
      for (; px < right; ++px, ++m) {
        if (*m == 0) continue;
        pixels[px] = *m == 0xff && alpha == 0xff ? color : SpanOver(SpanMulPixel(color, *m), pixels[px]);
      }
    }
  }
}

void PathMaskCache::BlendImage(const Target& target, const Target& source, int x, int y,
                               const std::vector<std::array<int, 4>>& clip) {
  for (const auto& box : clip) {
    const int left = std::max({box[0], 0, x});
    const int top = std::max({box[1], 0, y});
    const int right = std::min({box[2], target.Width, x + source.Width});
    const int bottom = std::min({box[3], target.Height, y + source.Height});
    for (int row = top; row < bottom; ++row) {
      auto* pixels =
          reinterpret_cast<std::uint32_t*>(target.Data + static_cast<std::ptrdiff_t>(row) * target.Stride);
      const auto* from = reinterpret_cast<const std::uint32_t*>(
          source.Data + static_cast<std::ptrdiff_t>(row - y) * source.Stride);
      int px = left;
#if defined(__SSE2__)
      // Four pixels at a time; a sprite is mostly clear around its shape.
      const __m128i zero = _mm_setzero_si128();
      const __m128i full = _mm_set1_epi16(0xff);
      for (; px + 4 <= right; px += 4) {
        const __m128i s4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (px - x)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s4, zero)) == 0xffff) continue;
        const __m128i d4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + px));
        const __m128i sources[2] = {_mm_unpacklo_epi8(s4, zero), _mm_unpackhi_epi8(s4, zero)};
        __m128i halves[2] = {_mm_unpacklo_epi8(d4, zero), _mm_unpackhi_epi8(d4, zero)};
        for (int half = 0; half < 2; ++half) {
          const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sources[half], 0xff), 0xff);
          halves[half] = _mm_adds_epu8(sources[half], SpanMulLanes(halves[half], _mm_sub_epi16(full, alpha)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + px), _mm_packus_epi16(halves[0], halves[1]));
      }
#endif
      for (; px < right; ++px) {
        const std::uint32_t s = from[px - x];
        const std::uint32_t a = s >> 24;
        if (a == 0xff)
          pixels[px] = s;
        else if (s != 0)
          pixels[px] = SpanOver(s, pixels[px]);
      }
    }
  }
}

}  // namespace tirsane::gfx::detail
