#include "base/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Hex.h"
#include "base/JsonArena.h"
#include "base/JsonException.h"
#include "base/JsonPull.h"
#include "base/JsonScan.h"
#include "base/Utf16.h"

namespace base {
namespace {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A byte as messages show it: itself when printable ASCII, otherwise "0xNN".
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
  return std::string{'0', 'x', HexDigitUpper(byte >> 4u), HexDigitUpper(byte)};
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
// Bytes after the copy of the text, so word-wide scans may read past its end.
constexpr std::size_t kPadding = 32;
static_assert(kPadding >= JsonScan::Padding);

// Writes `codePoint` (U+FFFD for anything that is not a scalar value) as UTF-8 at `out`; returns the
// byte count.
int WriteUtf8(char* out, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = ReplacementCharacter;
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 4;
}

// Finished values of the open containers, reused by every parse on a thread so that a parse allocates
// nothing here once the thread has read a document of its size.
struct Slot {
  const void* Data;
  std::uint32_t Size;
  JsonValueKind Kind;
};
struct NameSlot {
  const char* Data;
  std::uint32_t Size;
};
[[noreturn]] void ThrowTooManyValues(std::size_t most) {
  throw JsonException(
      "The JSON document holds more than " + std::to_string(most) + " values, the most this read allows.",
      JsonException::Kind::TooLarge);
}

// A stack of plain slots whose push stays inline in the parser's loops: two pointers to compare and one
// to bump, the growth out of line.
template <class T>
class SlotStack {
 public:
  [[gnu::always_inline]] void push_back(const T& item) {
    if (top_ == limit_) [[unlikely]]
      Grow();
    *top_++ = item;
  }
  const T& back() const { return top_[-1]; }
  const T* data() const { return items_.data(); }
  std::size_t size() const { return static_cast<std::size_t>(top_ - items_.data()); }
  void resize(std::size_t size) { top_ = items_.data() + size; }  // only ever shrinks
  void clear() { top_ = items_.data(); }
  // Growing past `most` slots throws JsonException of kind TooLarge; 0 for no limit.
  void SetCeiling(std::size_t most) { ceiling_ = most; }
  // Empties the stack; a thread that once read a huge document does not keep its scratch space.
  void Trim(std::size_t most) {
    if (items_.size() > most) items_ = {};
    top_ = items_.data();
    limit_ = top_ + items_.size();
  }

 private:
  [[gnu::noinline]] void Grow() {
    const std::size_t size = this->size();
    if (ceiling_ != 0 && size >= ceiling_) ThrowTooManyValues(ceiling_);
    items_.resize(items_.size() * 2 + 256);
    top_ = items_.data() + size;
    limit_ = items_.data() + items_.size();
  }

  std::vector<T> items_;
  T* top_ = nullptr;
  T* limit_ = nullptr;
  std::size_t ceiling_ = 0;
};

struct Scratch {
  SlotStack<Slot> Values;
  SlotStack<NameSlot> Names;
};

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// A thread that once read a huge document does not keep its scratch space.
void TrimScratch(Scratch& scratch) {
  constexpr std::size_t kKeptSlots = std::size_t{1} << 16;
  scratch.Values.Trim(kKeptSlots);
  scratch.Names.Trim(kKeptSlots);
}

// What each escapable character stands for after a backslash, 0 for the rest ('u' has its own reader).
constexpr auto kSimpleEscape = [] {
  std::array<char, 256> table{};
  table['"'] = '"';
  table['\\'] = '\\';
  table['/'] = '/';
  table['b'] = '\b';
  table['f'] = '\f';
  table['n'] = '\n';
  table['r'] = '\r';
  table['t'] = '\t';
  return table;
}();

constexpr const char* kDigitExpectedAtEnd = "Expected a digit ('0'-'9'), but instead reached end of data.";

}  // namespace

class JsonReader::Parser {
 public:
  // `pulled`: the text is read value by value (JsonPull), building nodes only for the values it keeps.
  Parser(std::string_view text, const JsonReaderOptions& options, JsonArena& arena, Scratch& scratch,
         bool pulled = false)
      : original_(text.data()),
        allowTrailingCommas_(options.AllowTrailingCommas),
        skipComments_(options.CommentHandling == JsonCommentHandling::Skip),
        slices_(options.Slices),
        values_(scratch.Values),
        names_(scratch.Names) {
    if (options.MaxDepth < 0) throw ArgumentOutOfRangeException("MaxDepth", "Max depth must be positive.");
    maxDepth_ = options.MaxDepth == 0 ? DefaultMaxDepth : std::min(options.MaxDepth, HardMaxDepth);
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
      throw JsonException("The JSON text is 4 GiB or longer, more than one document can hold.", 0, 0);
    // One block holds the text and, in typical documents, every value: the text's copy, then nodes of
    // 16 bytes per value and 32 per member, about 1.7 times the text when most values are short.
    arena.Expect((pulled ? text.size() : text.size() * 3) + kPadding + 4096);
    // Strings and numbers are views into this copy; escapes are decoded in place, never growing.
    text_ = arena.Copy(text, kPadding);
    begin_ = text_;
    end_ = text_ + text.size();
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) begin_ += 3;
    arena_ = &arena;
    values_.clear();
    names_.clear();
    maxValues_ = options.MaxValues;
    values_.SetCeiling(maxValues_);
    if (slices_) slices_->clear();
  }

  // The position in the text lives in a local of this loop, handed by reference to the helpers inlined
  // into it and by value to the rest, so it stays in a register rather than going through memory at
  // every token.
  JsonValue Run() {
    char* p = begin_;
    SkipWhitespace(p);
    if (p == end_)
      Fail(p,
           "The input does not contain any JSON tokens. Expected the input to start with a valid JSON token, "
           "while isFinalBlock is true.");
    ParseValue(p, static_cast<std::size_t>(maxDepth_));
    SkipWhitespace(p);
    if (p != end_) Fail(p, Quoted(*p, " is invalid after a single JSON value. Expected end of data."));
    const Slot root = values_.back();
    return View(root.Kind, root.Data, root.Size);
  }

  // The steps of JsonPull that its inline fast paths leave to the parser: each does exactly what the
  // parser does at that point of the text, failing as it fails. `p` is where the step starts and ends.

  // The text's first value starts at the answer.
  char* PullBegin() {
    char* p = begin_;
    SkipWhitespace(p);
    if (p == end_)
      Fail(p,
           "The input does not contain any JSON tokens. Expected the input to start with a valid JSON token, "
           "while isFinalBlock is true.");
    return p;
  }

  // After the opening bracket (`first`) or a value of an object or array: false at its closing
  // bracket, consumed; otherwise consumes the separator and, in an object, the next member's name.
  bool PullNext(char*& p, bool isObject, bool first, std::string_view& name) {
    SkipWhitespaceInContainer(p);
    const char close = isObject ? '}' : ']';
    if (first) {
      if (*p == close) {
        ++p;
        return false;
      }
    } else {
      const char c = *p;
      if (c == close) {
        ++p;
        return false;
      }
      if (c != ',') {
        if (c == '}' || c == ']') Fail(p, Quoted(c, " is invalid without a matching open."));
        Fail(p, Quoted(c, " is invalid after a value. Expected either ',', '}', or ']'."));
      }
      ++p;
      SkipWhitespaceInContainer(p);
      if (*p == close) {
        if (!allowTrailingCommas_)
          Fail(p, std::string("The JSON ") + (isObject ? "object" : "array") +
                      " contains a trailing comma at the end which is not supported in this mode. Change "
                      "the reader options.");
        ++p;
        return false;
      }
    }
    if (isObject) name = ReadName(p);
    return true;
  }

  // A string, number or literal at p.
  JsonValue PullScalar(char*& p) {
    const Slot slot = Scalar(p, *p);
    return View(slot.Kind, slot.Data, slot.Size);
  }

  // The value at p with all it holds, nested at most `depth` deep; a document sharing the arena when
  // `keep`, otherwise only checked.
  JsonValue PullValue(char*& p, std::size_t depth, bool keep) {
    values_.clear();
    names_.clear();
    frames_.clear();
    ParseValue(p, depth);
    const Slot root = values_.back();
    values_.clear();
    if (!keep) return JsonValue();
    arena_->AddRef();
    return Document(arena_, View(root.Kind, root.Data, root.Size));
  }

  // Only blanks follow the value that ended at p.
  void PullEnd(char* p) {
    SkipWhitespace(p);
    if (p != end_) Fail(p, Quoted(*p, " is invalid after a single JSON value. Expected end of data."));
  }

  // No array or object may open at p: the nesting is as deep as allowed.
  [[noreturn]] void FailDepth(const char* p) const {
    Fail(p,
         "The maximum configured depth of " + std::to_string(maxDepth_) +
             " has been exceeded. Cannot read next JSON " + (*p == '[' ? "array." : "object."),
         JsonException::Kind::TooDeep);
  }

  // p holds no JSON value.
  [[noreturn]] void FailValueStart(const char* p) const {
    Fail(p, Quoted(*p, " is an invalid start of a value."));
  }

  int MaxDepth() const { return maxDepth_; }
  char* Text() const { return text_; }
  char* End() const { return end_; }

 private:
  // Reads the value at p (never the end of the text) with everything it holds, nested at most `depth`
  // deep, as the last of the finished values; p ends just after it.
  [[gnu::always_inline]] void ParseValue(char*& p, std::size_t depth) {
    for (;;) {
      // A value starts at p (never at the end of the text).
      const char c = *p;
      if (c == '[' || c == '{') {
        if (frames_.size() >= depth) FailDepth(p);
        const bool isObject = c == '{';
        std::size_t slice = 0;
        if (slices_) {
          slice = slices_->size();
          slices_->push_back({static_cast<std::size_t>(p - text_), 0});
        }
        frames_.push_back({values_.size(), names_.size(), slice, isObject});
        ++p;
        SkipWhitespaceInContainer(p);
        if (*p != (isObject ? '}' : ']')) {
          if (isObject) ReadPropertyName(p);
          continue;
        }
        ++p;
        Close(p);
      } else if (slices_) {
        const char* start = p;
        ReadScalar(p, c);
        slices_->push_back({static_cast<std::size_t>(start - text_), static_cast<std::size_t>(p - start)});
      } else {
        ReadScalar(p, c);
      }
      if (AfterValue(p)) return;
    }
  }

  struct Frame {
    std::size_t valueStart;
    std::size_t nameStart;
    std::size_t slice;  // index into slices_ when they are kept
    bool isObject;
  };

  // A string's end: the position after its closing quote and its decoded length.
  struct StringEnd {
    char* Next;
    std::size_t Size;
  };

  // Consumes separators and closing brackets after a value; returns true when the root value is complete
  // and false when the next value starts at p.
  [[gnu::always_inline]] bool AfterValue(char*& p) {
    while (!frames_.empty()) {
      SkipWhitespaceInContainer(p);
      const bool isObject = frames_.back().isObject;
      const char c = *p;
      if (c == ',') {
        ++p;
        SkipWhitespaceInContainer(p);
        if (*p == (isObject ? '}' : ']')) {
          if (!allowTrailingCommas_)
            Fail(p, std::string("The JSON ") + (isObject ? "object" : "array") +
                        " contains a trailing comma at the end which is not supported in this mode. Change "
                        "the reader options.");
          ++p;
          Close(p);
          continue;
        }
        if (isObject) ReadPropertyName(p);
        return false;
      }
      if (c == (isObject ? '}' : ']')) {
        ++p;
        Close(p);
        continue;
      }
      if (c == '}' || c == ']') Fail(p, Quoted(c, " is invalid without a matching open."));
      Fail(p, Quoted(c, " is invalid after a value. Expected either ',', '}', or ']'."));
    }
    return true;
  }

  // The container's children move once, into an array of exactly their number in the arena. `p` is just
  // past its closing bracket.
  void Close(const char* p) {
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (slices_) {
      JsonSourceSlice& slice = (*slices_)[frame.slice];
      slice.Length = static_cast<std::size_t>(p - text_) - slice.Offset;
    }
    const std::size_t count = values_.size() - frame.valueStart;
    const Slot* values = values_.data() + frame.valueStart;
    nodes_ += count;
    if (maxValues_ != 0 && nodes_ > maxValues_) ThrowTooManyValues(maxValues_);
    if (!frame.isObject) {
      auto* items = count ? static_cast<JsonValue*>(arena_->Allocate(count * sizeof(JsonValue))) : nullptr;
      for (std::size_t i = 0; i < count; ++i)
        new (items + i) JsonValue(View(values[i].Kind, values[i].Data, values[i].Size));
      values_.resize(frame.valueStart);
      values_.push_back({items, static_cast<std::uint32_t>(count), JsonValueKind::Array});
      return;
    }
    auto* members = count ? static_cast<JsonMember*>(arena_->Allocate(count * sizeof(JsonMember))) : nullptr;
    const NameSlot* names = names_.data() + frame.nameStart;
    for (std::size_t i = 0; i < count; ++i)
      new (members + i) JsonMember{NameView(names[i].Data, names[i].Size),
                                   View(values[i].Kind, values[i].Data, values[i].Size)};
    names_.resize(frame.nameStart);
    values_.resize(frame.valueStart);
    values_.push_back({members, static_cast<std::uint32_t>(count), JsonValueKind::Object});
  }

  // At '"' (whitespace skipped): reads the name, the ':' and the whitespace before the value.
  [[gnu::always_inline]] void ReadPropertyName(char*& p) {
    const std::string_view name = ReadName(p);
    names_.push_back({name.data(), static_cast<std::uint32_t>(name.size())});
  }

  [[gnu::always_inline]] std::string_view ReadName(char*& p) {
    if (*p != '"') Fail(p, Quoted(*p, " is an invalid start of a property name. Expected a '\"'."));
    ++p;
    const std::string_view name = ReadString(p);
    SkipWhitespaceInContainer(p);
    if (*p != ':') Fail(p, Quoted(*p, " is invalid after a property name. Expected a ':'."));
    ++p;
    SkipWhitespaceInContainer(p);
    return name;
  }

  [[gnu::always_inline]] void ReadScalar(char*& p, char c) { values_.push_back(Scalar(p, c)); }

  [[gnu::always_inline]] Slot Scalar(char*& p, char c) {
    switch (c) {
      case '"': {
        ++p;
        const std::string_view text = ReadString(p);
        return {text.data(), static_cast<std::uint32_t>(text.size()), JsonValueKind::String};
      }
      case 't':
        ReadLiteral(p, "true");
        return {nullptr, 0, JsonValueKind::True};
      case 'f':
        ReadLiteral(p, "false");
        return {nullptr, 0, JsonValueKind::False};
      case 'n':
        ReadLiteral(p, "null");
        return {nullptr, 0, JsonValueKind::Null};
      default:
        if (c == '-' || IsDigit(c)) return ReadNumber(p);
        FailValueStart(p);
    }
  }

  [[gnu::always_inline]] void ReadLiteral(char*& p, std::string_view literal) {
    // The padding after the text makes the whole-word compare safe at its end.
    if (std::memcmp(p, literal.data(), literal.size()) != 0) [[unlikely]]
      FailLiteral(p, literal);
    p += literal.size();
  }

  [[noreturn, gnu::noinline]] void FailLiteral(const char* p, std::string_view literal) const {
    std::size_t i = 1;
    while (p + i != end_ && p[i] == literal[i]) ++i;
    Fail(p + i,
         Quoted(std::string_view(p, static_cast<std::size_t>(std::min<const char*>(p + i + 1, end_) - p)),
                " is an invalid JSON literal. Expected the literal ") +
             Quoted(literal, "."));
  }

  // The text's end reads as a zero byte, which no part of a number takes, so only a fault looks at it.
  [[gnu::always_inline]] Slot ReadNumber(char*& position) {
    const char* start = position;
    char* p = position;
    if (*p == '-') {
      ++p;
      RequireDigit(p, "immediately after a sign character ('+' or '-')");
    }
    if (*p == '0') {
      ++p;
      if (IsDigit(*p)) Fail(p, "Invalid leading zero before " + Quoted(*p, "."));
    } else {
      p = const_cast<char*>(JsonScan::Digits(p));
    }
    if (*p == '.') {
      ++p;
      RequireDigit(p, "immediately after a decimal point ('.')");
      p = const_cast<char*>(JsonScan::Digits(p));
    }
    if (*p == 'e' || *p == 'E') {
      ++p;
      if (*p == '+' || *p == '-') {
        ++p;
        RequireDigit(p, "immediately after a sign character ('+' or '-')");
      } else {
        RequireDigit(p, "immediately after the exponent character ('e' or 'E')");
      }
      p = const_cast<char*>(JsonScan::Digits(p));
    }
    const char c = *p;
    if (c != ',' && c != '}' && c != ']' && p != end_ && c != ' ' && c != '\n' && c != '\r' && c != '\t' &&
        c != '/')
      Fail(p, Quoted(c, " is invalid at the end of a number. Expected a delimiter."));
    position = p;
    return {start, static_cast<std::uint32_t>(p - start), JsonValueKind::Number};
  }

  [[gnu::always_inline]] void RequireDigit(const char* p, const char* where) const {
    if (!IsDigit(*p)) [[unlikely]]
      FailDigit(p, where);
  }

  [[noreturn, gnu::noinline]] void FailDigit(const char* p, const char* where) const {
    if (p == end_) Fail(p, kDigitExpectedAtEnd);
    Fail(p, Quoted(*p, " is invalid within a number, ") + where + ". Expected a digit ('0'-'9').");
  }

  // After the opening quote: checks the string, decodes its escapes in place and consumes the closing
  // quote. The answer is a view into the copy of the text.
  [[gnu::always_inline]] std::string_view ReadString(char*& p) {
    auto* const start = reinterpret_cast<unsigned char*>(p);
    const unsigned char* stop = JsonScan::StringBody(start, reinterpret_cast<const unsigned char*>(end_));
    if (*stop == '"') [[likely]] {
      p = const_cast<char*>(reinterpret_cast<const char*>(stop + 1));
      return {reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start)};
    }
    const StringEnd rest = ReadEscapedString(start, const_cast<unsigned char*>(stop));
    p = rest.Next;
    return {reinterpret_cast<const char*>(start), rest.Size};
  }

  // The rest of a string from its first stop that is not the closing quote. The text's end reads as a
  // zero byte, never as a quote.
  StringEnd ReadEscapedString(unsigned char* start, unsigned char* p) {
    const auto* const end = reinterpret_cast<const unsigned char*>(end_);
    unsigned char* out = p;  // where decoded bytes go
    for (;;) {
      const unsigned char c = *p;
      if (c == '"') return {reinterpret_cast<char*>(p + 1), static_cast<std::size_t>(out - start)};
      if (p == end) Fail(end_, "Expected end of string, but instead reached end of data.");
      if (c >= 0x80) Fail(reinterpret_cast<const char*>(p), "Cannot read invalid UTF-8 JSON text.");
      if (c != '\\')
        Fail(reinterpret_cast<const char*>(p),
             Quoted(static_cast<char>(c),
                    " is invalid within a JSON string. The string should be correctly escaped."));
      p = ReadEscape(p + 1, end, out);
      p = const_cast<unsigned char*>(JsonScan::StringBody(p, end, out));
    }
  }

  // After a backslash: writes the escaped character at `out` (never past the escape's own bytes), advances
  // it and returns the position after the escape.
  unsigned char* ReadEscape(unsigned char* p, const unsigned char* end, unsigned char*& out) {
    if (const char simple = kSimpleEscape[*p]) {
      *out++ = static_cast<unsigned char>(simple);
      return p + 1;
    }
    if (*p == 'u') return ReadUnicodeEscape(p, end, out);
    if (p == end) Fail(end_, "Expected end of string, but instead reached end of data.");
    Fail(reinterpret_cast<const char*>(p),
         Quoted(static_cast<char>(*p),
                " is an invalid escapable character within a JSON string. The string should be correctly "
                "escaped."));
  }

  // At the 'u' of "\uXXXX".
  unsigned char* ReadUnicodeEscape(unsigned char* p, const unsigned char* end, unsigned char*& out) {
    const char32_t unit = ReadHex4(p + 1, end);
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
          out += WriteUtf8(reinterpret_cast<char*>(out), CombineSurrogates(unit, static_cast<char32_t>(low)));
          return p + 6;
        }
      }
    }
    out += WriteUtf8(reinterpret_cast<char*>(out), unit);  // a lone half is written as U+FFFD
    return p;
  }

  char32_t ReadHex4(const unsigned char* p, const unsigned char* end) {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(static_cast<char>(p[i]));
      if (digit < 0) [[unlikely]] {
        if (p + i == end) Fail(end_, "Expected end of string, but instead reached end of data.");
        Fail(
            reinterpret_cast<const char*>(p + i),
            Quoted(static_cast<char>(p[i]),
                   " is not a hex digit following '\\u' within a JSON string. The string should be correctly "
                   "escaped."));
      }
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  // The text's end reads as a zero byte, which is neither whitespace nor a comment.
  [[gnu::always_inline]] void SkipWhitespace(char*& p) const {
    for (;;) {
      const auto c = static_cast<unsigned char>(*p);
      if (c > ' ') {
        if (c != '/' || !skipComments_) return;
        p = SkipComment(p);
      } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        ++p;
      } else {
        return;
      }
    }
  }

  // Inside an object or array the text must go on: its end is an unclosed container.
  [[gnu::always_inline]] void SkipWhitespaceInContainer(char*& p) const {
    SkipWhitespace(p);
    if (p == end_) Fail(p, kEndOfDataInContainer);
  }

  // At '/': skips a // line comment or a /* block */ comment; returns the position after it.
  char* SkipComment(char* p) const {
    const char* start = p;
    if (end_ - p >= 2 && p[1] == '/') return std::find(p + 2, end_, '\n');
    if (end_ - p >= 2 && p[1] == '*') {
      for (char* q = p + 2; end_ - q >= 2; ++q) {
        if (q[0] == '*' && q[1] == '/') return q + 2;
      }
      Fail(end_, "Expected end of comment, but instead reached end of data.");
    }
    Fail(start + 1 < end_ ? start + 1 : end_,
         Quoted(start + 1 < end_ ? Shown(start[1]) : std::string("/"),
                " is invalid after '/' at the beginning of the comment. Expected either '/' or '*'."));
  }

  // Lines are counted in the text as given: escapes already decoded in the copy may have written line
  // breaks of their own.
  [[noreturn]] void Fail(const char* at, const std::string& reason,
                         JsonException::Kind kind = JsonException::Kind::Invalid) const {
    const char* first = original_ + (begin_ - text_);
    const char* last = original_ + (at - text_);
    std::int64_t line = 0;
    const char* lineStart = first;
    for (const char* q = first; q < last; ++q) {
      if (*q == '\n') {
        ++line;
        lineStart = q + 1;
      }
    }
    throw JsonException(reason, line, static_cast<std::int64_t>(last - lineStart), kind);
  }

  const char* original_;  // the text as given
  char* text_ = nullptr;  // its copy, before any byte-order mark
  char* begin_ = nullptr;
  char* end_ = nullptr;
  int maxDepth_ = DefaultMaxDepth;
  std::size_t maxValues_ = 0;
  std::size_t nodes_ = 1;  // the root, and the values moved into the arena so far
  bool allowTrailingCommas_;
  bool skipComments_;
  std::vector<JsonSourceSlice>* slices_;
  JsonArena* arena_ = nullptr;
  SlotStack<Slot>& values_;     // finished values of the open containers, innermost last
  SlotStack<NameSlot>& names_;  // names of the members in values_ that belong to objects
  std::vector<Frame> frames_;
};

JsonValue JsonReader::Parse(std::string_view utf8, const JsonReaderOptions& options) {
  Scratch& scratch = ThreadScratch();
  JsonArena* arena = JsonArena::Create();
  try {
    JsonValue root = Parser(utf8, options, *arena, scratch).Run();
    TrimScratch(scratch);
    return Document(arena, root);
  } catch (...) {
    arena->Release();
    throw;
  }
}

JsonValue JsonReader::Document(JsonArena* arena, const JsonValue& root) {
  if (root.kind_ >= JsonValueKind::True) {
    arena->Release();  // a literal holds nothing of the text
    return root;
  }
  auto* share = new JsonShare{{1}, arena, View(root.kind_, root.ptr_, root.size_)};
  return JsonValue(root.kind_, share, 0, JsonValue::Storage::Shared);
}

JsonPull::Key::Key(std::string_view name) {
  for (const char c : name)
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return;
  size_ = static_cast<std::uint32_t>(name.size() + 3);
  bytes_.assign((size_ + 15) / 16 * 16, '\0');
  bytes_[0] = '"';
  name.copy(bytes_.data() + 1, name.size());
  bytes_[size_ - 2] = '"';
  bytes_[size_ - 1] = ':';
  const unsigned last = (size_ - 1) % 16 + 1;
  lastMask_ = last == 16 ? 0xFFFFu : (1u << last) - 1;
}

JsonPull::JsonPull(std::string_view utf8, int maxDepth, std::size_t maxValues) : arena_(JsonArena::Create()) {
  try {
    parser_ = new JsonReader::Parser(utf8, {.MaxDepth = maxDepth, .MaxValues = maxValues}, *arena_,
                                     ThreadScratch(), true);
    p_ = parser_->PullBegin();
  } catch (...) {
    delete parser_;
    arena_->Release();
    throw;
  }
  begin_ = parser_->Text();
  end_ = parser_->End();
  maxDepth_ = parser_->MaxDepth();
}

JsonPull::~JsonPull() {
  delete parser_;
  arena_->Release();  // values kept by Capture hold references of their own
}

bool JsonPull::NextSlow(bool isObject, std::string_view& name) {
  const bool more = parser_->PullNext(p_, isObject, first_, name);
  first_ = false;
  if (!more) --depth_;
  return more;
}

void JsonPull::SkipContainer() {
  if (*p_ == '[') {
    EnterArray();
    while (NextItem()) Skip();
    return;
  }
  EnterObject();
  std::string_view name;
  while (NextMember(name)) Skip();
}

JsonValue JsonPull::ScalarSlow() {
  return parser_->PullScalar(p_);
}

JsonValue JsonPull::Take(bool keep) {
  JsonValue value = parser_->PullValue(p_, static_cast<std::size_t>(maxDepth_ - depth_), keep);
  TrimScratch(ThreadScratch());
  return value;
}

void JsonPull::End() {
  parser_->PullEnd(p_);
}

void JsonPull::FailValueStart() const {
  parser_->FailValueStart(p_);
}

void JsonPull::FailDepth() const {
  parser_->FailDepth(p_);
}

}  // namespace base
