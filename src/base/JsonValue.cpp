/*
 * Manages the contents of a JSON value across its three storage forms: plain literals and arena
 * views, owned heap objects, and counted references into a parsed document. Copying either counts
 * a reference or builds owned contents, and Release undoes whichever form is held. The mutable
 * accessors go through MakeOwned first, so edits never reach a document's arena. Numbers are held
 * as text throughout; the factories format or validate it, and the getters parse it on request.
 */
#include "base/JsonValue.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Exceptions.h"
#include "base/JsonArena.h"
#include "base/JsonNumber.h"
#include "base/RoundTrip.h"

namespace base {

// A value outside the enum's names, such as 0 (the kinds start at 1), reads as "Undefined".
std::string_view ToString(JsonValueKind kind) {
  return EnumMemberName(kind).value_or("Undefined");
}

void detail::ThrowIndexOutOfRange(std::size_t index, std::size_t size) {
  throw std::out_of_range("Index " + std::to_string(index) + " is out of range for " + std::to_string(size) +
                          " elements.");
}

namespace {
// Relies on the order of the enum: Object, Array, String and Number (1 to 4) come before True,
// False and Null, which are complete without a pointer. Reordering the kinds would break copying
// and sharing.
bool HasPayload(JsonValueKind kind) {
  return kind <= JsonValueKind::Number;
}
}  // namespace

JsonValue::JsonValue(const JsonValue& other) {
  if (other.storage_ == Storage::Shared) {
    // Relaxed order is enough here: `other` already holds a reference, so the share cannot go away
    // during the increment.
    static_cast<JsonShare*>(const_cast<void*>(other.ptr_))->Refs.fetch_add(1, std::memory_order_relaxed);
    ptr_ = other.ptr_;
    size_ = other.size_;
    kind_ = other.kind_;
    storage_ = other.storage_;
  } else if (!HasPayload(other.kind_)) {
    // A literal is only its kind; the pointer and size keep their null and zero defaults.
    kind_ = other.kind_;
  } else {
    *this = CopyOwned(other);
  }
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) *this = JsonValue(other);  // copy first: `other` may live inside this value
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  if (this != &other) {
    JsonValue taken(std::move(other));  // `other` may live inside this value
    if (storage_ != Storage::Plain) Release();
    // Leaves `taken` as a plain null, so its destructor does not free what this value has just
    // received.
    ptr_ = std::exchange(taken.ptr_, nullptr);
    size_ = std::exchange(taken.size_, 0);
    kind_ = std::exchange(taken.kind_, JsonValueKind::Null);
    storage_ = std::exchange(taken.storage_, Storage::Plain);
  }
  return *this;
}

// Gives up the contents and leaves a null value behind. Plain views free nothing, as their memory
// belongs to the arena.
void JsonValue::Release() noexcept {
  if (storage_ == Storage::Shared) {
    auto* share = static_cast<JsonShare*>(const_cast<void*>(ptr_));
    // fetch_sub answers the count before the decrement, so 1 means this was the last reference.
    // Acquire-release order makes the other threads' use of the share finish before it is deleted.
    if (share->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // The share holds one arena reference of its own. Its Node is a plain view, so deleting the
      // share afterwards does not touch arena memory.
      share->Arena->Release();
      delete share;
    }
  } else if (storage_ == Storage::Owned) {
    // The kind decides the type behind `ptr_`, so it must still be the original one here; it is
    // reset only below. Deleting a vector releases the nested values through their destructors.
    switch (kind_) {
      case JsonValueKind::String:
      case JsonValueKind::Number:
        delete static_cast<const std::string*>(ptr_);
        break;
      case JsonValueKind::Array:
        delete static_cast<const std::vector<JsonValue>*>(ptr_);
        break;
      case JsonValueKind::Object:
        delete static_cast<const std::vector<JsonMember>*>(ptr_);
        break;
      default:
        break;
    }
  }
  ptr_ = nullptr;
  size_ = 0;
  kind_ = JsonValueKind::Null;
  storage_ = Storage::Plain;
}

// Builds an owned value from any storage form, reading through the const accessors, which follow a
// shared reference to its node. Copying the elements runs the copy constructor on each, so views
// nested in an arena become owned at every level.
JsonValue JsonValue::CopyOwned(const JsonValue& source) {
  switch (source.kind_) {
    case JsonValueKind::String:
    case JsonValueKind::Number:
      return OwnedText(source.kind_, std::string(source.Text()));
    case JsonValueKind::Array: {
      const auto items = source.Items();
      return Array(std::vector<JsonValue>(items.begin(), items.end()));
    }
    case JsonValueKind::Object: {
      const auto members = source.Members();
      return Object(std::vector<JsonMember>(members.begin(), members.end()));
    }
    default:
      return JsonValue(source.kind_, nullptr, 0, Storage::Plain);
  }
}

void JsonValue::MakeOwned() {
  // The copy is complete before the assignment releases the old storage, which may be the last
  // reference to the document being copied from.
  if (storage_ != Storage::Owned) *this = CopyOwned(*this);
}

// The kind is checked before anything is copied. On a value that is not yet owned this costs a
// deep copy, and views taken from it earlier may end with the document if this was its last
// reference.
std::vector<JsonValue>& JsonValue::Items() {
  if (kind_ != JsonValueKind::Array) ThrowWrongKind(JsonValueKind::Array);
  MakeOwned();
  return *static_cast<std::vector<JsonValue>*>(const_cast<void*>(ptr_));
}

std::vector<JsonMember>& JsonValue::Members() {
  if (kind_ != JsonValueKind::Object) ThrowWrongKind(JsonValueKind::Object);
  MakeOwned();
  return *static_cast<std::vector<JsonMember>*>(const_cast<void*>(ptr_));
}

JsonValue JsonValue::Share(const JsonValue& node) const {
  // Only a plain view with a payload can be shared. Literals hold nothing to keep alive, and owned
  // or already shared nodes copy correctly by themselves.
  if (&node == this || storage_ != Storage::Shared || node.storage_ != Storage::Plain ||
      !HasPayload(node.kind_))
    return node;
  const auto* share = static_cast<const JsonShare*>(ptr_);
  // Proves that the view belongs to this document; a view into another arena would not be kept
  // alive by a reference to this one.
  if (!share->Arena->Contains(node.ptr_)) return node;
  // The new share starts with one reference of its own and needs its own hold on the arena,
  // matched by the Release of its last user. The node then outlives the root it was reached
  // through.
  share->Arena->AddRef();
  auto* result =
      new JsonShare{{1}, share->Arena, JsonValue(node.kind_, node.ptr_, node.size_, Storage::Plain)};
  return JsonValue(node.kind_, result, 0, Storage::Shared);
}

JsonValue JsonValue::OwnedText(JsonValueKind kind, std::string text) {
  // The size stays 0 for owned contents: the string or vector knows its own length, and `size_`
  // counts only for views.
  return JsonValue(kind, new std::string(std::move(text)), 0, Storage::Owned);
}

JsonValue JsonValue::Boolean(bool value) {
  return JsonValue(value ? JsonValueKind::True : JsonValueKind::False, nullptr, 0, Storage::Plain);
}

JsonValue JsonValue::String(std::string utf8) {
  return OwnedText(JsonValueKind::String, std::move(utf8));
}

JsonValue JsonValue::FromInt64(std::int64_t value) {
  // The longest 64-bit texts, such as "-9223372036854775808", take 20 characters, so 24 always
  // suffice. to_chars writes no terminator, hence the string is built from the end pointer.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return OwnedText(JsonValueKind::Number, std::string(buffer, end));
}

JsonValue JsonValue::FromUInt64(std::uint64_t value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return OwnedText(JsonValueKind::Number, std::string(buffer, end));
}

JsonValue JsonValue::Number(double value) {
  if (!std::isfinite(value))
    throw ArgumentException("Number values such as NaN and infinity cannot be written as valid JSON.",
                            "value");
  return OwnedText(JsonValueKind::Number, FormatRoundTrip(value));
}

JsonValue JsonValue::NumberFromText(std::string_view text) {
  if (!JsonNumber::IsValid(text))
    throw ArgumentException("'" + std::string(text) + "' is not a valid JSON number.", "text");
  return OwnedText(JsonValueKind::Number, std::string(text));
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
  return JsonValue(JsonValueKind::Array, new std::vector<JsonValue>(std::move(items)), 0, Storage::Owned);
}

JsonValue JsonValue::Object() {
  return Object(std::vector<JsonMember>());
}

JsonValue JsonValue::Object(std::vector<JsonMember> members) {
  return JsonValue(JsonValueKind::Object, new std::vector<JsonMember>(std::move(members)), 0, Storage::Owned);
}

void JsonValue::ThrowWrongKind(JsonValueKind expected) const {
  throw InvalidOperationException("The requested operation requires an element of type '" +
                                  std::string(ToString(expected)) + "', but the target element has type '" +
                                  std::string(ToString(kind_)) + "'.");
}

// Has its own message because a boolean is two kinds, True and False, and ThrowWrongKind names a
// single one.
bool JsonValue::GetBoolean() const {
  if (kind_ == JsonValueKind::True) return true;
  if (kind_ == JsonValueKind::False) return false;
  throw InvalidOperationException(
      "The requested operation requires an element of type 'Boolean', but the target element has type '" +
      std::string(ToString(kind_)) + "'.");
}

// False means only that the number does not convert; a value that is not a number throws from
// GetNumberText. The other TryGet accessors behave alike.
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
// Turns a false result into FormatException, while the InvalidOperationException for a wrong kind
// passes through unchanged.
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
  const auto members = Members();
  // Searches from the back so that the last duplicate wins: in {"a":1,"a":2} the name "a" finds 2.
  // The cost is linear in the members, and the pointer lives no longer than the contents it points
  // into.
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->Name.View() == name) return &it->Value;
  return nullptr;
}

}  // namespace base
