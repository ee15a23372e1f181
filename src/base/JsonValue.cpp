#include "base/JsonValue.h"

#include <charconv>
#include <cmath>
#include <new>
#include <utility>

#include "base/Exceptions.h"
#include "base/JsonNumber.h"
#include "base/RoundTrip.h"

namespace base {

std::string_view ToString(JsonValueKind kind) {
  switch (kind) {
    case JsonValueKind::Object:
      return "Object";
    case JsonValueKind::Array:
      return "Array";
    case JsonValueKind::String:
      return "String";
    case JsonValueKind::Number:
      return "Number";
    case JsonValueKind::True:
      return "True";
    case JsonValueKind::False:
      return "False";
    case JsonValueKind::Null:
      return "Null";
  }
  return "Undefined";
}

JsonValue::JsonValue(const JsonValue& other) : kind_(JsonValueKind::Null) {
  CopyFrom(other);
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) {
    JsonValue copy(other);  // copy first: `other` may live inside this value
    Destroy();
    MoveFrom(std::move(copy));
  }
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  if (this != &other) {
    JsonValue taken(std::move(other));  // `other` may live inside this value
    Destroy();
    MoveFrom(std::move(taken));
  }
  return *this;
}

void JsonValue::Destroy() noexcept {
  switch (kind_) {
    case JsonValueKind::String:
    case JsonValueKind::Number:
      text_.~basic_string();
      break;
    case JsonValueKind::Array:
      items_.~vector();
      break;
    case JsonValueKind::Object:
      members_.~vector();
      break;
    default:
      break;
  }
  kind_ = JsonValueKind::Null;
}

// Expects this value to be destroyed (Null); leaves `other` null.
void JsonValue::MoveFrom(JsonValue&& other) noexcept {
  switch (other.kind_) {
    case JsonValueKind::String:
    case JsonValueKind::Number:
      new (&text_) std::string(std::move(other.text_));
      break;
    case JsonValueKind::Array:
      new (&items_) std::vector<JsonValue>(std::move(other.items_));
      break;
    case JsonValueKind::Object:
      new (&members_) std::vector<JsonMember>(std::move(other.members_));
      break;
    default:
      break;
  }
  kind_ = other.kind_;
  other.Destroy();
}

// Expects this value to be destroyed (Null).
void JsonValue::CopyFrom(const JsonValue& other) {
  switch (other.kind_) {
    case JsonValueKind::String:
    case JsonValueKind::Number:
      new (&text_) std::string(other.text_);
      break;
    case JsonValueKind::Array:
      new (&items_) std::vector<JsonValue>(other.items_);
      break;
    case JsonValueKind::Object:
      new (&members_) std::vector<JsonMember>(other.members_);
      break;
    default:
      break;
  }
  kind_ = other.kind_;
}

JsonValue JsonValue::Boolean(bool value) {
  JsonValue result;
  result.kind_ = value ? JsonValueKind::True : JsonValueKind::False;
  return result;
}

JsonValue JsonValue::String(std::string utf8) {
  return JsonValue(JsonValueKind::String, std::move(utf8));
}

JsonValue JsonValue::FromInt64(std::int64_t value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return JsonValue(JsonValueKind::Number, std::string(buffer, end));
}

JsonValue JsonValue::FromUInt64(std::uint64_t value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return JsonValue(JsonValueKind::Number, std::string(buffer, end));
}

JsonValue JsonValue::Number(double value) {
  if (!std::isfinite(value))
    throw ArgumentException("Number values such as NaN and infinity cannot be written as valid JSON.",
                            "value");
  return JsonValue(JsonValueKind::Number, FormatRoundTrip(value));
}

JsonValue JsonValue::NumberFromText(std::string_view text) {
  if (!JsonNumber::IsValid(text))
    throw ArgumentException("'" + std::string(text) + "' is not a valid JSON number.", "text");
  return JsonValue(JsonValueKind::Number, std::string(text));
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
  JsonValue result;
  new (&result.items_) std::vector<JsonValue>(std::move(items));
  result.kind_ = JsonValueKind::Array;
  return result;
}

JsonValue JsonValue::Object() {
  return Object(std::vector<JsonMember>());
}

JsonValue JsonValue::Object(std::vector<JsonMember> members) {
  JsonValue result;
  new (&result.members_) std::vector<JsonMember>(std::move(members));
  result.kind_ = JsonValueKind::Object;
  return result;
}

void JsonValue::ThrowWrongKind(JsonValueKind expected) const {
  throw InvalidOperationException("The requested operation requires an element of type '" +
                                  std::string(ToString(expected)) + "', but the target element has type '" +
                                  std::string(ToString(kind_)) + "'.");
}

bool JsonValue::GetBoolean() const {
  if (kind_ == JsonValueKind::True) return true;
  if (kind_ == JsonValueKind::False) return false;
  throw InvalidOperationException(
      "The requested operation requires an element of type 'Boolean', but the target element has type '" +
      std::string(ToString(kind_)) + "'.");
}

bool JsonValue::TryGetInt32(std::int32_t& value) const {
  return JsonNumber::TryParse(GetNumberText(), value);
}

bool JsonValue::TryGetInt64(std::int64_t& value) const {
  return JsonNumber::TryParse(GetNumberText(), value);
}

bool JsonValue::TryGetUInt64(std::uint64_t& value) const {
  return JsonNumber::TryParse(GetNumberText(), value);
}

bool JsonValue::TryGetDouble(double& value) const {
  return JsonNumber::TryParse(GetNumberText(), value);
}

namespace {
template <class T, class Getter>
T GetOrThrow(Getter getter) {
  T value{};
  if (!getter(value)) throw FormatException();
  return value;
}
}  // namespace

std::int32_t JsonValue::GetInt32() const {
  return GetOrThrow<std::int32_t>([this](std::int32_t& v) { return TryGetInt32(v); });
}

std::int64_t JsonValue::GetInt64() const {
  return GetOrThrow<std::int64_t>([this](std::int64_t& v) { return TryGetInt64(v); });
}

std::uint64_t JsonValue::GetUInt64() const {
  return GetOrThrow<std::uint64_t>([this](std::uint64_t& v) { return TryGetUInt64(v); });
}

double JsonValue::GetDouble() const {
  return GetOrThrow<double>([this](double& v) { return TryGetDouble(v); });
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  const auto& members = Members();
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->Name == name) return &it->Value;
  return nullptr;
}

}  // namespace base
