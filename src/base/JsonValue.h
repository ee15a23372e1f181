#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/EnumText.h"
#include "base/JsonName.h"

namespace base {

QX_ENUM(JsonValueKind, std::uint8_t, Object = 1, Array, String, Number, True, False, Null)

// The name of a kind as messages show it ("Number").
std::string_view ToString(JsonValueKind kind);

struct JsonMember;
class JsonArena;
struct JsonShare;

namespace detail {
[[noreturn]] void ThrowIndexOutOfRange(std::size_t index, std::size_t size);
}

// The items or members of a value, read-only.
template <class T>
class JsonSpan : public std::span<const T> {
 public:
  using std::span<const T>::span;
  // Bounds-checked: std::out_of_range past the end.
  const T& at(std::size_t index) const;
};

// One JSON value. Objects keep their members in document order, duplicates included; a number keeps its
// text exactly as written ("1.10", "-0", "1e2"), converted only on request by the Get*/TryGet* accessors.
// An accessor used on the wrong kind throws InvalidOperationException; a number that does not fit the
// requested type throws FormatException (TryGet* returns false).
//
// A parsed document keeps its values in one arena, strings and numbers as views into one copy of its
// text; the value JsonReader::Parse answers holds a reference to that arena, and copying it only counts
// another reference. The values reached through it (Items, Members, Find) are views that live as long as
// it does; copying one of them makes a value of its own. Built values (String, Array, Object …) own their
// contents. The non-const Items() and Members() first turn a value into one of its own, so a parsed
// document is edited on a private copy.
class JsonValue {
 public:
  JsonValue() noexcept = default;  // null
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept
      : ptr_(std::exchange(other.ptr_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        kind_(std::exchange(other.kind_, JsonValueKind::Null)),
        storage_(std::exchange(other.storage_, Storage::Plain)) {}
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue() {
    if (storage_ != Storage::Plain) Release();
  }

  static JsonValue Boolean(bool value);
  static JsonValue String(std::string utf8);
  template <std::integral T>
  requires(!std::same_as<T, bool>) static JsonValue Number(T value) {
    if constexpr (std::is_signed_v<T>)
      return FromInt64(value);
    else
      return FromUInt64(value);
  }
  // Written in the shortest round-trip form; NaN and infinities throw ArgumentException.
  static JsonValue Number(double value);
  // `text` must be one JSON number; it is kept as given. Otherwise ArgumentException.
  static JsonValue NumberFromText(std::string_view text);
  static JsonValue Array(std::vector<JsonValue> items = {});
  static JsonValue Object();
  static JsonValue Object(std::vector<JsonMember> members);

  JsonValueKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == JsonValueKind::Null; }

  bool GetBoolean() const;
  // Decoded UTF-8, valid as long as this value (or its document) is.
  std::string_view GetString() const {
    if (kind_ != JsonValueKind::String) ThrowWrongKind(JsonValueKind::String);
    return Text();
  }
  // The number exactly as written.
  std::string_view GetNumberText() const {
    if (kind_ != JsonValueKind::Number) ThrowWrongKind(JsonValueKind::Number);
    return Text();
  }
  std::int32_t GetInt32() const;
  std::int64_t GetInt64() const;
  std::uint64_t GetUInt64() const;
  double GetDouble() const;
  bool TryGetInt32(std::int32_t& value) const;
  bool TryGetInt64(std::int64_t& value) const;
  bool TryGetUInt64(std::uint64_t& value) const;
  bool TryGetDouble(double& value) const;

  // Array elements in order.
  JsonSpan<JsonValue> Items() const;
  std::vector<JsonValue>& Items();
  // Object members in document order, duplicates included.
  JsonSpan<JsonMember> Members() const;
  std::vector<JsonMember>& Members();
  // The last member named `name` (ordinal comparison), or nullptr when there is none; a member whose
  // value is null is found and has kind Null.
  const JsonValue* Find(std::string_view name) const;

  // `node`, a value reached through this parsed document, as a value that keeps the document alive
  // rather than a copy of it. A copy when this is not a parsed document or `node` is not part of it.
  JsonValue Share(const JsonValue& node) const;

 private:
  friend class JsonReader;
  friend class JsonPull;
  friend struct JsonShare;
  // Plain: a literal, or a view into a document's arena. Owned: `ptr_` is a std::string (string,
  // number), std::vector<JsonValue> (array) or std::vector<JsonMember> (object) of this value's own.
  // Shared: `ptr_` is a JsonShare, a counted reference to a value in a document's arena.
  enum class Storage : std::uint8_t { Plain, Owned, Shared };

  JsonValue(JsonValueKind kind, const void* ptr, std::uint32_t size, Storage storage) noexcept
      : ptr_(ptr), size_(size), kind_(kind), storage_(storage) {}
  static JsonValue OwnedText(JsonValueKind kind, std::string text);
  static JsonValue FromInt64(std::int64_t value);
  static JsonValue FromUInt64(std::uint64_t value);
  [[noreturn]] void ThrowWrongKind(JsonValueKind expected) const;
  // The value that holds the contents: the shared one for a shared reference, otherwise this.
  const JsonValue& Target() const noexcept;
  std::string_view Text() const noexcept;
  void Release() noexcept;
  void MakeOwned();
  static JsonValue CopyOwned(const JsonValue& source);

  const void* ptr_ = nullptr;
  std::uint32_t size_ = 0;  // items, members or bytes of a view
  JsonValueKind kind_ = JsonValueKind::Null;
  Storage storage_ = Storage::Plain;
};

struct JsonMember {
  JsonName Name;
  JsonValue Value;
};

// A counted reference to one value of a parsed document; the last one releases the document.
struct JsonShare {
  std::atomic<std::size_t> Refs;
  JsonArena* Arena;
  JsonValue Node;
};

template <class T>
const T& JsonSpan<T>::at(std::size_t index) const {
  if (index >= this->size()) detail::ThrowIndexOutOfRange(index, this->size());
  return (*this)[index];
}

inline const JsonValue& JsonValue::Target() const noexcept {
  return storage_ == Storage::Shared ? static_cast<const JsonShare*>(ptr_)->Node : *this;
}

inline std::string_view JsonValue::Text() const noexcept {
  const JsonValue& value = Target();
  if (value.storage_ == Storage::Owned) return *static_cast<const std::string*>(value.ptr_);
  return {static_cast<const char*>(value.ptr_), value.size_};
}

inline JsonSpan<JsonValue> JsonValue::Items() const {
  if (kind_ != JsonValueKind::Array) ThrowWrongKind(JsonValueKind::Array);
  const JsonValue& value = Target();
  if (value.storage_ == Storage::Owned) {
    const auto& items = *static_cast<const std::vector<JsonValue>*>(value.ptr_);
    return {items.data(), items.size()};
  }
  return {static_cast<const JsonValue*>(value.ptr_), value.size_};
}

inline JsonSpan<JsonMember> JsonValue::Members() const {
  if (kind_ != JsonValueKind::Object) ThrowWrongKind(JsonValueKind::Object);
  const JsonValue& value = Target();
  if (value.storage_ == Storage::Owned) {
    const auto& members = *static_cast<const std::vector<JsonMember>*>(value.ptr_);
    return {members.data(), members.size()};
  }
  return {static_cast<const JsonMember*>(value.ptr_), value.size_};
}

}  // namespace base
