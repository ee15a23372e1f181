#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/JsonReader.h"
#include "base/JsonScan.h"
#include "base/JsonValue.h"

namespace base {

class JsonArena;

// Reads one JSON text value by value in document order, for readers that bind what they read as they
// go rather than building the whole document first. It accepts exactly the texts JsonReader::Parse
// accepts with the same depth (strict JSON: no comments, no trailing commas) and fails where it fails,
// with its messages; a text that fails may fail later here than there, once some of it has been read.
//
// The reader stands at a value (`Peek`), which is then consumed by one of Scalar, EnterObject,
// EnterArray, Skip or Capture; inside an object, NextMember moves to the next member's value, inside an
// array NextItem to the next element; both answer false at the closing bracket, which they consume.
// Once the text's value is consumed, End checks that only blanks follow.
//
// The common tokens (whole numbers among them) are read inline; every other step (other numbers,
// escapes, failures, kept values) is the parser's own code, in JsonReader.cpp. Used on the thread that
// made it.
class JsonPull {
 public:
  // A member name as NextMemberIs looks for it in the text: quoted and followed by its ':', zero-padded
  // to whole 16-byte chunks so that it is compared a chunk at a time.
  class Key {
   public:
    // Matches nothing.
    Key() = default;
    // Matches nothing either when `name` holds a byte other than printable ASCII, or a '"' or '\\': the
    // text may (or must) write those escaped, so only the decoded name can be compared.
    explicit Key(std::string_view name);

    bool Usable() const { return size_ != 0; }

   private:
    friend class JsonPull;
    std::string bytes_;
    std::uint32_t size_ = 0;
    std::uint32_t lastMask_ = 0;  // the bytes of the last chunk that belong to the key, a bit each
  };

  // Bytes that may be read past the end of any view the reader gives (the text's own or the zero
  // padding after it), so that short copies out of the text can be of one fixed size.
  static constexpr std::size_t Slack = JsonScan::Padding;

  // Reads a copy of `utf8`, which must stay alive and unchanged while the reader is used. `maxDepth` and
  // `maxValues` as JsonReaderOptions::MaxDepth and MaxValues (the values kept by Capture count).
  JsonPull(std::string_view utf8, int maxDepth, std::size_t maxValues = 0);
  JsonPull(const JsonPull&) = delete;
  JsonPull& operator=(const JsonPull&) = delete;
  ~JsonPull();

  // The kind of the value the reader stands at; a text that holds no value there fails.
  JsonValueKind Peek() const {
    switch (*p_) {
      case '{':
        return JsonValueKind::Object;
      case '[':
        return JsonValueKind::Array;
      case '"':
        return JsonValueKind::String;
      case 't':
        return JsonValueKind::True;
      case 'f':
        return JsonValueKind::False;
      case 'n':
        return JsonValueKind::Null;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        return JsonValueKind::Number;
      default:
        FailValueStart();
    }
  }

  // The string, number, true, false or null the reader stands at, as a value that views the reader's
  // copy of the text: valid while the reader is, and to be copied to be kept.
  JsonValue Scalar() {
    char* p = p_;
    switch (*p) {
      case '"': {
        const auto* start = reinterpret_cast<unsigned char*>(p + 1);
        const unsigned char* stop = JsonScan::ShortPlainBody(start);
        if (!stop) stop = JsonScan::StringBody(start, reinterpret_cast<const unsigned char*>(end_));
        if (*stop != '"') break;  // an escape or a fault
        p_ = const_cast<char*>(reinterpret_cast<const char*>(stop + 1));
        return JsonValue(JsonValueKind::String, start, static_cast<std::uint32_t>(stop - start),
                         JsonValue::Storage::Plain);
      }
      case 't':
        if (std::memcmp(p, "true", 4) != 0) break;
        p_ = p + 4;
        return JsonValue::Boolean(true);
      case 'f':
        if (std::memcmp(p, "false", 5) != 0) break;
        p_ = p + 5;
        return JsonValue::Boolean(false);
      case 'n':
        if (std::memcmp(p, "null", 4) != 0) break;
        p_ = p + 4;
        return JsonValue();
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9': {
        // A whole number directly followed by ',', '}' or ']'; any other form is the parser's to check.
        char* q = p + (*p == '-' ? 1 : 0);
        if (*q == '0')
          ++q;
        else if (IsDigit(*q))
          q = const_cast<char*>(JsonScan::Digits(q));
        else
          break;
        if (*q != ',' && *q != '}' && *q != ']') break;
        p_ = q;
        return JsonValue(JsonValueKind::Number, p, static_cast<std::uint32_t>(q - p),
                         JsonValue::Storage::Plain);
      }
      default:
        break;
    }
    return ScalarSlow();
  }

  // Consumes the null the reader stands at and answers true, or answers false for any other value.
  bool SkipNull() {
    if (*p_ != 'n') return false;
    if (std::memcmp(p_, "null", 4) == 0)
      p_ += 4;
    else
      Scalar();  // which fails as the parser fails
    return true;
  }

  // At '{' or '[' (Peek): goes inside, ready for NextMember or NextItem.
  void EnterObject() { Enter(); }
  void EnterArray() { Enter(); }

  // Moves to the value of the object's next member and gives its name (a view like Scalar's); false
  // at the object's end.
  bool NextMember(std::string_view& name) {
    char* p = p_;
    SkipBlanks(p);
    char c = *p;
    if (!first_) {
      if (c == '}') return Close(p);
      if (c != ',') return NextSlow(true, name);
      ++p;
      SkipBlanks(p);
      c = *p;
    } else if (c == '}') {
      return Close(p);
    }
    if (c != '"') return NextSlow(true, name);
    const auto* start = reinterpret_cast<unsigned char*>(p + 1);
    const unsigned char* stop = JsonScan::StringBody(start, reinterpret_cast<const unsigned char*>(end_));
    if (*stop != '"') return NextSlow(true, name);
    char* q = const_cast<char*>(reinterpret_cast<const char*>(stop + 1));
    SkipBlanks(q);
    if (*q != ':') return NextSlow(true, name);
    ++q;
    SkipBlanks(q);
    if (q == end_) return NextSlow(true, name);
    name = {reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start)};
    p_ = q;
    first_ = false;
    return true;
  }

  // Moves to the value of the object's next member and answers true when that member's name and its
  // ':' are written exactly as `key`, without escapes or blanks between; otherwise consumes nothing and
  // answers false, leaving NextMember to read whatever follows, the object's end or a fault included.
  // A reader that knows which member usually comes next so skips reading the name and looking it up.
  [[gnu::always_inline]] bool NextMemberIs(const Key& key) {
    char* p = p_;
    SkipBlanks(p);
    if (!first_) {
      if (*p != ',') return false;
      ++p;
      SkipBlanks(p);
    }
    const std::size_t size = key.size_;
    if (size == 0 || static_cast<std::size_t>(end_ - p) < size) return false;
    // Every chunk loaded starts before p + size, at most the text's end, so lies within its padding.
    const char* expected = key.bytes_.data();
    std::size_t at = 0;
    for (; size - at > 16; at += 16)
      if (SameChunk(p + at, expected + at) != 0xFFFFu) return false;
    if ((SameChunk(p + at, expected + at) & key.lastMask_) != key.lastMask_) return false;
    p += size;
    SkipBlanks(p);
    if (p == end_) return false;
    p_ = p;
    first_ = false;
    return true;
  }

  // At a string that holds no escapes: consumes it and gives its text, a view like Scalar's. Any other
  // value (an escaped string or a fault included) is left for Scalar, answering false.
  [[gnu::always_inline]] bool PlainString(std::string_view& text) {
    if (*p_ != '"') return false;
    const auto* start = reinterpret_cast<unsigned char*>(p_ + 1);
    const unsigned char* stop = JsonScan::ShortPlainBody(start);
    if (!stop) {
      stop = JsonScan::StringBody(start, reinterpret_cast<const unsigned char*>(end_));
      if (*stop != '"') return false;
    }
    text = {reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start)};
    p_ = const_cast<char*>(reinterpret_cast<const char*>(stop + 1));
    return true;
  }

  // Moves to the array's next element; false at the array's end.
  bool NextItem() {
    char* p = p_;
    SkipBlanks(p);
    char c = *p;
    if (c == ']') return Close(p);
    if (!first_) {
      if (c != ',') return NextSlow(false, unusedName_);
      ++p;
      SkipBlanks(p);
      c = *p;
      if (c == ']') return NextSlow(false, unusedName_);
    }
    if (p == end_) return NextSlow(false, unusedName_);
    p_ = p;
    first_ = false;
    return true;
  }

  // Consumes the value the reader stands at, with all it holds, checking it as the parser would.
  void Skip() {
    if (*p_ == '{' || *p_ == '[')
      SkipContainer();
    else
      Scalar();
  }

  // Consumes the object or array the reader stands at, as a document of its own that shares the
  // reader's copy of the text (which it keeps alive).
  JsonValue Capture() { return Take(true); }

  // After the text's value: only blanks may follow.
  void End();

  // Where the reader stands, in bytes from the start of the text, and the text's length: how much of
  // it is read.
  std::size_t Position() const { return static_cast<std::size_t>(p_ - begin_); }
  std::size_t Size() const { return static_cast<std::size_t>(end_ - begin_); }
  // The objects and arrays the reader is inside.
  int Depth() const { return depth_; }

 private:
  // A bit per byte of the two 16-byte chunks: set where they are equal.
  [[gnu::always_inline]] static unsigned SameChunk(const char* a, const char* b) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)))));
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  [[gnu::always_inline]] static void SkipBlanks(char*& p) {
    while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
  }
  void Enter() {
    if (depth_ >= maxDepth_) FailDepth();
    ++depth_;
    ++p_;
    first_ = true;
  }
  // At the closing bracket, found at p.
  bool Close(char* p) {
    p_ = p + 1;
    first_ = false;
    --depth_;
    return false;
  }
  // Through the steps above, which hand the parser whatever they do not take plainly, so a skipped
  // value fails where and as the parser fails; it builds nothing.
  void SkipContainer();
  bool NextSlow(bool isObject, std::string_view& name);
  JsonValue ScalarSlow();
  JsonValue Take(bool keep);
  [[noreturn]] void FailValueStart() const;
  [[noreturn]] void FailDepth() const;

  JsonReader::Parser* parser_ = nullptr;
  JsonArena* arena_ = nullptr;
  char* begin_ = nullptr;
  char* p_ = nullptr;
  char* end_ = nullptr;
  int depth_ = 0;
  int maxDepth_ = 0;
  // Inside a container that has shown no member or element yet.
  bool first_ = false;
  std::string_view unusedName_;
};

}  // namespace base
