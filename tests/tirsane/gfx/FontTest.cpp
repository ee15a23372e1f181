/*
 * Checks fonts, typeface lookup, glyph lookup, run caching and text drawing against real installed
 * fonts, so the results depend on Inter, WenQuanYi Micro Hei and Noto Color Emoji being present.
 * The tests follow text along its path: a typeface is matched or loaded, wrapped in a sized font,
 * measured, then drawn on a small surface whose pixels are read back. Sharing is tested by
 * comparing shared pointers, where equality means the same object and not merely equal content.
 * Typefaces and the shared run cache outlive a single test, so tests that touch them use unusual
 * weights or compare counter differences.
 */
#include "tirsane/gfx/Font.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/FontManager.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::gfx {
namespace {

// Throws instead of returning null, so a machine without the font fails with a readable message
// and callers can dereference the result unchecked.
std::shared_ptr<Typeface> Inter() {
  auto t = FontManager::MatchFamilyStyle("Inter", {});
  if (!t) throw std::runtime_error("Inter is not installed (fonts-inter)");
  return t;
}

// Leftmost and rightmost columns with any ink.
std::pair<int, int> InkColumns(const Surface& s) {
  // The limits start inverted so that the first inked pixel replaces both. A blank surface leaves
  // them that way, with left greater than right.
  int left = INT_MAX, right = INT_MIN;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.ReadPixel(x, y).Alpha() > 0) left = std::min(left, x), right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST(Font, MetricsPutAscentAboveTheBaseline) {
  Font font(Inter(), 20);
  FontMetrics m = font.Metrics();
  // Y grows downwards and metrics are relative to the baseline, so what lies above it is negative.
  EXPECT_LT(m.Ascent, 0);
  EXPECT_GT(m.Descent, 0);
  EXPECT_LE(m.Top, m.Ascent);
  EXPECT_GE(m.Bottom, m.Descent);
  EXPECT_GT(m.CapHeight, 0);
  EXPECT_GT(m.XHeight, 0);
  EXPECT_LT(m.XHeight, m.CapHeight);
  // Ascent is negative, so subtracting it adds its height: ascent -19, descent 5 and leading 0
  // would give a spacing of 24.
  EXPECT_NEAR(font.Spacing(), m.Descent - m.Ascent + m.Leading, 1e-4);

  // baseline = centre − (ascent + descent) / 2 puts the ascent-to-descent box's middle on the centre.
  float centre = 14;
  // With ascent -19 and descent 5, for example, the baseline is 14 + 7 = 21, and the box runs from
  // 2 to 26, whose middle is 14.
  float baseline = centre - (m.Ascent + m.Descent) / 2;
  EXPECT_NEAR((baseline + m.Ascent + baseline + m.Descent) / 2, centre, 1e-4);
  auto surface = Surface::Create(40, 28);
  Paint ink;
  surface->Canvas().DrawText("H", 10, baseline, font, ink);
  int top = INT_MAX, bottom = INT_MIN;
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Only pixels more than half covered count, so a faint antialiased row at the top or bottom
      // edge does not stretch the measured height.
      if (surface->ReadPixel(x, y).Alpha() > 128) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // bottom is the index of the last inked row, so its lower edge is one further down. The
  // tolerance allows for a baseline that falls between rows.
  EXPECT_NEAR(bottom + 1, baseline, 1.01);           // "H" sits on the baseline
  EXPECT_NEAR(bottom + 1 - top, m.CapHeight, 1.01);  // and is cap-height tall
}

TEST(Font, AdvancesAreFractionalAndScaleExactlyWithSize) {
  Font small(Inter(), 13), large(Inter(), 26);
  float w13 = small.MeasureText("Hello, world");
  float w26 = large.MeasureText("Hello, world");
  EXPECT_GT(w13, 50);
  // Doubling the size doubles the width only if advances are not rounded to whole pixels at each
  // size; rounding per glyph would add up to a visible difference.
  EXPECT_FLOAT_EQ(w26, 2 * w13);
  EXPECT_NE(w13, std::floor(w13));
  EXPECT_EQ(small.MeasureText(""), 0);
  Rect ink;
  EXPECT_GT(small.MeasureText("Hg", &ink), 0);
  // The ink rectangle is relative to the baseline origin, so the top of H is negative.
  EXPECT_LT(ink.Top, 0);
  EXPECT_GT(ink.Bottom, 0);  // the descender of g
  // A negative size is clamped to zero, neither kept nor refused.
  EXPECT_EQ(Font(Inter(), -3).Size(), 0);
}

TEST(Font, DrawnTextSpansItsMeasuredWidth) {
  Font font(Inter(), 14);
  font.SetSubpixel(true);
  const char* text = "Measure me";
  float width = font.MeasureText(text);
  Paint ink;
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    auto surface = Surface::Create(200, 24);
    surface->Canvas().DrawText(text, 100, 17, align, font, ink);
    // The anchor is x = 100 in each case. For a width of 70 the text would start at 100, 65 or 30.
    float start = align == TextAlign::Left ? 100 : align == TextAlign::Center ? 100 - width / 2 : 100 - width;
    auto [left, right] = InkColumns(*surface);
    // Ink does not begin exactly at the pen position: side bearings and antialiased edges move it
    // slightly, hence the two pixels of slack.
    EXPECT_NEAR(left, start, 2.0) << static_cast<int>(align);
    EXPECT_NEAR(right + 1, start + width, 2.0) << static_cast<int>(align);
  }
}

TEST(FontManager, FallbackFindsFontsForOtherScriptsAndEmoji) {
  auto inter = Inter();
  EXPECT_TRUE(inter->ContainsGlyph(U'A'));
  EXPECT_FALSE(inter->ContainsGlyph(U'漢'));
  struct Case {
    char32_t Codepoint;
    const char* Family;
  };
  const Case cases[] = {
      {U'漢', "WenQuanYi Micro Hei"}, {U'😀', "Noto Color Emoji"}, {U'👍', "Noto Color Emoji"}};
  for (const Case& c : cases) {
    auto t = FontManager::MatchFamilyStyleCharacter("Inter", {}, c.Codepoint);
    ASSERT_TRUE(t) << static_cast<uint32_t>(c.Codepoint);
    EXPECT_EQ(t->FamilyName(), c.Family);
    EXPECT_TRUE(t->ContainsGlyph(c.Codepoint));
  }
  EXPECT_TRUE(FontManager::MatchFamilyStyleCharacter("Inter", {}, U'😀')->HasColorGlyphs());
  // A private-use character no font has.
  EXPECT_EQ(FontManager::MatchFamilyStyleCharacter("Inter", {}, 0x10FFFD), nullptr);
}

TEST(FontManager, MatchesFamiliesAndSharesTypefaces) {
  // The lower-case request must still find the family, which then reports its own spelling.
  auto bold = FontManager::MatchFamilyStyle("inter", FontStyle::Bold());
  ASSERT_TRUE(bold);
  EXPECT_EQ(bold->FamilyName(), "Inter");
  EXPECT_EQ(bold->Style().Weight, 700);
  auto semibold = FontManager::MatchFamilyStyle("Inter", {600, 5, FontSlant::Upright});
  EXPECT_EQ(semibold->Style().Weight, 600);
  EXPECT_EQ(FontManager::MatchFamilyStyle("Inter", FontStyle::Italic())->Style().Slant, FontSlant::Italic);
  // An unknown family gives null here, while the lookup by family name on the next line falls back
  // to the default typeface. Callers that need to know whether a family exists must use the
  // former.
  EXPECT_EQ(FontManager::MatchFamilyStyle("Segoe UI", {}), nullptr);
  EXPECT_EQ(Typeface::FromFamilyName("Segoe UI"), Typeface::Default());
  EXPECT_EQ(Typeface::Default()->FamilyName(), "Inter");
  EXPECT_EQ(FontManager::MatchFamilyStyle("Inter", {}), FontManager::MatchFamilyStyle("Inter", {}));

  auto mono = FontManager::MatchFamilyStyle("monospace", {});
  ASSERT_TRUE(mono);
  EXPECT_TRUE(mono->IsFixedPitch());
  EXPECT_FALSE(Inter()->IsFixedPitch());
  Font fixed(mono, 13);
  // Narrow and wide letters measure the same only when their advances are equal, which confirms
  // the fixed-pitch flag by measurement.
  EXPECT_FLOAT_EQ(fixed.MeasureText("iiii"), fixed.MeasureText("MMMM"));
}

// Threads that match at once, each in its own order, share one typeface per font file with each other
// and with a later match on one thread. The weights are ones no other test asks for, so the files are
// opened here, by the racing threads.
TEST(FontManager, ThreadsMatchingAtOnceShareOneTypefacePerFile) {
  const std::vector<FontStyle> styles{{100, 5, FontSlant::Upright},
                                      {200, 5, FontSlant::Italic},
                                      {300, 5, FontSlant::Upright},
                                      {800, 5, FontSlant::Italic}};
  constexpr int threads = 8;
  // The outer vector gets its full size before a thread starts and is not resized later. Each
  // worker writes only its own element, so the results need no lock.
  std::vector<std::vector<std::shared_ptr<Typeface>>> found(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      found[t].resize(styles.size());
      for (std::size_t i = 0; i < styles.size(); ++i) {
        // Each thread starts at a different style and wraps round: thread 1 asks for 1, 2, 3, 0.
        // Threads 0 and 4 share an order, so they also race for the same file. The result is
        // stored under s, not i, to line up with the styles when compared.
        const std::size_t s = (i + static_cast<std::size_t>(t)) % styles.size();
        found[t][s] = FontManager::MatchFamilyStyle("Inter", styles[s]);
      }
    });
  }
  // The joins must come before found is read below, as they are what makes the workers' writes
  // visible here.
  for (auto& worker : workers) worker.join();
  for (std::size_t s = 0; s < styles.size(); ++s) {
    SCOPED_TRACE("weight " + std::to_string(styles[s].Weight));
    const auto alone = FontManager::MatchFamilyStyle("Inter", styles[s]);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->Style().Weight, styles[s].Weight);
    for (int t = 0; t < threads; ++t) EXPECT_EQ(found[t][s], alone) << "thread " << t;
  }
}

TEST(Typeface, LoadsFromFilesAndMemoryAndRefusesOthers) {
  const std::string path = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that cannot be opened yields an empty vector rather than an error, so it is caught
  // here.
  ASSERT_FALSE(bytes.empty());
  auto fromData = Typeface::FromData(bytes);
  EXPECT_EQ(fromData->FamilyName(), "Inter");
  EXPECT_FLOAT_EQ(Font(fromData, 13).MeasureText("Same"), Font(Inter(), 13).MeasureText("Same"));
  // Loading by path must give the very object that family matching gives, so both routes share one
  // typeface per file.
  EXPECT_EQ(Typeface::FromFile(path), Inter());

  const uint8_t junk[] = {1, 2, 3, 4};
  EXPECT_THROW(Typeface::FromData(junk), base::ArgumentException);
  EXPECT_THROW(Typeface::FromFile("/nonexistent/font.ttf"), base::IOException);
}

// Glyph answers are kept per typeface in slots that code points share: whichever asked last, each code
// point gets its own glyph, as a typeface that was never asked anything answers it, on every thread.
TEST(Typeface, GlyphAnswersStayTheirCodePointsWhenSlotsAreShared) {
  const std::string path = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  // Code points 512 apart share a slot: Latin, Latin Extended, Cyrillic, a CJK character Inter lacks and
  // the Latin letter it shares a slot with, and values past Unicode's last.
  const std::vector<char32_t> codepoints = {U'A',   0x241,  0x441, 0x641,    U'a',     0x261,      U'\u2026',
                                            0x2226, 0x6F22, 0x122, 0x10FFFF, 0x110000, 0xFFFFFFFF, 0};
  std::vector<uint32_t> expected;
  // A new typeface for each code point means no earlier answer can sit in the slot, so these
  // values are a reference independent of slot sharing.
  for (char32_t c : codepoints) expected.push_back(Typeface::FromData(bytes)->GetGlyph(c));
  // Glyph 0 means the typeface has no glyph. The indices here and below follow the order of
  // codepoints, so inserting an entry there shifts them.
  EXPECT_NE(expected[0], 0u);
  EXPECT_NE(expected[2], 0u) << "Cyrillic es";
  EXPECT_NE(expected[2], expected[0]);
  EXPECT_EQ(expected[8], 0u) << "no CJK in Inter";
  EXPECT_NE(expected[9], 0u);
  EXPECT_EQ(expected[11], 0u);
  EXPECT_EQ(expected[12], 0u);

  auto shared = Typeface::FromData(bytes);
  // Within a round, code points that share a slot displace one another, as 0x41, 0x241, 0x441 and
  // 0x641 do. Later rounds therefore ask again after a neighbour has taken the slot.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < codepoints.size(); ++i)
      ASSERT_EQ(shared->GetGlyph(codepoints[i]), expected[i])
          << std::hex << static_cast<uint32_t>(codepoints[i]) << " round " << round;
  std::vector<std::thread> threads;
  // One counter per thread, so the increments do not race. They are checked once after the joins.
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 2000; ++round)
        for (std::size_t i = 0; i < codepoints.size(); ++i) {
          // The starting point moves with both thread and round, so threads keep asking for
          // different code points of the same slots at the same time.
          const std::size_t at = (i + static_cast<std::size_t>(t + round)) % codepoints.size();
          if (shared->GetGlyph(codepoints[at]) != expected[at]) ++wrong[static_cast<std::size_t>(t)];
        }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(ShapedRunCache, KeepsRunsPerTypefaceAndTextLeastRecentlyUsedFirst) {
  ShapedRunCache cache(2);
  auto inter = Inter();
  auto mono = FontManager::MatchFamilyStyle("monospace", {});
  auto first = cache.Get(*inter, "Save");
  EXPECT_EQ(cache.Get(*inter, "Save"), first);
  EXPECT_NE(cache.Get(*mono, "Save"), first);  // another typeface is another entry
  EXPECT_EQ(cache.Stats().Hits, 1u);
  EXPECT_EQ(cache.Stats().Misses, 2u);
  // Without this touch the monospace run would be the more recent one, and adding "Cancel" to the
  // full cache would evict the Inter run instead.
  cache.Get(*inter, "Save");  // now the most recent
  cache.Get(*inter, "Cancel");
  EXPECT_EQ(cache.Stats().Count, 2u);
  EXPECT_EQ(cache.Get(*inter, "Save"), first);  // kept; the monospace run went
  auto misses = cache.Stats().Misses;
  cache.Get(*mono, "Save");
  EXPECT_EQ(cache.Stats().Misses, misses + 1);

  // Capacity zero drops the held runs and keeps no new ones, so each Get shapes afresh. Both
  // results live until the comparison ends, so their addresses cannot coincide by reuse.
  cache.SetCapacity(0);
  EXPECT_EQ(cache.Stats().Count, 0u);
  EXPECT_NE(cache.Get(*inter, "Save"), cache.Get(*inter, "Save"));

  // Drawing and measuring share the process cache.
  auto& shared = ShapedRunCache::Shared();
  Font font(inter, 13);
  font.MeasureText("A text drawn after it is measured");
  // Read after measuring, which may itself count as a hit or a miss. Other tests also use this
  // cache, so only the difference is meaningful.
  auto hits = shared.Stats().Hits;
  auto surface = Surface::Create(10, 10);
  surface->Canvas().DrawText("A text drawn after it is measured", 0, 10, font, Paint{});
  // Drawing looks the run up exactly once, even though most of the text falls outside the small
  // surface.
  EXPECT_EQ(shared.Stats().Hits, hits + 1);
}

// Text in a plain colour is laid onto the surface by the canvas itself; a gradient goes through the
// drawing library. A gradient of one colour gives the very pixels of the plain colour: the blend rounds
// as the library does, under every clip and layer.
TEST(Canvas, PlainTextBlendsToThePixelsTheDrawingLibraryGives) {
  struct Case {
    const char* Name;
    std::function<void(Canvas&)> Setup;
  };
  const Case cases[] = {
      {"no clip", nullptr},
      {"pixel clip across the text", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(14, 6, 90, 40)); }},
      {"fractional clip", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(14.5f, 6.25f, 90.5f, 40.75f), true); }},
      {"rounded clip", [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(2, 2, 110, 46), 9, 9, true); }},
      {"layer", [](Canvas& c) { c.SaveLayer(Rect::FromLTRB(8, 4, 100, 44), 180); }},
      {"across the edge", [](Canvas& c) { c.Translate(-9, -6); }},
  };
  // Two opaque and two translucent colours, since rounding differences show up mainly where the
  // destination shows through.
  const Color colours[] = {Color(0xFFFFFFFF), Color(0xFF7BA5F5), Color(0x99FFC040), Color(0x30000000)};
  // Renders one full frame for a case and returns its pixels. The gradient flag alone decides
  // which drawing route is taken; everything else must stay identical for the comparison to mean
  // anything.
  auto frame = [](const Case& c, Color colour, bool gradient) {
    auto surface = Surface::Create(120, 48);
    Canvas& canvas = surface->Canvas();
    canvas.Clear(Color(0xFF1E1F22));
    const int saved = canvas.Save();
    if (c.Setup) c.Setup(canvas);
    Paint ink;
    ink.IsAntialias = true;
    ink.Color = colour;
    if (gradient) {
      // The paint's alpha scales the gradient's.
      const Color stop = colour.WithAlpha(0xFF);
      // The stops are opaque because ink.Color still carries the alpha. With 0x99, or 0.6, in both
      // places the text would be drawn at 0.36.
      ink.Shader = Shader::CreateLinearGradient({0, 0}, {120, 0}, {stop, stop});
    }
    // Sizes run 11, 12, 13 twice while subpixel positioning alternates, so each size is drawn both
    // with and without it. The fractional steps in x and y vary where glyphs fall on the pixel
    // grid.
    for (int i = 0; i < 6; ++i) {
      Font font(Typeface::Default(), 11 + i % 3);
      font.SetSubpixel(i % 2 == 0);
      canvas.DrawText("Gate 42 · Wgjy " + std::to_string(i), 3 + 0.3f * i, 9 + 7.5f * i, font, ink);
    }
    // Undoes the clip, translation or layer that Setup added. It must precede the read, because a
    // layer's content reaches the surface only when the layer is restored.
    canvas.RestoreToCount(saved);
    return surface->ReadPixels();
  };
  for (const Case& c : cases) {
    for (Color colour : colours) {
      SCOPED_TRACE(std::string(c.Name) + ", colour " + colour.ToString());
      EXPECT_EQ(frame(c, colour, false), frame(c, colour, true));
    }
  }
}

TEST(Canvas, DrawsEmojiInColourAndIdeographsWithTheirTypeface) {
  auto emoji = FontManager::MatchFamilyStyleCharacter("Inter", {}, U'😀');
  auto surface = Surface::Create(48, 48);
  surface->Canvas().Clear(Colors::White);
  surface->Canvas().DrawText("😀", 4, 38, Font(emoji, 36), Paint{});
  bool coloured = false;
  for (uint32_t p : surface->ReadPixels()) {
    Color c(p);
    // White has high blue, and black or grey ink has equal channels, so neither the background nor
    // a monochrome glyph can pass this test.
    coloured = coloured || (c.Red() > 150 && c.Blue() < 100);  // the yellow face, not black ink
  }
  EXPECT_TRUE(coloured);

  auto cjk = FontManager::MatchFamilyStyleCharacter("Inter", {}, U'漢');
  auto text = Surface::Create(32, 32);
  text->Canvas().DrawText("漢", 2, 26, Font(cjk, 24), Paint{});
  auto [left, right] = InkColumns(*text);
  // An ideograph fills most of its em square, so at size 24 its ink should span well over half of
  // that width.
  EXPECT_GT(right - left, 15);
}

}  // namespace
}  // namespace tirsane::gfx
