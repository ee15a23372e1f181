/*
 * Draws and measures a line by cutting it into runs by typeface. NeedsFallback picks the short
 * path when the primary font has every glyph; otherwise Segment asks Resolve for each code point's
 * typeface, and Measure and Draw add up the same RunWidth values. Resolve's answers go into one
 * process-wide cache guarded by a mutex, keyed by family, style and character but not by font
 * size.
 */
#include "tirsane/text/GlyphFallback.h"

#include <mutex>
#include <unordered_map>

#include "base/RecordText.h"
#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/FontManager.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Mixes in every field that Key's equality compares; a field added to Key but not mixed here would
// still look up correctly, only with more collisions.
struct KeyHash {
  std::size_t operator()(const GlyphFallback::Key& k) const {
    std::size_t h = std::hash<std::string>()(k.Family);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.Weight));
    mix(static_cast<std::size_t>(k.Width));
    mix(static_cast<std::size_t>(k.Slant));
    mix(static_cast<std::size_t>(k.Codepoint));
    return h;
  }
};

// Entries are never removed: a character no font has is asked for once per family and style.
struct Cache {
  Cache() : entries(31) {}
  std::mutex mutex;
  std::unordered_map<GlyphFallback::Key, std::shared_ptr<gfx::Typeface>, KeyHash> entries;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string_view SlantName(gfx::FontSlant slant) {
  return base::EnumMemberName(slant).value_or("Upright");
}

// Calls f(codepoint, byteOffset, byteLength) for each code point of the text.
template <class F>
void ForEachCodepoint(std::string_view text, F&& f) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t start = offset;
    char32_t cp = base::DecodeUtf8(text, offset);
    f(cp, start, offset - start);
  }
}

// The fallback takes the primary's size, and both measuring and drawing build it here, so widths
// match what is drawn.
gfx::Font FallbackFont(const std::shared_ptr<gfx::Typeface>& face, const gfx::Font& primary) {
  return Theme::Current()->Typography.Configure(gfx::Font(face, primary.Size()));
}

float RunWidth(const GlyphFallback::Run& run, const gfx::Font& primary) {
  if (!run.Fallback) return primary.MeasureText(run.Text);
  return FallbackFont(run.Fallback, primary).MeasureText(run.Text);
}

}  // namespace

std::string GlyphFallback::Key::ToString() const {
  return base::RecordText("Key")
      .Add("Family", Family)
      .Add("Weight", Weight)
      .Add("Width", Width)
      .Add("Slant", SlantName(Slant))
      .Add("Codepoint", Codepoint)
      .Build();
}

std::string GlyphFallback::Run::ToString() const {
  return base::RecordText("Run").Add("Text", Text).Add("Fallback", Fallback ? "Typeface" : "").Build();
}

bool GlyphFallback::CanRender(const gfx::Font& font, char32_t codepoint) {
  return font.GetGlyph(codepoint) != 0;
}

std::shared_ptr<gfx::Typeface> GlyphFallback::Resolve(const gfx::Font& font, char32_t codepoint) {
  // Characters the primary has return before the lock and add no cache entry.
  if (CanRender(font, codepoint)) return nullptr;
  const auto& primary = font.Typeface();
  gfx::FontStyle style = primary->Style();
  Key key{primary->FamilyName(), style.Weight, style.Width, style.Slant,
          static_cast<std::int32_t>(codepoint)};
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    // A stored null is a hit as well, so the test is on the iterator and not on the typeface.
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
  }
  // Matched outside the lock: a race may match twice, and the first stored answer is kept.
  auto found = gfx::FontManager::MatchFamilyStyleCharacter(key.Family, style, codepoint);
  std::lock_guard lock(cache.mutex);
  // emplace leaves an existing entry alone, so threads that raced here all return the same
  // pointer, which Segment's comparison relies on.
  return cache.entries.emplace(std::move(key), std::move(found)).first->second;
}

bool GlyphFallback::NeedsFallback(std::string_view text, const gfx::Font& font) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (!CanRender(font, base::DecodeUtf8(text, offset))) return true;
  }
  return false;
}

std::vector<GlyphFallback::Run> GlyphFallback::Segment(std::string_view text, const gfx::Font& font) {
  std::vector<Run> runs;
  std::size_t runStart = 0;
  std::shared_ptr<gfx::Typeface> current;
  ForEachCodepoint(text, [&](char32_t cp, std::size_t start, std::size_t) {
    auto face = Resolve(font, cp);
    // The first code point only sets the typeface; there is no earlier run to close.
    if (start == 0) {
      current = std::move(face);
    } else if (face != current) {
      // Typefaces are compared by pointer. A character no font has resolves to null, so it joins a
      // neighbouring primary-font run.
      runs.push_back({std::string(text.substr(runStart, start - runStart)), current});
      runStart = start;
      current = std::move(face);
    }
  });
  // The loop closes a run only when the next begins, so the last is added here; empty text gives
  // no runs.
  if (!text.empty()) runs.push_back({std::string(text.substr(runStart)), current});
  return runs;
}

float GlyphFallback::Measure(std::string_view text, const gfx::Font& font) {
  if (text.empty()) return 0;
  if (!NeedsFallback(text, font)) return font.MeasureText(text);
  float width = 0;
  for (const auto& run : Segment(text, font)) width += RunWidth(run, font);
  return width;
}

void GlyphFallback::Draw(gfx::Canvas& canvas, std::string_view text, float x, float y, gfx::TextAlign align,
                         const gfx::Font& font, const gfx::Paint& paint) {
  if (text.empty()) return;
  if (!NeedsFallback(text, font)) {
    canvas.DrawText(text, x, y, align, font, paint);
    return;
  }
  auto runs = Segment(text, font);
  std::vector<float> widths;
  widths.reserve(runs.size());
  float total = 0;
  // Widths are needed before drawing, since alignment shifts the start by the total. Widths 30, 10
  // and 20 centred at x = 100 start at 70, 100 and 110.
  for (const auto& run : runs) total += widths.emplace_back(RunWidth(run, font));
  if (align == gfx::TextAlign::Center) x -= total / 2;
  if (align == gfx::TextAlign::Right) x -= total;
  // Runs are drawn left-aligned because x already holds each one's left edge.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].Fallback) {
      canvas.DrawText(runs[i].Text, x, y, gfx::TextAlign::Left, FallbackFont(runs[i].Fallback, font), paint);
    } else {
      canvas.DrawText(runs[i].Text, x, y, gfx::TextAlign::Left, font, paint);
    }
    x += widths[i];
  }
}

std::size_t GlyphFallback::CacheCount() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  return cache.entries.size();
}

}  // namespace tirsane
