#pragma once

#include <cstdint>
#include <string_view>

#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {
class Font;
class Image;
class Path;
struct Paint;
struct SamplingOptions;
}  // namespace tirsane::gfx

namespace tirsane::gfx::detail {

struct ShapedRun;

// What a canvas was asked to do while a fingerprint was taken (Canvas::BeginFingerprint), folded call
// by call into one 64-bit hash of everything the pixels depend on: each call's own code, then its
// arguments by value (an image by the serial it was made with, never by its address, which a later
// image may reuse).
class DrawFingerprint {
 public:
  // The calls a canvas folds, each with its own code so that the same arguments to another call differ.
  enum class Call : std::uint32_t {
    Start = 1,
    Save,
    SaveLayer,
    SaveLayerBounded,
    Restore,
    Translate,
    SetMatrix,
    ClipRect,
    ClipRoundRect,
    ClipPath,
    ClipViewport,
    ClipOutCovered,
    Clear,
    Rect,
    RoundRect,
    Oval,
    Arc,
    Line,
    Path,
    Image,
    ImageRect,
    ImageTile,
    Text,
    TextHalo,
    TextBlob,
  };

  explicit DrawFingerprint(bool draws) : draws_(draws) {}

  // Whether what is folded also reaches the pixels.
  bool Draws() const { return draws_; }
  // Something was drawn that the hash cannot stand for (a surface whose pixels may change under the same
  // name, bands drawn by other threads): no fingerprint then.
  bool Lost() const { return lost_; }
  void Lose() { lost_ = true; }
  std::uint64_t Value() const { return hash_; }

  DrawFingerprint& Add(Call call) { return Word(static_cast<std::uint32_t>(call)); }
  DrawFingerprint& Word(std::uint64_t word);
  DrawFingerprint& Float(float value);
  DrawFingerprint& Text(std::string_view text);
  DrawFingerprint& Add(const Rect& rect);
  DrawFingerprint& Add(const Matrix& matrix);
  DrawFingerprint& Add(const Paint& paint);
  DrawFingerprint& Add(const Font& font);
  DrawFingerprint& Add(const Path& path);
  DrawFingerprint& Add(const Image& image);
  DrawFingerprint& Add(const SamplingOptions& sampling);
  DrawFingerprint& Add(const ShapedRun& run);

 private:
  std::uint64_t hash_ = 0x9E3779B97F4A7C15ull;
  bool draws_;
  bool lost_ = false;
};

}  // namespace tirsane::gfx::detail
