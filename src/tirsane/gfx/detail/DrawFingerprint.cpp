/*
 * Reduces typed drawing arguments to a stream of 64-bit words and folds them into one running
 * hash. Every overload ends in Word, the one place here that changes hash_, and returns the object
 * so that calls chain. The result depends on the order of the words, so reordering fields changes
 * the value for the same drawing. Lists are preceded by their length and optional parts by a
 * presence flag, which keeps neighbouring fields from being mistaken for one another.
 */
#include "tirsane/gfx/detail/DrawFingerprint.h"

#include <bit>
#include <cstring>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/SamplingOptions.h"
#include "tirsane/gfx/detail/ImageImpl.h"
#include "tirsane/gfx/detail/ShapedRun.h"

namespace tirsane::gfx::detail {

// Each word is mixed in whole (a multiply and a rotate), so a frame's few thousand words cost
// microseconds, and a changed bit anywhere changes the whole value.
DrawFingerprint& DrawFingerprint::Word(std::uint64_t word) {
  // Multiplying by an odd constant, rotating and adding can each be undone, so from the same state
  // two different words always give two different states. The multiply carries changes only
  // towards higher bits; the rotate brings them back down for the next word. The addition keeps a
  // zero state from staying zero when a zero word is folded.
  hash_ = std::rotl((hash_ ^ word) * 0xFF51AFD7ED558CCDull, 29) + 0xC4CEB9FE1A85EC53ull;
  return *this;
}

DrawFingerprint& DrawFingerprint::Float(float value) {
  // The bits are compared, not the number: 0.0 and -0.0 fold differently.
  return Word(std::bit_cast<std::uint32_t>(value));
}

DrawFingerprint& DrawFingerprint::Text(std::string_view text) {
  // The length separates texts that the zero padding below would make equal, such as "a" and "a"
  // followed by a zero byte.
  Word(text.size());
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    Word(word);
  }
  // Holds the last 0 to 7 bytes. An 11-byte text folds its length, one full word, then 3 bytes
  // padded with zeros; an 8-byte text ends with a zero word.
  std::uint64_t rest = 0;
  std::memcpy(&rest, text.data() + i, text.size() - i);
  return Word(rest);
}

DrawFingerprint& DrawFingerprint::Add(const Rect& rect) {
  return Float(rect.Left).Float(rect.Top).Float(rect.Right).Float(rect.Bottom);
}

DrawFingerprint& DrawFingerprint::Add(const Matrix& m) {
  return Float(m.ScaleX).Float(m.SkewX).Float(m.TransX).Float(m.SkewY).Float(m.ScaleY).Float(m.TransY);
}

DrawFingerprint& DrawFingerprint::Add(const Paint& paint) {
  Word(paint.Color.Argb).Word(static_cast<std::uint64_t>(paint.Style)).Float(paint.StrokeWidth);
  Word(static_cast<std::uint64_t>(paint.Cap)).Word(static_cast<std::uint64_t>(paint.Join));
  Float(paint.MiterLimit).Word(paint.IsAntialias).Word(paint.IsCoarseAntialias).Float(paint.BlurSigma);
  Word(paint.Shader != nullptr);
  // Folded by content, so equal shaders at different addresses give the same value.
  if (const Shader* shader = paint.Shader.get()) {
    Float(shader->Start().X).Float(shader->Start().Y).Float(shader->End().X).Float(shader->End().Y);
    Word(shader->Stops().size());
    for (const Shader::Stop& stop : shader->Stops()) Float(stop.Position).Word(stop.Color.Argb);
    Word(static_cast<std::uint64_t>(shader->Mode())).Add(shader->ImageMatrix()).Add(shader->Sampling());
    Word(shader->ImageSource() != nullptr);
    if (shader->ImageSource()) Add(*shader->ImageSource());
  }
  Word(paint.PathEffect != nullptr);
  if (const PathEffect* effect = paint.PathEffect.get()) {
    Float(effect->Phase()).Word(effect->Intervals().size());
    for (float interval : effect->Intervals()) Float(interval);
  }
  return *this;
}

DrawFingerprint& DrawFingerprint::Add(const Font& font) {
  Word(font.Typeface() ? font.Typeface()->UniqueId() : 0).Float(font.Size()).Word(font.Subpixel());
  return Word(static_cast<std::uint64_t>(font.Hinting())).Word(static_cast<std::uint64_t>(font.Edging()));
}

DrawFingerprint& DrawFingerprint::Add(const Path& path) {
  // Both counts come before either list, so verbs cannot run into points.
  Word(static_cast<std::uint64_t>(path.FillType())).Word(path.Verbs().size()).Word(path.Points().size());
  for (PathVerb verb : path.Verbs()) Word(static_cast<std::uint64_t>(verb));
  for (const Point& p : path.Points()) Float(p.X).Float(p.Y);
  return *this;
}

DrawFingerprint& DrawFingerprint::Add(const Image& image) {
  return Word(image.Impl().Serial);
}

DrawFingerprint& DrawFingerprint::Add(const SamplingOptions& sampling) {
  return Word(static_cast<std::uint64_t>(sampling.Filter)).Word(static_cast<std::uint64_t>(sampling.Mipmap));
}

DrawFingerprint& DrawFingerprint::Add(const ShapedRun& run) {
  Word(run.Glyphs.size());
  // X and Y are indexed by glyph, so each must be at least as long as Glyphs.
  for (std::size_t i = 0; i < run.Glyphs.size(); ++i) Word(run.Glyphs[i]).Float(run.X[i]).Float(run.Y[i]);
  return *this;
}

}  // namespace tirsane::gfx::detail
