#include "tirsane/gfx/detail/PathMaskCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {
namespace {

using Mask = PathMaskCache::Mask;

// One span as text: "x+length" with its coverage ('.' none, '+' part, '#' full), or "x#length" when
// solid.
std::string Describe(const Mask& mask) {
  std::string text;
  for (const Mask::Span& span : mask.Spans) {
    if (!text.empty()) text += ' ';
    text += std::to_string(span.Y) + ":" + std::to_string(span.X) + (span.Solid ? "#" : "+") +
            std::to_string(span.Length);
    if (span.Solid) continue;
    text += '[';
    for (int i = 0; i < span.Length; ++i) {
      const std::uint8_t c = mask.Coverage[span.Offset + static_cast<std::size_t>(i)];
      text += c == 0 ? '.' : c == 0xff ? '#' : '+';
    }
    text += ']';
  }
  return text;
}

// An A8 surface of the rows ('.' 0, '+' 128, '#' 255), its rows padded out to the surface's stride.
cairo_surface_t* A8(const std::vector<std::string>& rows) {
  const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_surface_flush(surface);
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      data[y * stride + x] = rows[y][x] == '#' ? 0xff : rows[y][x] == '+' ? 0x80 : 0;
  cairo_surface_mark_dirty(surface);
  return surface;
}

std::shared_ptr<const Mask> MaskOf(const std::vector<std::string>& rows, int left = 0, int top = 0) {
  cairo_surface_t* surface = A8(rows);
  auto mask = Mask::FromA8(surface, left, top);
  cairo_surface_destroy(surface);
  return mask;
}

// A row's covered pixels become runs, empty gaps of up to seven pixels kept inside a run; inside a run,
// sixteen or more fully covered pixels in a row are a solid span of their own. Rows are of widths that
// are and are not multiples of eight, with runs starting and ending at every kind of offset.
TEST(PathMaskCache, SpansCoverTheCoveredPixelsWithShortGapsAndLongSolidStretches) {
  struct Case {
    const char* Name;
    std::string Row;
    std::string Spans;
  };
  const std::string sixteen(16, '#'), fifteen(15, '#'), forty(40, '#');
  const Case cases[] = {
      {"empty", std::string(37, '.'), ""},
      {"last pixel", std::string(18, '.') + "+", "0:18+1[+]"},
      {"first pixel", "#" + std::string(20, '.'), "0:0+1[#]"},
      {"seven empty inside", "..+" + std::string(7, '.') + "+..", "0:2+9[+.......+]"},
      {"eight empty apart", "..+" + std::string(8, '.') + "+..", "0:2+1[+] 0:11+1[+]"},
      {"fifteen full", "." + fifteen + ".", "0:1+15[" + fifteen + "]"},
      {"sixteen full", "." + sixteen + ".", "0:1#16"},
      {"card row", "+" + forty + "+...++" + std::string(9, '.'), "0:0+1[+] 0:1#40 0:41+6[+...++]"},
      {"solid at an odd offset",
       std::string(5, '.') + "+" + std::string(29, '#') + "+" + std::string(34, '.'),
       "0:5+1[+] 0:6#29 0:35+1[+]"},
      {"solid to the end", std::string(3, '.') + std::string(21, '#'), "0:3#21"},
      {"full row", std::string(64, '#'), "0:0#64"},
      {"edges and a long gap", "+" + std::string(30, '.') + "++" + std::string(30, '.') + "+",
       "0:0+1[+] 0:31+2[++] 0:63+1[+]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Describe(*MaskOf({c.Row})), c.Spans);
  }

  // The bounds of the spans, placed at the given origin.
  auto placed =
      MaskOf({std::string(12, '.'), "...++" + std::string(7, '.'), "..#" + std::string(9, '.')}, 100, 40);
  EXPECT_EQ(Describe(*placed), "41:103+2[++] 42:102+1[#]");
  EXPECT_EQ(placed->Left, 102);
  EXPECT_EQ(placed->Right, 105);
  EXPECT_EQ(placed->Top, 41);
  EXPECT_EQ(placed->Bottom, 43);
}

// Random rows of every width: every covered pixel lies in one span, with its own coverage; spans meet
// or lie eight or more empty pixels apart; no coverage span holds eight empty or sixteen full pixels in
// a row.
TEST(PathMaskCache, SpansOfRandomRowsHoldEveryCoveredPixelOnce) {
  std::mt19937 random(7);
  for (int width = 1; width <= 90; ++width) {
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
      std::string row;
      // Stretches of one kind, as shapes give.
      while (static_cast<int>(row.size()) < width) row += std::string(1 + random() % 24, ".+#"[random() % 3]);
      rows.push_back(row.substr(0, static_cast<std::size_t>(width)));
    }
    SCOPED_TRACE(width);
    auto mask = MaskOf(rows);
    std::vector<std::string> seen(rows.size(), std::string(static_cast<std::size_t>(width), '.'));
    std::vector<int> lastEnd(rows.size(), -100);
    for (const Mask::Span& span : mask->Spans) {
      const int gap = span.X - lastEnd[span.Y];
      ASSERT_TRUE(gap == 0 || gap >= 8) << "row " << span.Y << " at " << span.X;
      lastEnd[span.Y] = span.X + span.Length;
      std::string held;
      for (int i = 0; i < span.Length; ++i) {
        ASSERT_EQ(seen[span.Y][span.X + i], '.');
        const std::uint8_t c = span.Solid ? 0xff : mask->Coverage[span.Offset + static_cast<std::size_t>(i)];
        held += c == 0 ? '.' : c == 0xff ? '#' : '+';
        seen[span.Y][span.X + i] = held.back();
      }
      ASSERT_EQ(held, rows[span.Y].substr(span.X, span.Length));
      if (span.Solid) {
        ASSERT_GE(span.Length, 16);
      } else {
        ASSERT_EQ(held.find(std::string(8, '.')), std::string::npos) << held;
        ASSERT_EQ(held.find(std::string(16, '#')), std::string::npos) << held;
      }
    }
    for (std::size_t y = 0; y < rows.size(); ++y)
      for (std::size_t x = 0; x < rows[y].size(); ++x)
        if (rows[y][x] != '.') {
          ASSERT_NE(seen[y][x], '.') << "row " << y << " pixel " << x << " in no span";
        }
  }
}

// A translucent solid over any pixels is what the drawing library's OVER fill gives, whichever way the
// row is taken (four at a time, then one by one for the rest of a row 13 wide).
TEST(PathMaskCacheTest, BlendSolidIsTheLibrarysOver) {
  constexpr int Width = 13;
  constexpr int Height = 64;
  std::mt19937 random(7);
  std::vector<std::uint32_t> start(Width * Height);
  for (std::uint32_t& pixel : start) {
    const std::uint32_t a = random() % 256;
    std::uint32_t value = a << 24;
    for (int shift : {0, 8, 16}) value |= (a == 0 ? 0 : random() % (a + 1)) << shift;
    pixel = value;
  }
  for (std::uint32_t color : {0x01010000u, 0x40102030u, 0x80404040u, 0xfe00fe7fu, 0x00000000u}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) data[y * stride + x] = start[static_cast<std::size_t>(y * Width + x)];
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = cairo_create(surface);
    const double a = (color >> 24) / 255.0;
    auto channel = [&](int shift) { return a > 0 ? ((color >> shift) & 0xff) / 255.0 / a : 0.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), a);
    cairo_rectangle(cr, 0, 0, Width, Height);
    cairo_fill(cr);
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> blended = start;
    for (int y = 0; y < Height; ++y) PathMaskCache::BlendSolid(blended.data() + y * Width, Width, color);
    int differing = 0;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        differing += data[y * stride + x] != blended[static_cast<std::size_t>(y * Width + x)];
    EXPECT_EQ(differing, 0) << std::hex << color;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
}

}  // namespace
}  // namespace tirsane::gfx::detail
