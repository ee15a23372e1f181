#include "base/JsonReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/Utf16.h"

namespace base {
namespace {

// Bytes that a string body can copy without a closer look: printable ASCII other than '"' and '\'.
constexpr auto kPlainStringByte = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
  return table;
}();

// True when any of the eight bytes needs a closer look (see kPlainStringByte). A borrow can only
// mark bytes above a byte that really matches, so the answer is exact.
inline bool HasSpecialByte(std::uint64_t x) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  constexpr std::uint64_t highs = 0x8080808080808080ull;
  const std::uint64_t quote = x ^ (ones * '"');
  const std::uint64_t backslash = x ^ (ones * '\\');
  const std::uint64_t bits =
      ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((x - ones * 0x20) & ~x) | x;
  return (bits & highs) != 0;
}

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A byte as messages show it: itself when printable ASCII, otherwise "0xNN".
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string{'0', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
}

// "'<c>'" followed by `rest`: the form of most messages. Kept out of line: it only runs on failure.
[[gnu::cold, gnu::noinline]] std::string Quoted(std::string_view shown, std::string_view rest) {
  std::string message;
  message.reserve(shown.size() + rest.size() + 2);
  message += '\'';
  message += shown;
  message += '\'';
  message += rest;
  return message;
}

[[gnu::cold, gnu::noinline]] std::string Quoted(char c, std::string_view rest) {
  return Quoted(Shown(c), rest);
}

constexpr const char* kEndOfDataInContainer =
    "Expected depth to be zero at the end of the JSON payload. There is an open JSON object or array that "
    "should be closed.";
constexpr const char* kDigitExpectedAtEnd = "Expected a digit ('0'-'9'), but instead reached end of data.";

}  // namespace

class JsonReader::Parser {
 public:
  Parser(std::string_view text, const JsonReaderOptions& options)
      : begin_(text.data()),
        p_(text.data()),
        end_(text.data() + text.size()),
        allowTrailingCommas_(options.AllowTrailingCommas),
        skipComments_(options.CommentHandling == JsonCommentHandling::Skip),
        text_(text.data()),
        slices_(options.Slices) {
    if (options.MaxDepth < 0) throw ArgumentOutOfRangeException("MaxDepth", "Max depth must be positive.");
    maxDepth_ = options.MaxDepth == 0 ? DefaultMaxDepth : std::min(options.MaxDepth, HardMaxDepth);
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) begin_ = p_ = p_ + 3;
    values_.reserve(64);
    names_.reserve(32);
    if (slices_) slices_->clear();
  }

  JsonValue Run() {
    SkipWhitespace();
    if (p_ == end_)
      Fail(p_,
           "The input does not contain any JSON tokens. Expected the input to start with a valid JSON token, "
           "while isFinalBlock is true.");
    for (;;) {
      // A value starts at p_ (never at the end of the text).
      const char c = *p_;
      if (c == '[' || c == '{') {
        if (frames_.size() >= static_cast<std::size_t>(maxDepth_))
          Fail(p_, "The maximum configured depth of " + std::to_string(maxDepth_) +
                       " has been exceeded. Cannot read next JSON " + (c == '[' ? "array." : "object."));
        const bool isObject = c == '{';
        std::size_t slice = 0;
        if (slices_) {
          slice = slices_->size();
          slices_->push_back({static_cast<std::size_t>(p_ - text_), 0});
        }
        frames_.push_back({values_.size(), names_.size(), slice, isObject});
        ++p_;
        SkipWhitespaceInContainer();
        if (*p_ != (isObject ? '}' : ']')) {
          if (isObject) ReadPropertyName();
          continue;
        }
        ++p_;
        Close();
      } else if (slices_) {
        const char* start = p_;
        ReadScalar(c);
        slices_->push_back({static_cast<std::size_t>(start - text_), static_cast<std::size_t>(p_ - start)});
      } else {
        ReadScalar(c);
      }
      if (AfterValue()) break;
    }
    SkipWhitespace();
    if (p_ != end_) Fail(p_, Quoted(*p_, " is invalid after a single JSON value. Expected end of data."));
    return std::move(values_.back());
  }

 private:
  struct Frame {
    std::size_t valueStart;
    std::size_t nameStart;
    std::size_t slice;  // index into slices_ when they are kept
    bool isObject;
  };

  // Consumes separators and closing brackets after a value; returns true when the root value is complete
  // and false when the next value starts at p_.
  bool AfterValue() {
    while (!frames_.empty()) {
      SkipWhitespaceInContainer();
      const bool isObject = frames_.back().isObject;
      const char c = *p_;
      if (c == ',') {
        ++p_;
        SkipWhitespaceInContainer();
        if (*p_ == (isObject ? '}' : ']')) {
          if (!allowTrailingCommas_)
            Fail(p_, std::string("The JSON ") + (isObject ? "object" : "array") +
                         " contains a trailing comma at the end which is not supported in this mode. Change "
                         "the reader options.");
          ++p_;
          Close();
          continue;
        }
        if (isObject) ReadPropertyName();
        return false;
      }
      if (c == (isObject ? '}' : ']')) {
        ++p_;
        Close();
        continue;
      }
      if (c == '}' || c == ']') Fail(p_, Quoted(c, " is invalid without a matching open."));
      Fail(p_, Quoted(c, " is invalid after a value. Expected either ',', '}', or ']'."));
    }
    return true;
  }

  void Close() {
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (slices_) {
      JsonSourceSlice& slice = (*slices_)[frame.slice];
      slice.Length = static_cast<std::size_t>(p_ - text_) - slice.Offset;
    }
    const auto first = values_.begin() + static_cast<std::ptrdiff_t>(frame.valueStart);
    if (!frame.isObject) {
      std::vector<JsonValue> items(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
      values_.erase(first, values_.end());
      values_.push_back(JsonValue::Array(std::move(items)));
      return;
    }
    std::vector<JsonMember> members;
    members.reserve(values_.size() - frame.valueStart);
    auto name = names_.begin() + static_cast<std::ptrdiff_t>(frame.nameStart);
    for (auto value = first; value != values_.end(); ++value, ++name)
      members.push_back(JsonMember{std::move(*name), std::move(*value)});
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(frame.nameStart), names_.end());
    values_.erase(first, values_.end());
    values_.push_back(JsonValue::Object(std::move(members)));
  }

  // At '"' (whitespace skipped): reads the name, the ':' and the whitespace before the value.
  void ReadPropertyName() {
    if (*p_ != '"') Fail(p_, Quoted(*p_, " is an invalid start of a property name. Expected a '\"'."));
    ++p_;
    names_.emplace_back();
    ReadString(names_.back());
    SkipWhitespaceInContainer();
    if (*p_ != ':') Fail(p_, Quoted(*p_, " is invalid after a property name. Expected a ':'."));
    ++p_;
    SkipWhitespaceInContainer();
  }

  void ReadScalar(char c) {
    switch (c) {
      case '"': {
        ++p_;
        std::string text;
        ReadString(text);
        values_.push_back(JsonValue::String(std::move(text)));
        return;
      }
      case 't':
        ReadLiteral("true");
        values_.push_back(JsonValue::Boolean(true));
        return;
      case 'f':
        ReadLiteral("false");
        values_.push_back(JsonValue::Boolean(false));
        return;
      case 'n':
        ReadLiteral("null");
        values_.emplace_back();
        return;
      default:
        if (c == '-' || IsDigit(c)) {
          ReadNumber();
          return;
        }
        Fail(p_, Quoted(c, " is an invalid start of a value."));
    }
  }

  void ReadLiteral(std::string_view literal) {
    for (std::size_t i = 1; i < literal.size(); ++i) {
      if (p_ + i == end_ || p_[i] != literal[i])
        Fail(p_ + i, Quoted(std::string_view(p_, static_cast<std::size_t>(std::min(p_ + i + 1, end_) - p_)),
                            " is an invalid JSON literal. Expected the literal ") +
                         Quoted(literal, "."));
    }
    p_ += literal.size();
  }

  void ReadNumber() {
    const char* start = p_;
    if (*p_ == '-') {
      ++p_;
      RequireDigit("immediately after a sign character ('+' or '-')");
    }
    if (*p_ == '0') {
      ++p_;
      if (p_ != end_ && IsDigit(*p_)) Fail(p_, "Invalid leading zero before " + Quoted(*p_, "."));
    } else {
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      RequireDigit("immediately after a decimal point ('.')");
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) {
        ++p_;
        RequireDigit("immediately after a sign character ('+' or '-')");
      } else {
        RequireDigit("immediately after the exponent character ('e' or 'E')");
      }
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_) {
      const char c = *p_;
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != ',' && c != ']' && c != '}' && c != '/')
        Fail(p_, Quoted(c, " is invalid at the end of a number. Expected a delimiter."));
    }
    values_.push_back(MakeNumber(std::string(start, p_)));
  }

  void RequireDigit(const char* where) {
    if (p_ == end_) Fail(p_, kDigitExpectedAtEnd);
    if (!IsDigit(*p_))
      Fail(p_, Quoted(*p_, " is invalid within a number, ") + where + ". Expected a digit ('0'-'9').");
  }

  // After the opening quote: decodes into `out` and consumes the closing quote.
  void ReadString(std::string& out) {
    auto p = reinterpret_cast<const unsigned char*>(p_);
    const auto end = reinterpret_cast<const unsigned char*>(end_);
    auto run = p;
    for (;;) {
      while (end - p >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        if (HasSpecialByte(chunk)) break;
        p += 8;
      }
      while (p != end && kPlainStringByte[*p]) ++p;
      if (p == end) Fail(end_, "Expected end of string, but instead reached end of data.");
      const unsigned char c = *p;
      if (c == '"') {
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        p_ = reinterpret_cast<const char*>(p + 1);
        return;
      }
      if (c >= 0x80) {
        char32_t ignored;
        const int length = DecodeUtf8Sequence(p, end, ignored);
        if (length == 0) Fail(reinterpret_cast<const char*>(p), "Cannot read invalid UTF-8 JSON text.");
        p += length;
        continue;
      }
      if (c != '\\')
        Fail(reinterpret_cast<const char*>(p),
             Quoted(static_cast<char>(c),
                    " is invalid within a JSON string. The string should be correctly escaped."));
      out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
      p = ReadEscape(p + 1, end, out);
      run = p;
    }
  }

  // After a backslash: appends the escaped character and returns the position after the escape.
  const unsigned char* ReadEscape(const unsigned char* p, const unsigned char* end, std::string& out) {
    if (p == end) Fail(end_, "Expected end of string, but instead reached end of data.");
    switch (*p) {
      case '"':
        out.push_back('"');
        return p + 1;
      case '\\':
        out.push_back('\\');
        return p + 1;
      case '/':
        out.push_back('/');
        return p + 1;
      case 'b':
        out.push_back('\b');
        return p + 1;
      case 'f':
        out.push_back('\f');
        return p + 1;
      case 'n':
        out.push_back('\n');
        return p + 1;
      case 'r':
        out.push_back('\r');
        return p + 1;
      case 't':
        out.push_back('\t');
        return p + 1;
      case 'u':
        break;
      default:
        Fail(reinterpret_cast<const char*>(p),
             Quoted(static_cast<char>(*p),
                    " is an invalid escapable character within a JSON string. The string should be correctly "
                    "escaped."));
    }
    char32_t unit = ReadHex4(p + 1, end);
    p += 5;
    if (IsHighSurrogate(unit)) {
      // A high surrogate pairs only with a directly following low-surrogate escape; anything else is
      // left for the next round and the lone half becomes U+FFFD.
      if (end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
        int low = 0;
        for (int i = 2; i < 6 && low >= 0; ++i) {
          const int digit = HexValue(static_cast<char>(p[i]));
          low = digit < 0 ? -1 : low * 16 + digit;
        }
        if (low >= 0 && IsLowSurrogate(static_cast<char32_t>(low))) {
          AppendUtf8(out, CombineSurrogates(unit, static_cast<char32_t>(low)));
          return p + 6;
        }
      }
    }
    AppendUtf8(out, unit);  // a lone half is written as U+FFFD
    return p;
  }

  char32_t ReadHex4(const unsigned char* p, const unsigned char* end) {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (p + i == end) Fail(end_, "Expected end of string, but instead reached end of data.");
      const int digit = HexValue(static_cast<char>(p[i]));
      if (digit < 0)
        Fail(
            reinterpret_cast<const char*>(p + i),
            Quoted(static_cast<char>(p[i]),
                   " is not a hex digit following '\\u' within a JSON string. The string should be correctly "
                   "escaped."));
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  void SkipWhitespace() {
    while (p_ != end_) {
      const char c = *p_;
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        ++p_;
      } else if (c == '/' && skipComments_) {
        SkipComment();
      } else {
        return;
      }
    }
  }

  // Inside an object or array the text must go on: its end is an unclosed container.
  void SkipWhitespaceInContainer() {
    SkipWhitespace();
    if (p_ == end_) Fail(p_, kEndOfDataInContainer);
  }

  // At '/': skips a // line comment or a /* block */ comment.
  void SkipComment() {
    const char* start = p_;
    if (end_ - p_ >= 2 && p_[1] == '/') {
      p_ = std::find(p_ + 2, end_, '\n');
      return;
    }
    if (end_ - p_ >= 2 && p_[1] == '*') {
      for (const char* q = p_ + 2; end_ - q >= 2; ++q) {
        if (q[0] == '*' && q[1] == '/') {
          p_ = q + 2;
          return;
        }
      }
      Fail(end_, "Expected end of comment, but instead reached end of data.");
    }
    Fail(start + 1 < end_ ? start + 1 : end_,
         Quoted(start + 1 < end_ ? Shown(start[1]) : std::string("/"),
                " is invalid after '/' at the beginning of the comment. Expected either '/' or '*'."));
  }

  [[noreturn]] void Fail(const char* at, const std::string& reason) const {
    std::int64_t line = 0;
    const char* lineStart = begin_;
    for (const char* q = begin_; q < at; ++q) {
      if (*q == '\n') {
        ++line;
        lineStart = q + 1;
      }
    }
    throw JsonException(reason, line, static_cast<std::int64_t>(at - lineStart));
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  int maxDepth_ = DefaultMaxDepth;
  bool allowTrailingCommas_;
  bool skipComments_;
  const char* text_;  // the text as given, before any byte-order mark
  std::vector<JsonSourceSlice>* slices_;
  std::vector<JsonValue> values_;   // finished values of the open containers, innermost last
  std::vector<std::string> names_;  // names of the members in values_ that belong to objects
  std::vector<Frame> frames_;
};

JsonValue JsonReader::Parse(std::string_view utf8, const JsonReaderOptions& options) {
  return Parser(utf8, options).Run();
}

}  // namespace base
