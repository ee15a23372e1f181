#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// An exact base-ten amount: a 96-bit coefficient, a sign and a scale of 0 to 28 decimals. The scale is
// part of the value's text ("7.50" stays "7.50") but not of its identity: 2.50 equals 2.5 and hashes
// alike. Sums, differences and products are exact; only a coefficient beyond 96 bits or a scale beyond
// 28 rounds, half to even, and a result too large for any scale throws OverflowException. Zero has no
// sign.
class Decimal {
 public:
  static constexpr int MaxScale = 28;

  constexpr Decimal() = default;
  constexpr Decimal(std::int32_t value) : Decimal(static_cast<std::int64_t>(value)) {}
  constexpr Decimal(std::int64_t value)
      : low_(value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                       : static_cast<std::uint64_t>(value)),
        negative_(value < 0) {}

  // 79228162514264337593543950335 and its negation.
  static Decimal MaxValue();
  static Decimal MinValue();

  // "[-]digits[.digits]" or a JSON number with an exponent ("1.250e1" is 12.50; the scale is the
  // fraction digits less the exponent, not below 0). More than 28 decimals round half to even; a value
  // beyond the range, or any other text, gives none.
  static std::optional<Decimal> TryParse(std::string_view text);
  // As TryParse; FormatException for text that is not a number, OverflowException beyond the range.
  static Decimal Parse(std::string_view text);

  int Scale() const { return scale_; }
  bool IsNegative() const { return negative_; }
  bool IsZero() const { return low_ == 0 && high_ == 0; }

  // Plain notation with the value's own scale: "7.50", "-0.05", "100".
  std::string ToString() const;

  Decimal operator-() const;
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);

  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  // Equal for equal values, whatever their scales.
  std::size_t Hash() const;

 private:
  friend class DecimalBuilder;

  std::uint64_t low_ = 0;
  std::uint32_t high_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
};

Decimal Abs(const Decimal& value);

}  // namespace base

template <>
struct std::hash<base::Decimal> {
  std::size_t operator()(const base::Decimal& value) const { return value.Hash(); }
};
