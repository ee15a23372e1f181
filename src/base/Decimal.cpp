/*
 * Does exact decimal arithmetic, comparison, parsing and printing on a 96-bit coefficient with a
 * sign and a scale, the number of decimal places. The public operators hand over to
 * DecimalBuilder, which tries 64- or 128-bit arithmetic first and falls back to the 256-bit Wide
 * when an intermediate might not fit. Results are computed exactly and rounded once, half to even,
 * when they need more places or bits than a decimal has. If even the whole number is too large,
 * the operation reports overflow.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>

#include "base/Exceptions.h"

namespace base {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef unsigned __int128 DecimalU128;

namespace {

constexpr const char* kOverflow = "Value was either too large or too small for a Decimal.";
// The first value that needs a 97th bit. It has 29 digits (about 7.9 × 10^28), which is where the
// limit of 29 in Parse comes from.
constexpr DecimalU128 kCoefficientLimit = DecimalU128{1} << 96;

// Ends at 10^19, the largest power of ten that fits 64 bits. The multiplication after the last
// entry wraps, but its result is not used.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Gives 0 for zero and 10 for 1000. The sum of two bit lengths bounds the length of the product,
// which is how the fast paths rule out overflow.
int BitLength(DecimalU128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// 10^d for d in 0..38, and how many bits each takes.
constexpr std::array<DecimalU128, 39> kWidePowersOfTen = [] {
  std::array<DecimalU128, 39> powers{};
  DecimalU128 power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// No range check: d must be 0..38. Callers pass the difference of two scales, which stays within
// MaxScale.
DecimalU128 PowerOfTen(int d) {
  return kWidePowersOfTen[static_cast<std::size_t>(d)];
}

// An unsigned integer of 256 bits: room for a product of two coefficients, or a coefficient scaled up by
// 10^28 and added to another, before rounding brings it back to 96 bits.
struct Wide {
  // Least significant limb first.
  std::array<std::uint64_t, 4> limbs{};

  static Wide From(DecimalU128 value) {
    Wide wide;
    wide.limbs[0] = static_cast<std::uint64_t>(value);
    wide.limbs[1] = static_cast<std::uint64_t>(value >> 64);
    return wide;
  }
  bool IsZero() const { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }
  // 96 bits are the lowest limb and the lower half of the second.
  bool FitsCoefficient() const { return limbs[3] == 0 && limbs[2] == 0 && (limbs[1] >> 32) == 0; }
  // The upper limbs are ignored, so FitsCoefficient must have been checked first.
  DecimalU128 Low128() const { return (DecimalU128{limbs[1]} << 64) | limbs[0]; }

  // False when the product leaves 256 bits.
  bool MultiplyBy(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      // A full 64 × 64-bit product plus a 64-bit carry still fits 128 bits.
      const DecimalU128 product = DecimalU128{limb} * factor + carry;
      limb = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    return carry == 0;
  }
  bool MultiplyByPowerOfTen(int d) {
    // Works in steps of at most 10^19: d = 28 multiplies by 10^19 and then by 10^9. A 96-bit
    // coefficient times 10^28 needs at most 190 bits, so callers that scale within MaxScale may
    // ignore the result.
    for (; d > 0; d -= 19)
      if (!MultiplyBy(kPowersOfTen[static_cast<std::size_t>(std::min(d, 19))])) return false;
    return true;
  }
  // Returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    DecimalU128 remainder = 0;
    // Long division from the top limb down. The remainder stays below the divisor, so each partial
    // quotient fits its limb.
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const DecimalU128 part = (remainder << 64) | limbs[i];
      limbs[i] = static_cast<std::uint64_t>(part / divisor);
      remainder = part % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
  }
  void AppendDigit(int digit) {
    // Overflow is not reported; Parse stays clear of it by appending at most 31 digits.
    MultiplyBy(10);
    Wide add;
    add.limbs[0] = static_cast<std::uint64_t>(digit);
    Add(add);
  }
  bool AddOne() {
    for (auto& limb : limbs)
      if (++limb != 0) return true;
    return false;
  }
  void Add(const Wide& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
      // A carry out of the top limb is dropped. The operands here are far shorter than 256 bits,
      // so none arises.
      const DecimalU128 sum = DecimalU128{limbs[i]} + other.limbs[i] + carry;
      limbs[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
  }
  // `other` is not larger.
  void Subtract(const Wide& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
      const std::uint64_t before = limbs[i];
      limbs[i] = before - other.limbs[i] - borrow;
      // Decided from the limb's value before the subtraction. Equal limbs borrow again when a
      // borrow is pending, since the difference is then -1.
      borrow = (before < other.limbs[i] || (before == other.limbs[i] && borrow)) ? 1 : 0;
    }
  }
  friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
    // The highest limb that differs decides.
    for (std::size_t i = a.limbs.size(); i-- > 0;)
      if (a.limbs[i] != b.limbs[i]) return a.limbs[i] <=> b.limbs[i];
    return std::strong_ordering::equal;
  }
  bool operator==(const Wide&) const = default;

  static Wide Product(DecimalU128 a, DecimalU128 b) {
    const std::uint64_t x[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
    const std::uint64_t y[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
    Wide wide;
    for (std::size_t i = 0; i < 2; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < 2; ++j) {
        // Cannot overflow: the largest product plus two full 64-bit terms is exactly 2^128 - 1.
        const DecimalU128 part = DecimalU128{x[i]} * y[j] + wide.limbs[i + j] + carry;
        wide.limbs[i + j] = static_cast<std::uint64_t>(part);
        carry = static_cast<std::uint64_t>(part >> 64);
      }
      // No earlier pass has written this limb, so the carry is assigned and not added.
      wide.limbs[i + 2] = carry;
    }
    return wide;
  }
};

// `value` divided by 10^digits, rounded half to even on the exact quotient. The last remainder is the
// first dropped digit; the earlier ones only say whether anything lies beyond it.
Wide DropDigits(Wide value, int digits) {
  std::uint32_t dropped = 0;
  bool beyond = false;
  for (int i = 0; i < digits; ++i) {
    // Must run before the remainder is replaced, so that it covers only digits below the latest
    // one.
    beyond = beyond || dropped != 0;
    dropped = value.DivideBy(10);
  }
  // With one digit dropped, 25 gives 2 and 35 gives 4. With two dropped, 251 gives 3, because the
  // 1 lies beyond the 5.
  if (dropped > 5 || (dropped == 5 && (beyond || (value.limbs[0] & 1) != 0))) value.AddOne();
  return value;
}

}  // namespace

// Builds decimals from exact results, rounding once where the coefficient or the scale is too large.
class DecimalBuilder {
 public:
  // Checks nothing: the coefficient must be below 2^96 and the scale within 0..MaxScale.
  static Decimal Make(DecimalU128 coefficient, int scale, bool negative) {
    Decimal value;
    value.low_ = static_cast<std::uint64_t>(coefficient);
    value.high_ = static_cast<std::uint32_t>(coefficient >> 64);
    value.scale_ = static_cast<std::uint8_t>(scale);
    // Zero is never negative. Comparison and hashing rely on this, since both treat the sign as
    // part of the value.
    value.negative_ = negative && coefficient != 0;
    return value;
  }
  static DecimalU128 Coefficient(const Decimal& value) {
    return (DecimalU128{value.high_} << 64) | value.low_;
  }
  // The nearest decimal to `exact` × 10^-scale; none when no scale from 0 holds it.
  static std::optional<Decimal> TryRound(const Wide& exact, int scale, bool negative) {
    // Starts with the digits that exceed MaxScale and drops one more each time the rest is too
    // wide.
    int drop = std::max(0, scale - Decimal::MaxScale);
    for (; drop <= scale; ++drop) {
      // Every attempt starts again from the exact value, so no digit is rounded twice. The fit is
      // tested after rounding because rounding up can carry past 96 bits.
      const Wide rounded = drop == 0 ? exact : DropDigits(exact, drop);
      if (rounded.FitsCoefficient()) return Make(rounded.Low128(), scale - drop, negative);
    }
    return std::nullopt;
  }
  static Decimal Round(const Wide& exact, int scale, bool negative) {
    if (auto value = TryRound(exact, scale, negative)) return *value;
    throw OverflowException(kOverflow);
  }
  static Decimal Add(const Decimal& a, const Decimal& b);
  static Decimal Multiply(const Decimal& a, const Decimal& b);
  static std::strong_ordering CompareMagnitudes(const Decimal& a, const Decimal& b);
  enum class ParseResult { Ok, NotANumber, Overflow };
  static ParseResult Parse(std::string_view text, Decimal& value);
};

// Aligns the scales and then adds or subtracts magnitudes: 1.5 + 0.25 becomes 150 + 25 at scale 2,
// which is 1.75. The result keeps the larger scale unless it must be rounded.
Decimal DecimalBuilder::Add(const Decimal& a, const Decimal& b) {
  DecimalU128 x = Coefficient(a), y = Coefficient(b);
  int scale = a.scale_;
  bool fast = true;
  if (a.scale_ != b.scale_) {
    // Bring the smaller scale up to the larger; a coefficient over 127 bits takes the wide path.
    const bool raiseA = a.scale_ < b.scale_;
    const int d = std::abs(a.scale_ - b.scale_);
    DecimalU128& raised = raiseA ? x : y;
    scale = std::max(a.scale_, b.scale_);
    const DecimalU128 factor = PowerOfTen(d);
    // At most 127 bits for the raised side and 96 for the other leave room for their sum in 128.
    if (BitLength(raised) + BitLength(factor) <= 127)
      raised *= factor;
    else
      fast = false;
  }
  if (fast) {
    if (a.negative_ == b.negative_) {
      const DecimalU128 sum = x + y;
      // A sum too wide for 96 bits falls through to the wide path, which rounds it.
      if (sum < kCoefficientLimit) return Make(sum, scale, a.negative_);
    } else {
      // The larger magnitude gives the sign.
      const bool aLarger = x >= y;
      const DecimalU128 difference = aLarger ? x - y : y - x;
      if (difference < kCoefficientLimit) return Make(difference, scale, aLarger ? a.negative_ : b.negative_);
    }
  }
  // Starts over from a and b, because x or y may already be scaled.
  Wide wx = Wide::From(Coefficient(a)), wy = Wide::From(Coefficient(b));
  scale = std::max(a.scale_, b.scale_);
  // One of these two calls has an exponent of 0 and changes nothing.
  wx.MultiplyByPowerOfTen(scale - a.scale_);
  wy.MultiplyByPowerOfTen(scale - b.scale_);
  if (a.negative_ == b.negative_) {
    wx.Add(wy);
    return Round(wx, scale, a.negative_);
  }
  // Subtract needs the larger value on the left, which also supplies the sign.
  if (wx >= wy) {
    wx.Subtract(wy);
    return Round(wx, scale, a.negative_);
  }
  wy.Subtract(wx);
  return Round(wy, scale, b.negative_);
}

Decimal DecimalBuilder::Multiply(const Decimal& a, const Decimal& b) {
  // The scales add up, so trailing zeros stay: 2.50 × 2 is 250 × 2 at scale 2, or 5.00. The sum
  // can pass MaxScale; Round then drops the surplus.
  const int scale = a.scale_ + b.scale_;
  const bool negative = a.negative_ != b.negative_;
  // Both coefficients fit 64 bits, so the product fits 128 and is exact.
  if (a.high_ == 0 && b.high_ == 0 && scale <= Decimal::MaxScale) {
    const DecimalU128 product = DecimalU128{a.low_} * b.low_;
    if (product < kCoefficientLimit) return Make(product, scale, negative);
  }
  return Round(Wide::Product(Coefficient(a), Coefficient(b)), scale, negative);
}

// Signs are ignored here; operator<=> deals with them. Scales are aligned as in Add, so 2.5 and
// 2.50 compare equal.
std::strong_ordering DecimalBuilder::CompareMagnitudes(const Decimal& a, const Decimal& b) {
  DecimalU128 x = Coefficient(a), y = Coefficient(b);
  if (a.scale_ == b.scale_) return x <=> y;
  const bool raiseA = a.scale_ < b.scale_;
  const int d = std::abs(a.scale_ - b.scale_);
  DecimalU128& raised = raiseA ? x : y;
  const DecimalU128 factor = PowerOfTen(d);
  if (BitLength(raised) + BitLength(factor) <= 127) {
    raised *= factor;
    return x <=> y;
  }
  Wide wx = Wide::From(Coefficient(a)), wy = Wide::From(Coefficient(b));
  (raiseA ? wx : wy).MultiplyByPowerOfTen(d);
  return wx <=> wy;
}

// Accepts an optional minus, digits, an optional point with digits and an optional exponent. A
// leading plus, spaces, ".5" and "5." are refused. `value` is written only when the result is Ok.
DecimalBuilder::ParseResult DecimalBuilder::Parse(std::string_view text, Decimal& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  const std::size_t integerStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
  std::string_view fractionDigits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    fractionDigits = text.substr(fractionStart, i - fractionStart);
    if (fractionDigits.empty()) return ParseResult::NotANumber;
  }
  if (integerDigits.empty()) return ParseResult::NotANumber;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    const std::size_t exponentStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Far beyond any scale: kept from growing without changing what it decides.
      if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == exponentStart) return ParseResult::NotANumber;
    if (exponentNegative) exponent = -exponent;
  }
  if (i != text.size()) return ParseResult::NotANumber;

  // The exponent shifts the point: "1.25e1" has 2 - 1 = 1 decimal place, so 125 reads as 12.5. A
  // negative scale means zeros to append.
  const std::int64_t scale = static_cast<std::int64_t>(fractionDigits.size()) - exponent;
  // The common case: up to 19 digits and a scale that needs no rounding.
  if (integerDigits.size() + fractionDigits.size() <= 19 && scale >= 0 && scale <= Decimal::MaxScale) {
    // Nineteen digits stay below 10^19 and so fit 64 bits. Trailing zeros count toward the scale,
    // so "2.50" keeps two places.
    std::uint64_t coefficient = 0;
    for (char c : integerDigits) coefficient = coefficient * 10 + static_cast<std::uint64_t>(c - '0');
    for (char c : fractionDigits) coefficient = coefficient * 10 + static_cast<std::uint64_t>(c - '0');
    value = Make(coefficient, static_cast<int>(scale), negative);
    return ParseResult::Ok;
  }

  // Significant digits only: leading zeros carry nothing, whichever part they are in.
  std::string digits;
  digits.reserve(integerDigits.size() + fractionDigits.size());
  digits.append(integerDigits).append(fractionDigits);
  // For all zeros the search gives npos, and min turns that into the full length, which leaves the
  // string empty.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  const auto size = static_cast<std::int64_t>(digits.size());
  if (digits.empty()) {
    // Zero is valid whatever its exponent: "0e5" has scale -5 and is stored with scale 0.
    value = Make(0, static_cast<int>(std::clamp<std::int64_t>(scale, 0, Decimal::MaxScale)), false);
    return ParseResult::Ok;
  }
  if (scale < 0) {
    // A whole number: every digit is kept, then scaled up.
    if (size - scale > 29) return ParseResult::Overflow;
    // The check above has limited the number to 29 digits, so "1e28" gets here and "1e29" does
    // not. It also keeps a huge exponent out of the multiplication.
    Wide exact;
    for (char c : digits) exact.AppendDigit(c - '0');
    exact.MultiplyByPowerOfTen(static_cast<int>(-scale));
    // Needed besides the digit count: "8e28" has 29 digits but exceeds 2^96.
    if (!exact.FitsCoefficient()) return ParseResult::Overflow;
    value = Make(exact.Low128(), 0, negative);
    return ParseResult::Ok;
  }
  // Digits beyond the 28th decimal fall away, and more while the rest is too large for 96 bits; the
  // rounding is done once, from the digits as written.
  for (std::int64_t drop = std::max<std::int64_t>(0, scale - Decimal::MaxScale); drop <= scale; ++drop) {
    // How many leading digits remain. Negative when the whole number lies more than one place
    // below the last decimal kept.
    const std::int64_t keep = size - drop;
    // Thirty significant digits can never fit, so such attempts are skipped without building the
    // number.
    if (keep > 29) continue;
    Wide exact;
    const std::size_t kept = keep > 0 ? static_cast<std::size_t>(keep) : 0;
    for (std::size_t k = 0; k < kept; ++k) exact.AppendDigit(digits[k] - '0');
    if (drop > 0) {
      // The first dropped digit, then one standing for whether anything follows it.
      const bool firstExists = keep >= 0;
      // With keep below zero, the first dropped digit is an implied 0, so the result rounds to
      // zero: "1e-40" becomes 0 at scale 28.
      exact.AppendDigit(firstExists ? digits[kept] - '0' : 0);
      // Two digits are enough to round correctly: 2 followed by 5001 becomes 251 and gives 3,
      // while 2 followed by 5000 becomes 250 and gives 2.
      exact.AppendDigit(!firstExists || digits.find_first_not_of('0', kept + 1) != std::string::npos ? 1 : 0);
      exact = DropDigits(exact, 2);
    }
    // Rounding up may have passed 96 bits; the loop then drops one more digit from the original
    // text.
    if (exact.FitsCoefficient()) {
      value = Make(exact.Low128(), static_cast<int>(scale - drop), negative);
      return ParseResult::Ok;
    }
  }
  // Even without decimals the whole part is too large.
  return ParseResult::Overflow;
}

Decimal Decimal::MaxValue() {
  return DecimalBuilder::Make(kCoefficientLimit - 1, 0, false);
}

Decimal Decimal::MinValue() {
  return DecimalBuilder::Make(kCoefficientLimit - 1, 0, true);
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  Decimal value;
  // Malformed text and overflow look the same to the caller; Parse tells them apart by exception.
  if (DecimalBuilder::Parse(text, value) != DecimalBuilder::ParseResult::Ok) return std::nullopt;
  return value;
}

Decimal Decimal::Parse(std::string_view text) {
  Decimal value;
  switch (DecimalBuilder::Parse(text, value)) {
    case DecimalBuilder::ParseResult::Ok:
      return value;
    case DecimalBuilder::ParseResult::Overflow:
      throw OverflowException(kOverflow);
    default:
      throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
  }
}

std::string Decimal::ToString() const {
  char buffer[48];
  char* begin = buffer;
  char* end = buffer + sizeof buffer;
  // Both branches leave the digits in begin..end: to_chars writes from the front and moves the
  // end, while the loop writes backward from the end and moves the start.
  if (high_ == 0) {
    end = std::to_chars(buffer, end, low_).ptr;
  } else {
    begin = end;
    DecimalU128 coefficient = DecimalBuilder::Coefficient(*this);
    do {
      *--begin = static_cast<char>('0' + static_cast<int>(coefficient % 10));
      coefficient /= 10;
    } while (coefficient != 0);
  }
  std::string text;
  const auto digits = static_cast<std::size_t>(end - begin);
  text.reserve(digits + scale_ + 3);
  if (negative_) text += '-';
  if (scale_ == 0) return text.append(begin, end);
  // No digit is left for the whole part: coefficient 5 at scale 3 gives "0.", two zeros and "5".
  if (digits <= scale_) {
    text += "0.";
    text.append(scale_ - digits, '0');
    return text.append(begin, end);
  }
  // 12345 at scale 2 splits into "123" and "45". Trailing zeros are printed, so equal values can
  // give different text.
  text.append(begin, end - scale_);
  text += '.';
  return text.append(end - scale_, end);
}

Decimal Decimal::operator-() const {
  Decimal negated = *this;
  // Negating zero leaves it positive, as Make does.
  negated.negative_ = !negative_ && !IsZero();
  return negated;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  return DecimalBuilder::Add(a, b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return DecimalBuilder::Multiply(a, b);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  // Zero is never negative, so different signs settle the order without looking at the digits.
  if (a.negative_ != b.negative_)
    return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  const std::strong_ordering magnitudes = DecimalBuilder::CompareMagnitudes(a, b);
  // Comparing 0 with the ordering reverses it: 1 is less than 2, so -1 is greater than -2.
  return a.negative_ ? 0 <=> magnitudes : magnitudes;
}

std::size_t Decimal::Hash() const {
  // Trailing zeros of the fraction dropped, so 2.50 and 2.5 meet.
  DecimalU128 coefficient = DecimalBuilder::Coefficient(*this);
  int scale = scale_;
  // Equal values must hash alike whatever their scale. Zero runs down to scale 0.
  while (scale > 0 && coefficient % 10 == 0) {
    coefficient /= 10;
    --scale;
  }
  std::uint64_t hash = static_cast<std::uint64_t>(coefficient) * 0x9e3779b97f4a7c15ULL;
  // Folds in the upper 32 bits of the coefficient and the scale, which takes the low 8 bits of the
  // shifted word.
  hash ^= (static_cast<std::uint64_t>(coefficient >> 64) << 8 | static_cast<std::uint64_t>(scale)) +
          0x7f4a7c159e3779b9ULL + (hash << 6) + (hash >> 2);
  // Inverted for negative values, so that 1 and -1 get different hashes.
  return static_cast<std::size_t>(negative_ ? ~hash : hash);
}

Decimal Abs(const Decimal& value) {
  return value.IsNegative() ? -value : value;
}

}  // namespace base
