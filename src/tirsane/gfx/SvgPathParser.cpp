/*
 * Reads path data in one forward pass: Parse finds each command letter, and Execute reads one set
 * of its arguments, adds to the path and moves the pen. The reading methods share pos_, which goes
 * back only when ReadNumber is about to fail, so that the error names the number's start. Execute
 * also leaves the subpath's start, the last control point and the last command in fields, since
 * relative, smooth and close commands depend on what came before. Parse moves the finished path
 * out, so a parser serves one call.
 */
#include "tirsane/gfx/SvgPathParser.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Exceptions.h"

namespace tirsane::gfx {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsCommand(char c) {
  switch (c) {
    case 'M':
    case 'm':
    case 'L':
    case 'l':
    case 'H':
    case 'h':
    case 'V':
    case 'v':
    case 'C':
    case 'c':
    case 'S':
    case 's':
    case 'Q':
    case 'q':
    case 'T':
    case 't':
    case 'A':
    case 'a':
    case 'Z':
    case 'z':
      return true;
    default:
      return false;
  }
}

}  // namespace

void SvgPathParser::Fail(const std::string& what) const {
  throw base::ArgumentException(fmt::format("The path data is not valid: {} at offset {}.", what, pos_),
                                "data");
}

void SvgPathParser::SkipSpace() {
  while (!AtEnd() && IsSpace(data_[pos_])) ++pos_;
}

void SvgPathParser::SkipSeparator() {
  SkipSpace();
  if (!AtEnd() && data_[pos_] == ',') {
    ++pos_;
    SkipSpace();
    // Refuses a doubled comma and one before a command or the end: "10,,20" and "10 20,L" both
    // fail here.
    if (!AtNumberStart()) Fail("a number must follow ','");
  }
}

// Looks at one character only, so a lone '-' passes here and fails in ReadNumber.
bool SvgPathParser::AtNumberStart() const {
  if (AtEnd()) return false;
  char c = data_[pos_];
  return IsDigit(c) || c == '.' || c == '-' || c == '+';
}

float SvgPathParser::ReadNumber() {
  if (AtEnd()) Fail("expected a number, found the end");
  size_t begin = pos_;
  bool negative = false;
  // std::from_chars accepts no leading '+', so the sign is taken off here and applied to the
  // result.
  if (data_[pos_] == '+' || data_[pos_] == '-') negative = data_[pos_++] == '-';
  size_t mantissa = pos_;
  size_t digits = 0;
  while (!AtEnd() && IsDigit(data_[pos_])) ++pos_, ++digits;
  // A second '.' starts the next number: "1.5.5" is 1.5 then .5.
  if (!AtEnd() && data_[pos_] == '.') {
    ++pos_;
    while (!AtEnd() && IsDigit(data_[pos_])) ++pos_, ++digits;
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) {
    pos_ = begin;
    Fail(AtEnd() ? "expected a number, found the end"
                 : fmt::format("expected a number, found '{}'", data_[begin]));
  }
  // No command is an 'e', so one right after a number can only open its exponent.
  if (!AtEnd() && (data_[pos_] == 'e' || data_[pos_] == 'E')) {
    ++pos_;
    if (!AtEnd() && (data_[pos_] == '+' || data_[pos_] == '-')) ++pos_;
    if (AtEnd() || !IsDigit(data_[pos_])) Fail("an exponent needs digits");
    while (!AtEnd() && IsDigit(data_[pos_])) ++pos_;
  }
  double value = 0;
  // Parsed as a double and checked before narrowing: 1e39 fits a double but not a float, and is
  // refused.
  auto [end, ec] = std::from_chars(data_.data() + mantissa, data_.data() + pos_, value);
  if (ec != std::errc() || end != data_.data() + pos_ || !std::isfinite(value) ||
      std::abs(value) > std::numeric_limits<float>::max()) {
    pos_ = begin;
    Fail("number out of range");
  }
  return static_cast<float>(negative ? -value : value);
}

// Takes exactly one character, since flags may stand unseparated: in "0110" an arc reads flag 0,
// flag 1, then x = 10.
bool SvgPathParser::ReadFlag() {
  if (AtEnd() || (data_[pos_] != '0' && data_[pos_] != '1')) Fail("expected an arc flag (0 or 1)");
  return data_[pos_++] == '1';
}

Path SvgPathParser::Parse() {
  SkipSpace();
  // Empty or blank text is no error and gives an empty path.
  if (AtEnd()) return std::move(path_);
  if (data_[pos_] != 'M' && data_[pos_] != 'm') Fail("the data must begin with a move command");
  while (true) {
    SkipSpace();
    if (AtEnd()) break;
    char c = data_[pos_];
    if (!IsCommand(c)) Fail(fmt::format("unexpected character '{}'", c));
    ++pos_;
    SkipSpace();
    // A close takes no arguments, so a number after it is refused as an unexpected character on
    // the next turn.
    if (c == 'Z' || c == 'z') {
      Execute(c);
      continue;
    }
    // A command takes one set of arguments, then repeats while numbers follow (a move repeats as lines).
    char command = c;
    // The body runs before the test, so a command with no arguments fails in ReadNumber.
    do {
      Execute(command);
      // "m5 5 10 0" moves to (5, 5), then draws a line to (15, 5).
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
      SkipSeparator();
    } while (AtNumberStart());
  }
  return std::move(path_);
}

void SvgPathParser::Execute(char command) {
  bool relative = command >= 'a' && command <= 'z';
  // Fixed for the whole argument set: both control points and the end of a 'c' are offsets from
  // where the curve starts, not from each other.
  Point base = relative ? current_ : Point{};
  auto readPoint = [&] {
    float x = ReadNumber();
    SkipSeparator();
    float y = ReadNumber();
    return Point{base.X + x, base.Y + y};
  };
  char upper = static_cast<char>(relative ? command - 'a' + 'A' : command);
  bool smoothCubic = previous_ == 'C' || previous_ == 'S';
  bool smoothQuad = previous_ == 'Q' || previous_ == 'T';
  switch (upper) {
    case 'M': {
      Point p = readPoint();
      path_.MoveTo(p.X, p.Y);
      current_ = start_ = p;
      break;
    }
    case 'L': {
      Point p = readPoint();
      path_.LineTo(p.X, p.Y);
      current_ = p;
      break;
    }
    case 'H': {
      float x = ReadNumber() + base.X;
      path_.LineTo(x, current_.Y);
      current_.X = x;
      break;
    }
    case 'V': {
      float y = ReadNumber() + base.Y;
      path_.LineTo(current_.X, y);
      current_.Y = y;
      break;
    }
    case 'C': {
      Point c1 = readPoint();
      SkipSeparator();
      Point c2 = readPoint();
      SkipSeparator();
      Point p = readPoint();
      path_.CubicTo(c1.X, c1.Y, c2.X, c2.Y, p.X, p.Y);
      lastControl_ = c2, current_ = p;
      break;
    }
    case 'S': {
      // Mirrors the last control point through the pen: pen (10, 10) and control (8, 4) give (12,
      // 16). After anything but a cubic, the pen itself is the control point.
      Point c1 = smoothCubic ? current_ * 2 - lastControl_ : current_;
      Point c2 = readPoint();
      SkipSeparator();
      Point p = readPoint();
      path_.CubicTo(c1.X, c1.Y, c2.X, c2.Y, p.X, p.Y);
      lastControl_ = c2, current_ = p;
      break;
    }
    case 'Q': {
      Point c = readPoint();
      SkipSeparator();
      Point p = readPoint();
      path_.QuadTo(c.X, c.Y, p.X, p.Y);
      lastControl_ = c, current_ = p;
      break;
    }
    case 'T': {
      Point c = smoothQuad ? current_ * 2 - lastControl_ : current_;
      Point p = readPoint();
      path_.QuadTo(c.X, c.Y, p.X, p.Y);
      // Keeps the mirrored control point, so a chain of T commands goes on reflecting.
      lastControl_ = c, current_ = p;
      break;
    }
    case 'A': {
      // Radii and rotation are never offset; a relative arc shifts only its end point.
      float rx = ReadNumber();
      SkipSeparator();
      float ry = ReadNumber();
      SkipSeparator();
      float rotation = ReadNumber();
      SkipSeparator();
      bool large = ReadFlag();
      SkipSeparator();
      bool sweep = ReadFlag();
      SkipSeparator();
      Point p = readPoint();
      path_.ArcTo(rx, ry, rotation, large, sweep, p.X, p.Y);
      current_ = p;
      break;
    }
    case 'Z':
      path_.Close();
      current_ = start_;
      break;
  }
  // Set last, as the smooth tests above need the command before this one. It is kept in upper
  // case, so 's' also follows 'c'. Lines and arcs leave lastControl_ stale, but then neither test
  // holds and it goes unread.
  previous_ = upper;
}

}  // namespace tirsane::gfx
