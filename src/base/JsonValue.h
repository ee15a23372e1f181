#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

enum class JsonValueKind : std::uint8_t { Object = 1, Array, String, Number, True, False, Null };

// The name of a kind as messages show it ("Number").
std::string_view ToString(JsonValueKind kind);

struct JsonMember;

// One JSON value, owning its children. Objects keep their members in document order, duplicates
// included; a number keeps its text exactly as written ("1.10", "-0", "1e2"), converted only on request
// by the Get*/TryGet* accessors. An accessor used on the wrong kind throws InvalidOperationException;
// a number that does not fit the requested type throws FormatException (TryGet* returns false).
class JsonValue {
 public:
  JsonValue() noexcept : kind_(JsonValueKind::Null) {}  // null
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept : kind_(JsonValueKind::Null) {
    if (other.HasStorage())
      MoveFrom(std::move(other));
    else
      kind_ = other.kind_;
  }
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue() {
    if (HasStorage()) Destroy();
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
  // Decoded UTF-8.
  const std::string& GetString() const {
    if (kind_ != JsonValueKind::String) ThrowWrongKind(JsonValueKind::String);
    return text_;
  }
  // The number exactly as written.
  const std::string& GetNumberText() const {
    if (kind_ != JsonValueKind::Number) ThrowWrongKind(JsonValueKind::Number);
    return text_;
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
  const std::vector<JsonValue>& Items() const {
    if (kind_ != JsonValueKind::Array) ThrowWrongKind(JsonValueKind::Array);
    return items_;
  }
  std::vector<JsonValue>& Items() {
    if (kind_ != JsonValueKind::Array) ThrowWrongKind(JsonValueKind::Array);
    return items_;
  }
  // Object members in document order, duplicates included.
  const std::vector<JsonMember>& Members() const {
    if (kind_ != JsonValueKind::Object) ThrowWrongKind(JsonValueKind::Object);
    return members_;
  }
  std::vector<JsonMember>& Members() {
    if (kind_ != JsonValueKind::Object) ThrowWrongKind(JsonValueKind::Object);
    return members_;
  }
  // The last member named `name` (ordinal comparison), or nullptr when there is none; a member whose
  // value is null is found and has kind Null.
  const JsonValue* Find(std::string_view name) const;

 private:
  friend class JsonReader;
  JsonValue(JsonValueKind kind, std::string text) noexcept : kind_(kind), text_(std::move(text)) {}
  static JsonValue FromInt64(std::int64_t value);
  static JsonValue FromUInt64(std::uint64_t value);
  [[noreturn]] void ThrowWrongKind(JsonValueKind expected) const;
  // Objects, arrays, strings and numbers own memory; the literals do not.
  bool HasStorage() const { return kind_ <= JsonValueKind::Number; }
  void Destroy() noexcept;
  void MoveFrom(JsonValue&& other) noexcept;
  void CopyFrom(const JsonValue& other);

  JsonValueKind kind_;
  union {
    std::string text_;  // String and Number
    std::vector<JsonValue> items_;
    std::vector<JsonMember> members_;
  };
};

struct JsonMember {
  std::string Name;
  JsonValue Value;
};

}  // namespace base
