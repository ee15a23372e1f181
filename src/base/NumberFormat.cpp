#include "base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "base/Decimal.h"
#include "base/Exceptions.h"
#include "base/RoundTrip.h"

namespace base {
namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";
constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr std::string_view kCurrencySymbol = "\xC2\xA4";
constexpr int kMaxPrecision = 999;
// Custom patterns see a double through its first 15 significant digits (7 for a float), so 0.1 + 0.2
// with "0.##################" prints 0.3; standard formats see every digit.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;

// value = 0.d1d2d3... × 10^scale; no leading or trailing zeros, no digits at all for zero.
struct Number {
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

// `text` is plain decimal ("123.0450", "0.0007"), without a sign.
void SetDigits(Number& number, std::string_view text) {
  const std::size_t point = text.find('.');
  const int integerDigits = static_cast<int>(point == std::string_view::npos ? text.size() : point);
  std::string all;
  all.reserve(text.size());
  for (char c : text)
    if (c != '.') all.push_back(c);
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return;
  const std::size_t last = all.find_last_not_of('0');
  number.digits = all.substr(first, last - first + 1);
  number.scale = integerDigits - static_cast<int>(first);
}

// Every digit of the binary value: m × 2^e with m odd has exactly -e decimals when e < 0, so a fixed
// conversion with that many decimals is exact.
Number ExactDigits(double value) {
  Number number;
  number.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return number;
  int binaryExponent;
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binaryExponent), 53));
  binaryExponent -= 53;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++binaryExponent;
  }
  const int decimals = binaryExponent < 0 ? -binaryExponent : 0;
  // At most 309 integer digits, or "0." and 1074 decimals below one.
  char buffer[1200];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  SetDigits(number, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  return number;
}

Number IntegerDigits(std::uint64_t magnitude, bool negative) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  Number number;
  SetDigits(number, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  number.negative = negative && !number.IsZero();
  return number;
}

// Keeps the first `position` digits, rounding half away from zero. The digits are exact, so a digit
// of 5 or more at the cut means the rest is at or past the midpoint. A result of zero loses its sign.
void RoundAt(Number& number, int position) {
  if (position < 0) {
    number.digits.clear();
  } else if (static_cast<std::size_t>(position) < number.digits.size()) {
    const bool up = number.digits[static_cast<std::size_t>(position)] >= '5';
    number.digits.resize(static_cast<std::size_t>(position));
    if (up) {
      while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
      if (number.digits.empty()) {
        number.digits = "1";
        ++number.scale;
      } else {
        ++number.digits.back();
      }
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.IsZero()) {
    number.scale = 0;
    number.negative = false;
  }
}

// Hands out the digits in order, then zeros.
class DigitReader {
 public:
  explicit DigitReader(const Number& number) : digits_(number.digits) {}
  char Next() { return next_ < digits_.size() ? digits_[next_++] : '0'; }
  bool HasMore() const { return next_ < digits_.size(); }

 private:
  std::string_view digits_;
  std::size_t next_ = 0;
};

void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool positiveSign) {
  out.push_back(symbol);
  if (exponent < 0) {
    out.push_back('-');
    exponent = -exponent;
  } else if (positiveSign) {
    out.push_back('+');
  }
  const std::string digits = std::to_string(exponent);
  if (static_cast<int>(digits.size()) < minDigits)
    out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

std::string Fixed(const Number& number, int decimals, bool grouped) {
  std::string out;
  DigitReader reader(number);
  int position = number.scale;
  if (position > 0) {
    for (; position > 0; --position) {
      out.push_back(reader.Next());
      if (grouped && position > 1 && (position - 1) % 3 == 0) out.push_back(',');
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    const int leadingZeros = std::min(-position, decimals);
    if (leadingZeros > 0) {
      out.append(static_cast<std::size_t>(leadingZeros), '0');
      decimals -= leadingZeros;
    }
    for (; decimals > 0; --decimals) out.push_back(reader.Next());
  }
  return out;
}

std::string Scientific(const Number& number, int digits, char symbol) {
  std::string out;
  DigitReader reader(number);
  out.push_back(reader.Next());
  if (digits != 1) out.push_back('.');
  for (int i = 1; i < digits; ++i) out.push_back(reader.Next());
  AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, symbol, 3, true);
  return out;
}

// Positional unless the exponent reaches the precision or falls below -4.
std::string General(const Number& number, int precision, char symbol) {
  std::string out;
  DigitReader reader(number);
  const bool scientific = number.scale > precision || number.scale < -3;
  int position = scientific ? 1 : number.scale;
  if (position > 0) {
    for (; position > 0; --position) out.push_back(reader.Next());
  } else {
    out.push_back('0');
  }
  if (reader.HasMore() || position < 0) {
    out.push_back('.');
    for (; position < 0; ++position) out.push_back('0');
    while (reader.HasMore()) out.push_back(reader.Next());
  }
  if (scientific) AppendExponent(out, number.scale - 1, symbol, 2, true);
  return out;
}

struct Specifier {
  char letter = 0;  // 0 for a custom pattern
  int precision = -1;
};

Specifier ParseSpecifier(std::string_view format) {
  Specifier specifier;
  if (format.empty()) {
    specifier.letter = 'G';
    return specifier;
  }
  const char first = format[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return specifier;
  int precision = 0;
  for (std::size_t i = 1; i < format.size(); ++i) {
    const char c = format[i];
    if (c < '0' || c > '9') return specifier;  // a letter followed by anything else is a pattern
    precision = precision * 10 + (c - '0');
    if (precision > kMaxPrecision) throw FormatException(kBadFormat);
  }
  specifier.letter = first;
  specifier.precision = format.size() > 1 ? precision : -1;
  return specifier;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
}

std::string Sign(const Number& number) {
  return number.negative ? "-" : "";
}

// C, E, F, G with a precision, N and P over exact digits.
std::string FormatStandard(Number number, Specifier specifier) {
  const char symbol = specifier.letter == Upper(specifier.letter) ? 'E' : 'e';
  const int precision = specifier.precision;
  switch (Upper(specifier.letter)) {
    case 'C': {
      const int decimals = precision < 0 ? 2 : precision;
      RoundAt(number, number.scale + decimals);
      const std::string body = std::string(kCurrencySymbol) + Fixed(number, decimals, true);
      return number.negative ? "(" + body + ")" : body;
    }
    case 'E': {
      const int digits = (precision < 0 ? 6 : precision) + 1;
      RoundAt(number, digits);
      return Sign(number) + Scientific(number, digits, symbol);
    }
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? 2 : precision;
      RoundAt(number, number.scale + decimals);
      return Sign(number) + Fixed(number, decimals, Upper(specifier.letter) == 'N');
    }
    case 'G':
      RoundAt(number, precision);
      return Sign(number) + General(number, precision, symbol);
    case 'P': {
      const int decimals = precision < 0 ? 2 : precision;
      if (!number.IsZero()) number.scale += 2;
      RoundAt(number, number.scale + decimals);
      return Sign(number) + Fixed(number, decimals, true) + " %";
    }
    default:
      throw FormatException(kBadFormat);
  }
}

// ---- Custom patterns ----

// Length of the UTF-8 sequence starting at `i`, so an escaped character is copied whole.
std::size_t SequenceLength(std::string_view format, std::size_t i) {
  const auto lead = static_cast<unsigned char>(format[i]);
  const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t length = 1;
  while (length < wanted && i + length < format.size() &&
         (static_cast<unsigned char>(format[i + length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// `i` is just past the opening quote; returns the index just past the closing one (or the end).
std::size_t SkipQuoted(std::string_view format, std::size_t i, char quote) {
  const std::size_t close = format.find(quote, i);
  return close == std::string_view::npos ? format.size() : close + 1;
}

// Start of section 0, 1 (negative) or 2 (zero). A missing or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == '\'' || c == '"') {
      i = SkipQuoted(format, i, c);
    } else if (c == '\\') {
      if (i < format.size()) i += SequenceLength(format, i);
    } else if (c == ';' && --section == 0) {
      return i < format.size() && format[i] != ';' ? i : 0;
    }
  }
  return 0;
}

// Past an exponent's "0", "+0" or "-0" and its further zeros, starting just after the E; npos when
// the E is a plain letter.
std::size_t ExponentEnd(std::string_view format, std::size_t i) {
  if (i < format.size() && (format[i] == '+' || format[i] == '-')) ++i;
  if (i >= format.size() || format[i] != '0') return std::string_view::npos;
  while (i < format.size() && format[i] == '0') ++i;
  return i;
}

struct Section {
  int digitCount = 0;       // '0' and '#' placeholders
  int decimalPos = -1;      // placeholders before the decimal point
  int firstZero = INT_MAX;  // placeholder index of the first '0'
  int lastZero = 0;         // one past the placeholder index of the last '0'
  int scaleAdjust = 0;      // ×100 per %, ×1000 per ‰, ÷1000 per comma right before the point
  bool grouping = false;
  bool scientific = false;
};

Section ParseSection(std::string_view format, std::size_t start) {
  Section section;
  int commaPos = -1, commaCount = 0;
  std::size_t i = start;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == ';') break;
    switch (c) {
      case '#':
        ++section.digitCount;
        break;
      case '0':
        if (section.firstZero == INT_MAX) section.firstZero = section.digitCount;
        section.lastZero = ++section.digitCount;
        break;
      case '.':
        if (section.decimalPos < 0) section.decimalPos = section.digitCount;
        break;
      case ',':
        // Commas among the integer placeholders group; a run right before the point scales.
        if (section.digitCount > 0 && section.decimalPos < 0) {
          if (commaPos == section.digitCount) {
            ++commaCount;
            break;
          }
          if (commaPos >= 0) section.grouping = true;
          commaPos = section.digitCount;
          commaCount = 1;
        }
        break;
      case '%':
        section.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        i = SkipQuoted(format, i, c);
        break;
      case '\\':
        if (i < format.size()) i += SequenceLength(format, i);
        break;
      case 'E':
      case 'e':
        if (const std::size_t end = ExponentEnd(format, i); end != std::string_view::npos) {
          section.scientific = true;
          i = end;
        }
        break;
      default:
        if (format.substr(i - 1).starts_with(kPerMille)) {
          section.scaleAdjust += 3;
          i += kPerMille.size() - 1;
        }
        break;
    }
  }
  if (section.decimalPos < 0) section.decimalPos = section.digitCount;
  if (commaPos >= 0) {
    if (commaPos == section.decimalPos)
      section.scaleAdjust -= 3 * commaCount;
    else
      section.grouping = true;
  }
  return section;
}

std::string FormatCustom(Number number, std::string_view format) {
  std::size_t start = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
  Section section;
  while (true) {
    section = ParseSection(format, start);
    if (number.IsZero()) {
      number.negative = false;
      break;
    }
    number.scale += section.scaleAdjust;
    RoundAt(number,
            section.scientific ? section.digitCount : number.scale + section.digitCount - section.decimalPos);
    if (!number.IsZero()) break;
    // Rounded away to nothing: the zero section, if there is one, takes over.
    const std::size_t zeroSection = FindSection(format, 2);
    if (zeroSection == start) break;
    start = zeroSection;
  }

  // Positions count integer places down to 1, then 0 at the point and negative for decimals. The
  // '0' placeholders print a zero where there is no digit from position zeroFillTop down to just
  // above zeroFillBottom.
  const int zeroFillTop = section.firstZero < section.decimalPos ? section.decimalPos - section.firstZero : 0;
  const int zeroFillBottom =
      section.lastZero > section.decimalPos ? section.decimalPos - section.lastZero : 0;
  int position, excess;  // excess > 0: integer digits beyond the placeholders; < 0: placeholders to spare
  if (section.scientific) {
    position = section.decimalPos;
    excess = 0;
  } else {
    position = std::max(number.scale, section.decimalPos);
    excess = number.scale - section.decimalPos;
  }
  const int shownIntegerDigits = std::max(zeroFillTop, position + std::min(excess, 0));

  std::string out;
  DigitReader reader(number);
  auto appendDigit = [&](char digit) {
    out.push_back(digit);
    if (section.grouping && position > 1 && (position - 1) % 3 == 0 && position - 1 < shownIntegerDigits)
      out.push_back(',');
  };
  bool pointWritten = false;
  bool exponentPending = section.scientific;
  std::size_t i = start;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == ';') break;
    if (excess > 0 && (c == '#' || c == '0' || c == '.')) {
      // The first placeholder takes the integer digits the pattern has no room for.
      for (; excess > 0; --excess, --position) appendDigit(reader.Next());
    }
    switch (c) {
      case '#':
      case '0': {
        char digit = 0;
        if (excess < 0) {
          ++excess;
          if (position <= zeroFillTop) digit = '0';
        } else if (reader.HasMore()) {
          digit = reader.Next();
        } else if (position > zeroFillBottom) {
          digit = '0';
        }
        if (digit != 0) appendDigit(digit);
        --position;
        break;
      }
      case '.':
        if (position == 0 && !pointWritten &&
            (zeroFillBottom < 0 || (section.decimalPos < section.digitCount && reader.HasMore()))) {
          out.push_back('.');
          pointWritten = true;
        }
        break;
      case ',':
        break;
      case '%':
        out.push_back('%');
        break;
      case '\'':
      case '"': {
        const std::size_t close = format.find(c, i);
        out.append(format.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i));
        i = close == std::string_view::npos ? format.size() : close + 1;
        break;
      }
      case '\\':
        if (i < format.size()) {
          const std::size_t length = SequenceLength(format, i);
          out.append(format.substr(i, length));
          i += length;
        }
        break;
      case 'E':
      case 'e': {
        const std::size_t end = ExponentEnd(format, i);
        if (end == std::string_view::npos) {
          out.push_back(c);
        } else if (exponentPending) {
          const bool sign = format[i] != '0';
          const int zeros = static_cast<int>(end - i) - (sign ? 1 : 0);
          AppendExponent(out, number.IsZero() ? 0 : number.scale - section.decimalPos, c, std::min(zeros, 10),
                         format[i] == '+');
          exponentPending = false;
          i = end;
        } else {
          // Only the first exponent is one; a later E0 is text.
          out.push_back(c);
          out.append(format.substr(i, end - i));
          i = end;
        }
        break;
      }
      default:
        out.push_back(c);  // literals, including the bytes of ‰
        break;
    }
  }
  if (number.negative && start == 0) out.insert(0, "-");
  return out;
}

std::string FormatFloating(double value, std::string_view format, bool isFloat) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const Specifier specifier = ParseSpecifier(format);
  auto roundTrip = [&] {
    std::string text = isFloat ? FormatRoundTrip(static_cast<float>(value)) : FormatRoundTrip(value);
    // "r" and "g" write their exponent in lower case.
    if (specifier.letter == 'r' || specifier.letter == 'g') std::replace(text.begin(), text.end(), 'E', 'e');
    return text;
  };
  switch (Upper(specifier.letter)) {
    case 0: {
      Number number = ExactDigits(value);
      RoundAt(number, isFloat ? kFloatCustomDigits : kDoubleCustomDigits);
      return FormatCustom(std::move(number), format);
    }
    case 'R':
      return roundTrip();
    case 'G':
      if (specifier.precision <= 0) return roundTrip();
      break;
    case 'D':
    case 'X':
      throw FormatException(kBadFormat);
  }
  return FormatStandard(ExactDigits(value), specifier);
}

// `bits` is the value's two's-complement pattern in a type `width` bits wide, for X.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, int width,
                          std::string_view format) {
  const Specifier specifier = ParseSpecifier(format);
  auto padded = [&](std::string digits) {
    if (static_cast<int>(digits.size()) < specifier.precision)
      digits.insert(0, static_cast<std::size_t>(specifier.precision) - digits.size(), '0');
    return digits;
  };
  char buffer[24];
  switch (Upper(specifier.letter)) {
    case 0:
      return FormatCustom(IntegerDigits(magnitude, negative), format);
    case 'G':
      if (specifier.precision > 0) break;
      [[fallthrough]];
    case 'D': {
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
      return (negative ? "-" : "") + padded(std::string(buffer, result.ptr));
    }
    case 'X': {
      if (width < 64) bits &= (std::uint64_t{1} << width) - 1;
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
      std::string digits(buffer, result.ptr);
      if (specifier.letter == 'X') std::transform(digits.begin(), digits.end(), digits.begin(), Upper);
      return padded(std::move(digits));
    }
    case 'R':
      throw FormatException(kBadFormat);
  }
  return FormatStandard(IntegerDigits(magnitude, negative), specifier);
}

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

double RoundWhole(double value, MidpointRounding mode) {
  const double rounded = std::round(value);  // halves away from zero
  if (mode == MidpointRounding::ToEven && std::fabs(value - rounded) == 0.5)
    return 2.0 * std::round(value / 2.0);
  return rounded;
}

}  // namespace

std::string Format(double value, std::string_view format) {
  return FormatFloating(value, format, false);
}

std::string Format(float value, std::string_view format) {
  return FormatFloating(value, format, true);
}

std::string Format(std::int32_t value, std::string_view format) {
  return FormatInteger(Magnitude(value), value < 0,
                       static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)), 32, format);
}

std::string Format(std::uint32_t value, std::string_view format) {
  return FormatInteger(value, false, value, 32, format);
}

std::string Format(std::int64_t value, std::string_view format) {
  return FormatInteger(Magnitude(value), value < 0, static_cast<std::uint64_t>(value), 64, format);
}

std::string Format(std::uint64_t value, std::string_view format) {
  return FormatInteger(value, false, value, 64, format);
}

std::string Format(const Decimal& value, std::string_view format) {
  const Specifier specifier = ParseSpecifier(format);
  std::string text = value.ToString();
  Number number;
  number.negative = value.IsNegative();
  SetDigits(number, std::string_view(text).substr(number.negative ? 1 : 0));
  switch (Upper(specifier.letter)) {
    case 0:
      return FormatCustom(std::move(number), format);
    case 'G':
      if (specifier.precision <= 0) return text;
      break;
    case 'D':
    case 'X':
    case 'R':
      throw FormatException(kBadFormat);
  }
  return FormatStandard(std::move(number), specifier);
}

double Round(double value, MidpointRounding mode) {
  return RoundWhole(value, mode);
}

double Round(double value, int digits, MidpointRounding mode) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < 0 || digits > 15)
    throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 15, inclusive.");
  // Beyond 1e16 every double is already whole.
  if (std::fabs(value) < 1e16) {
    const double power = kPowersOfTen[digits];
    value = RoundWhole(value * power, mode) / power;
  }
  return value;
}

}  // namespace base
