/*
 * Cuts a rectangle into a grid of cells and works out which of them show at a given progress.
 * Strips first settles a random direction, then asks Order for each cell's place in the sequence
 * and turns place and progress into alpha or block size. Hash draws all randomness from the seed
 * and the cell's indices, so a cell keeps its values from frame to frame as long as the seed stays
 * the same.
 */
#include "tirsane/reveal/ContentWipe.h"

#include <algorithm>
#include <cmath>

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "tirsane/animation/Easing.h"

namespace tirsane::reveal {

namespace {

// Share of the whole progress that one cell takes to appear; Scatter varies it per cell.
constexpr float kWindow = 0.22f;
constexpr float kCoarsestBlock = 14;

}  // namespace

std::string ContentWipe::WipeStrip::ToString() const {
  return base::RecordText("WipeStrip")
      .Add("Rect", Rect.ToString())
      .Add("Alpha", base::FormatRoundTrip(Alpha))
      .Add("Block", base::FormatRoundTrip(Block))
      .Build();
}

float ContentWipe::Hash(std::int32_t a, std::int32_t b, std::int32_t c) {
  std::uint32_t h = (static_cast<std::uint32_t>(a) * 73856093u) ^
                    (static_cast<std::uint32_t>(b) * 19349663u) ^ (static_cast<std::uint32_t>(c) * 83492791u);
  h ^= h >> 13;
  h *= 1540483477u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and
  // never rounds up to 1.
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

WipeDirection ContentWipe::Resolve(WipeDirection direction, std::int32_t seed) {
  if (direction == WipeDirection::RandomInOut)
    return Hash(0, 0, seed) < 0.5f ? WipeDirection::InToOut : WipeDirection::OutToIn;
  // Truncating a value in [0, 4) gives 0 to 3, so this depends on the order of WipeDirection's
  // first four values.
  if (direction == WipeDirection::RandomStraight)
    return static_cast<WipeDirection>(static_cast<std::int32_t>(Hash(1, 0, seed) * 4));
  return direction;
}

bool ContentWipe::TwoDimensional(WipeDirection direction) {
  switch (direction) {
    case WipeDirection::TopToBottom:
    case WipeDirection::BottomToTop:
    case WipeDirection::InToOut:
    case WipeDirection::OutToIn:
    case WipeDirection::Random:
      return true;
    default:
      return false;
  }
}

float ContentWipe::Order(WipeDirection direction, const gfx::Rect& bounds, const gfx::Rect& cell, int column,
                         int row, std::int32_t seed) {
  const float cx = bounds.Width() > 0 ? (cell.MidX() - bounds.Left) / bounds.Width() : 0.0f;
  const float cy = bounds.Height() > 0 ? (cell.MidY() - bounds.Top) / bounds.Height() : 0.0f;
  const float dy = (cy - 0.5f) * 2;
  const float dx = (cx - 0.5f) * 2;
  // A corner lies at distance sqrt(2) from the centre on these -1..1 axes; the division makes the
  // centre 0 and a corner 1.
  const float r = Easing::Clamp01(std::sqrt(dy * dy + dx * dx) / 1.4142135f);
  switch (direction) {
    case WipeDirection::RightToLeft:
      return 1 - cx;
    case WipeDirection::TopToBottom:
      return cy;
    case WipeDirection::BottomToTop:
      return 1 - cy;
    case WipeDirection::InToOut:
      return r;
    case WipeDirection::OutToIn:
      return 1 - r;
    case WipeDirection::Random:
      return Hash(column, row, seed);
    default:
      return cx;
  }
}

std::vector<ContentWipe::WipeStrip> ContentWipe::Strips(const gfx::Rect& bounds, float progress,
                                                        WipeStyle style, WipeDirection direction,
                                                        std::int32_t seed) {
  std::vector<WipeStrip> strips;
  // Written as negated comparisons so that a NaN size also gives no strips.
  if (!(bounds.Width() > 0) || !(bounds.Height() > 0)) return strips;
  const float p = Easing::Clamp01(progress);
  if (p >= 1) {
    strips.push_back({bounds, 1, 1});
    return strips;
  }
  if (p <= 0) return strips;
  if (style == WipeStyle::Fade) {
    strips.push_back({bounds, 1 - (1 - p) * (1 - p), 1});
    return strips;
  }
  const WipeDirection d = Resolve(direction, seed);
  // One row of full-height cells is enough when order depends on the column alone: 48 pieces
  // instead of 960.
  const int rows = TwoDimensional(d) || style == WipeStyle::Scatter ? kRows : 1;
  const float cellWidth = bounds.Width() / kColumns;
  const float cellHeight = bounds.Height() / static_cast<float>(rows);
  strips.reserve(static_cast<std::size_t>(rows) * kColumns);
  for (int i = 0; i < rows; ++i) {
    const float top = bounds.Top + static_cast<float>(i) * cellHeight;
    for (int j = 0; j < kColumns; ++j) {
      const float left = bounds.Left + static_cast<float>(j) * cellWidth;
      const gfx::Rect cell{left, top, left + cellWidth, top + cellHeight};
      const float o = Order(d, bounds, cell, j, i, seed);
      // The seed's offset keeps the scatter lengths independent of a Random order from the same seed.
      const float w =
          style == WipeStyle::Scatter
              ? ((Hash(j, i, static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + 977u)) * 2 - 1) *
                     0.7f +
                 1) *
                    kWindow
              : kWindow;
      // A cell starts at (1 - w) * o and takes w, so even the last one (o = 1) is done at p = 1.
      // With p = 0.5, o = 0.5 and w = 0.22 it starts at 0.39, giving u = 0.5 and e = 0.75.
      // Scatter's w runs from about 0.066 to 0.374.
      const float u = w > 0 ? Easing::Clamp01((p - (1 - w) * o) / w) : 1.0f;
      if (u <= 0) continue;
      const float e = 1 - (1 - u) * (1 - u);
      switch (style) {
        case WipeStyle::Gradient:
        case WipeStyle::Scatter:
          strips.push_back({cell, e, 1});
          break;
        case WipeStyle::Pixelate:
          // Blocks shrink from nearly 14 towards 1 as the cell settles: e = 0.75 gives 3.5. The
          // floor stops them going below sharp.
          strips.push_back({cell, 1, std::max(1.0f, (1 - e) * kCoarsestBlock)});
          break;
        default:
          strips.push_back({cell, 1, 1});
          break;
      }
    }
  }
  return strips;
}

}  // namespace tirsane::reveal
