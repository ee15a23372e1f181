#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace tirsane::gfx {

// A straight (not premultiplied) 32-bit colour written 0xAARRGGBB, as the theme tokens are.
struct Color {
  uint32_t Argb = 0;

  constexpr Color() = default;
  // Implicit so that tokens and literals read as the 0xAARRGGBB values they are.
  constexpr Color(uint32_t argb) : Argb(argb) {}  // NOLINT(google-explicit-constructor)

  static constexpr Color FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return Color((uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b});
  }

  constexpr uint8_t Alpha() const { return static_cast<uint8_t>(Argb >> 24); }
  constexpr uint8_t Red() const { return static_cast<uint8_t>(Argb >> 16); }
  constexpr uint8_t Green() const { return static_cast<uint8_t>(Argb >> 8); }
  constexpr uint8_t Blue() const { return static_cast<uint8_t>(Argb); }

  constexpr Color WithAlpha(uint8_t alpha) const {
    return Color((Argb & 0x00FFFFFFu) | (uint32_t{alpha} << 24));
  }

  // Channel-wise mix from a (t = 0) to b (t = 1); t is clamped to [0, 1], channels round half to even.
  static Color Lerp(Color a, Color b, float t);

  // "#AARRGGBB"
  std::string ToString() const;

  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Transparent{0x00000000u};
inline constexpr Color Black{0xFF000000u};
inline constexpr Color White{0xFFFFFFFFu};
}  // namespace Colors

}  // namespace tirsane::gfx
