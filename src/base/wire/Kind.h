#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace base {
class JsonPull;
}

namespace base::wire {

enum class NamingPolicy : std::uint8_t {
  CamelCase,   // "TenantId" travels as "tenantId"
  AsDeclared,  // "TenantId" travels as "TenantId"
};

// What a serialiser context fixes for every type it carries.
struct ContextOptions {
  NamingPolicy Naming = NamingPolicy::CamelCase;
  // Member names match without regard to ASCII letter case when reading.
  bool CaseInsensitive = false;
  // Integers and floating-point numbers are also read from JSON strings holding one ("7"); they are
  // always written as numbers.
  bool NumbersFromStrings = false;
  // Null members are written as null; otherwise they are left out.
  bool WriteNulls = true;
  // Serialize writes two spaces per level, one member or element per line (the profile's files).
  bool WriteIndented = false;
  // Indented lines end with CR LF rather than LF.
  bool CrLfLineEnds = false;
  JsonEscaping Escaping = JsonEscaping::Default;
  // The "+" of a date-time's offset is written as it is, whatever the escaping; texts keep theirs.
  bool PlainOffsetSign = false;
  // Deepest nesting of objects and arrays a read accepts.
  int MaxDepth = 64;
  // Most values a text read may hold (JsonReaderOptions::MaxValues); 0 for no limit.
  std::size_t MaxValues = 0;
  // Times of day are also read in the short forms people type ("9:30", "2:00"); otherwise only in the
  // written form "hh:mm:ss[.fffffff]".
  bool LenientTimeOfDay = false;
  // Date-times and instants are also read with an offset of hours alone ("+02").
  bool OffsetHoursAlone = false;
  // A failed read of JSON text also names the line and byte position (both from 0) of the value that
  // failed. Found again after the failure, so a read that succeeds pays nothing for it.
  bool FailurePosition = false;
};

// Where a read is inside the document, for the sentence of a failed read, and how deep it is.
class ReadState {
 public:
  // `document` is the value the read starts from.
  ReadState(const ContextOptions& options, const JsonValue& document)
      : options_(options), document_(document) {}
  // Going on from `outer`, as deep as it stands, in `document`: a value read straight from text and
  // kept as a document of its own.
  ReadState(const ReadState& outer, const JsonValue& document)
      : options_(outer.options_), document_(document), depth_(outer.depth_) {}

  const ContextOptions& Options() const { return options_; }
  // A value kept as JSON is shared with the document it was read from rather than copied (see
  // JsonValue::Share).
  const JsonValue& Document() const { return document_; }

  void PushMember(std::string_view name) { path_.push_back({name, 0}); }
  void PushIndex(std::size_t index) { path_.push_back({{}, index + 1}); }
  void Pop() { path_.pop_back(); }
  // Objects and arrays call these around their contents; too deep a document fails.
  void Enter();
  void Leave() { --depth_; }

  // Lists and maps call this for the room their elements take before making it. An element costs its
  // whole size however short its text ("{}" makes a record of hundreds of bytes), so one read makes at
  // most MaxElementBytes of them, whatever the text holds; past it, JsonException of kind TooLarge.
  static constexpr std::size_t MaxElementBytes = std::size_t{256} << 20;
  void Charge(std::size_t count, std::size_t elementBytes) {
    if (count > (MaxElementBytes - charged_) / elementBytes) FailTooLarge();
    charged_ += count * elementBytes;
  }

  // JsonException: "The JSON value of kind <kind> could not be converted to <type>. Path: $.a[0]."
  // The value itself is never quoted: it may be a secret.
  [[noreturn]] void Fail(const JsonValue& value, std::string_view typeName) const;
  // JsonException with `sentence` and the path.
  [[noreturn]] void Fail(std::string_view sentence) const;
  // "$.entries[2].number".
  std::string Path() const;
  // The child positions (member or element index) from the document down to where the read stands: after
  // a failure, the failing value.
  std::vector<std::size_t> Route() const;

 private:
  struct Step {
    std::string_view Name;
    std::size_t Index;  // 1-based array position, 0 for a member
  };
  const ContextOptions& options_;
  const JsonValue& document_;
  [[noreturn]] void FailTooLarge() const;

  std::vector<Step> path_;
  int depth_ = 0;
  std::size_t charged_ = 0;
};

struct WriteState {
  JsonWriter& Writer;
  const ContextOptions& Options;
};

// A date-time's ISO text. Besides its offset's sign it holds only digits and separators, which neither
// escaping touches, so the relaxed one keeps exactly the "+" where the context says so.
inline void WriteDateTimeText(WriteState& state, std::string_view isoText) {
  state.Writer.WriteString(isoText,
                           state.Options.PlainOffsetSign ? JsonEscaping::Relaxed : state.Options.Escaping);
}

// A read straight from JSON text, binding each value as the reader reaches it. `State` keeps the
// options and the depth; its path is not kept, since a read that fails is done again from a parsed
// document, which names the failure (see Context::ReadText).
struct PullState {
  JsonPull& Reader;
  ReadState& State;

  // Ends the read: the value the reader stands at is not a `typeName`.
  [[noreturn]] void Fail(std::string_view typeName) const;
};

// How one C++ type travels, behind plain function pointers so that records hold their members
// type-erased and each value type is compiled once, whatever the number of records using it.
struct Kind {
  std::string (*Name)();
  void (*Write)(WriteState& state, const void* value);
  // Fills `value`, which holds a fresh (default) value of the type.
  void (*Read)(ReadState& state, const JsonValue& json, void* value);
  // The same from the value `state`'s reader stands at, consuming it: what Read gives for that value.
  void (*Pull)(PullState& state, void* value);
  bool (*IsNull)(const void* value);
  // The value in a record's text form.
  void (*Text)(std::string& out, const void* value);
  // Equal values, lists and maps compared by their contents rather than by identity.
  bool (*Equivalent)(const void* a, const void* b);
  // Fills `value` with a value holding every member, distinct per `seed`, which advances (for
  // round-trip tests and fuzzing seeds).
  void (*Sample)(void* value, int& seed);
  void* (*Make)();
  void (*Free)(void* value);
  // Moves `from` into `to`.
  void (*Move)(void* to, void* from);
  // Sets `value` to what the kind reads as when a record's member is missing: null, 0, false, the
  // earliest date, the member numbered 0, a record of such values.
  void (*Zero)(void* value);
};

// Specialised for each value type (Kinds.h): static Name(), Write(WriteState&, const T&),
// Read(ReadState&, const JsonValue&, T&), IsNull(const T&), Text(std::string&, const T&),
// Equivalent(const T&, const T&), Sample(T&, int&), and optionally Zero(T&) where the zero value is not
// T{}. A type without a specialisation cannot be a member.
// Read from text, a kind's values are read by its Read, from a view of the text for a string, number or
// literal and from a document of its own for an object or array; two optional members make that
// quicker. `using ScalarsOnly = <the kind>;` says that its Read takes only strings, numbers and literals
// (it is then handed the value without a look at it first), `using PullsWith = <the kind>;` that it has
// a Pull(PullState&, T&) of its own reading what its Read reads. Either counts only while that kind's
// Read is the one in use, so a kind made from another with a Read of its own is read through that Read.
template <class T>
struct ValueKind {
  static constexpr bool Undefined = true;
};

template <class T>
concept HasValueKind = !requires {
  ValueKind<T>::Undefined;
};

namespace detail {
// Kinds.h: through the kind's own Pull where it has one, otherwise through its Read.
template <class T>
void PullValue(PullState& state, T& value);
}  // namespace detail

template <class T>
const Kind& KindOf() {
  using K = ValueKind<T>;
  static const Kind kind{
      &K::Name,
      [](WriteState& s, const void* v) { K::Write(s, *static_cast<const T*>(v)); },
      [](ReadState& s, const JsonValue& j, void* v) { K::Read(s, j, *static_cast<T*>(v)); },
      [](PullState& s, void* v) { detail::PullValue(s, *static_cast<T*>(v)); },
      [](const void* v) { return K::IsNull(*static_cast<const T*>(v)); },
      [](std::string& out, const void* v) { K::Text(out, *static_cast<const T*>(v)); },
      [](const void* a, const void* b) {
        return K::Equivalent(*static_cast<const T*>(a), *static_cast<const T*>(b));
      },
      [](void* v, int& seed) { K::Sample(*static_cast<T*>(v), seed); },
      []() -> void* { return new T{}; },
      [](void* v) { delete static_cast<T*>(v); },
      [](void* to, void* from) { *static_cast<T*>(to) = std::move(*static_cast<T*>(from)); },
      [](void* v) {
        if constexpr (requires(T & t) { K::Zero(t); })
          K::Zero(*static_cast<T*>(v));
        else
          *static_cast<T*>(v) = T{};
      },
  };
  return kind;
}

}  // namespace base::wire
