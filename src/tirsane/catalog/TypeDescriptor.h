#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tirsane {

class UiElement;
namespace gfx {
struct Color;
struct Point;
struct Rect;
struct Size;
}  // namespace gfx

enum class TypeKind : std::uint8_t {
  Value,        // a plain value held by copy (bool, float32, colour, GridLength …)
  Enumeration,  // a value type with named members
  Nullable,     // T? of a value type
  Collection,   // list<T>, read-only list<T>, sequence<T>, set<T>, read-only set<T>
  Pair,         // (A, B)
  Function,     // function(A) -> R, action(A), comparer<T>
  Class,        // a reference type: a toolkit class, string, image, culture
  Any,          // any value
};

struct EnumMember {
  std::string_view Name;
  std::int32_t Value;
};

// The run-time identity of a class, value type or enumeration as the catalogue and the inspector see
// it: one descriptor per type for the whole process, compared by address. Composite types (T?, lists,
// pairs, function signatures) are interned by their type word so two readers get the same descriptor.
// Descriptors are constant data: the catalogue's own are built at compile time, so the first read of
// the tables costs no construction. Names are views of text that lives as long as the descriptor.
class TypeDescriptor {
 public:
  using ElementCast = void* (*)(UiElement*);
  using ValueEquals = bool (*)(const void*, const void*);
  // The text form of a held copy; none falls back to the type's name.
  using ValueText = std::optional<std::string> (*)(const void*);

  static constexpr TypeDescriptor Value(std::string_view name, ValueEquals equals = nullptr,
                                        ValueText text = nullptr) {
    return TypeDescriptor(TypeKind::Value, name, {}, nullptr, nullptr, nullptr, {}, nullptr, equals, text);
  }
  static constexpr TypeDescriptor Enumeration(std::string_view name, std::span<const EnumMember> members) {
    return TypeDescriptor(TypeKind::Enumeration, name, {}, nullptr, nullptr, nullptr, members, nullptr,
                          nullptr, nullptr);
  }
  // `cast` is set for element classes: the checked downcast from an element to this class. `equals` is
  // set for records, which travel as held copies but may be none like any class.
  static constexpr TypeDescriptor Class(std::string_view name, const TypeDescriptor* base,
                                        ElementCast cast = nullptr, ValueEquals equals = nullptr,
                                        ValueText text = nullptr) {
    return TypeDescriptor(TypeKind::Class, name, {}, base, nullptr, nullptr, {}, cast, equals, text);
  }
  // The composites as the generated catalogue declares them; `name` is the composite's full name.
  static constexpr TypeDescriptor MakeNullable(std::string_view name, const TypeDescriptor* value) {
    return TypeDescriptor(TypeKind::Nullable, name, {}, nullptr, value, nullptr, {}, nullptr, nullptr,
                          nullptr);
  }
  static constexpr TypeDescriptor MakeCollection(std::string_view name, std::string_view word,
                                                 const TypeDescriptor* element) {
    return TypeDescriptor(TypeKind::Collection, name, word, nullptr, element, nullptr, {}, nullptr, nullptr,
                          nullptr);
  }
  static constexpr TypeDescriptor MakePair(std::string_view name, const TypeDescriptor* first,
                                           const TypeDescriptor* second) {
    return TypeDescriptor(TypeKind::Pair, name, {}, nullptr, first, second, {}, nullptr, &PairEquals,
                          &PairText);
  }
  static constexpr TypeDescriptor MakeFunction(std::string_view signature) {
    return TypeDescriptor(TypeKind::Function, signature, {}, nullptr, nullptr, nullptr, {}, nullptr, nullptr,
                          nullptr);
  }

  static constexpr TypeDescriptor MakeAny(std::string_view name) {
    return TypeDescriptor(TypeKind::Any, name, {}, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
  }

  static const TypeDescriptor& NullableOf(const TypeDescriptor& value);
  // `word` is the collection's kind as the catalogue writes it: "list", "read-only list", "sequence",
  // "set" or "read-only set".
  static const TypeDescriptor& Collection(std::string_view word, const TypeDescriptor& element);
  static const TypeDescriptor& Pair(const TypeDescriptor& first, const TypeDescriptor& second);
  // A function type named by its signature ("function(UiElement, UiElement) -> float32").
  static const TypeDescriptor& Function(std::string_view signature);
  static const TypeDescriptor& Any();

  TypeDescriptor(const TypeDescriptor&) = delete;
  TypeDescriptor& operator=(const TypeDescriptor&) = delete;

  // The name as a string, made once on first request.
  const std::string& Name() const {
    if (const std::string* text = nameText_.load(std::memory_order_acquire)) return *text;
    return MakeNameText();
  }
  std::string_view NameView() const { return name_; }
  // Null above a root class and for every type that is not a class.
  const TypeDescriptor* Base() const { return base_; }
  TypeKind Kind() const { return kind_; }
  bool IsEnum() const { return kind_ == TypeKind::Enumeration; }
  bool IsNullable() const { return kind_ == TypeKind::Nullable; }
  bool IsList() const { return kind_ == TypeKind::Collection; }
  // The collection word ("list", "read-only list" …); empty for other kinds.
  std::string_view CollectionWord() const { return word_; }
  // The T of T? and of a collection, the first of a pair; null otherwise.
  const TypeDescriptor* ElementType() const { return element_; }
  const TypeDescriptor* SecondType() const { return second_; }
  std::span<const EnumMember> Members() const { return members_; }
  bool HasMember(std::int32_t value) const;
  // True for the type itself and every class that derives from it.
  bool DerivesFrom(const TypeDescriptor& other) const;
  // Value, Enumeration and Nullable types refuse none; references, functions and any value take it.
  bool IsValueType() const;
  bool IsElementClass() const { return cast_ != nullptr; }
  // The element as this class, or null when it is not one (or this is not an element class).
  void* CastElement(UiElement* element) const {
    return cast_ != nullptr && element ? cast_(element) : nullptr;
  }
  bool ValuesEqual(const void* a, const void* b) const { return equals_ != nullptr ? equals_(a, b) : a == b; }
  // The text form of a held copy of this type: its own when the type has one, else the type's name.
  std::string ValueToString(const void* value) const;
  // Levels above the root class; 0 for a root and for non-classes.
  int Depth() const;

 private:
  constexpr TypeDescriptor(TypeKind kind, std::string_view name, std::string_view word,
                           const TypeDescriptor* base, const TypeDescriptor* element,
                           const TypeDescriptor* second, std::span<const EnumMember> members,
                           ElementCast cast, ValueEquals equals, ValueText text)
      : name_(name),
        word_(word),
        base_(base),
        element_(element),
        second_(second),
        members_(members),
        cast_(cast),
        equals_(equals),
        text_(text),
        kind_(kind) {}

  const std::string& MakeNameText() const;
  // A pair value is held as its two halves (DynamicValue.cpp).
  static bool PairEquals(const void* a, const void* b);
  static std::optional<std::string> PairText(const void* value);

  std::string_view name_;
  std::string_view word_;
  const TypeDescriptor* base_ = nullptr;
  const TypeDescriptor* element_ = nullptr;
  const TypeDescriptor* second_ = nullptr;
  std::span<const EnumMember> members_;
  ElementCast cast_ = nullptr;
  ValueEquals equals_ = nullptr;
  ValueText text_ = nullptr;
  TypeKind kind_ = TypeKind::Value;
  mutable std::atomic<const std::string*> nameText_{nullptr};
};

// The descriptor of a C++ type. The built-in value types are defined with the descriptor; the toolkit's
// classes, enumerations and value types by the generated catalogue.
template <class T>
const TypeDescriptor& TypeOf();
template <>
const TypeDescriptor& TypeOf<bool>();
template <>
const TypeDescriptor& TypeOf<std::int32_t>();
template <>
const TypeDescriptor& TypeOf<float>();
template <>
const TypeDescriptor& TypeOf<double>();
template <>
const TypeDescriptor& TypeOf<char16_t>();
template <>
const TypeDescriptor& TypeOf<std::string>();
template <>
const TypeDescriptor& TypeOf<UiElement>();
template <>
const TypeDescriptor& TypeOf<gfx::Color>();
template <>
const TypeDescriptor& TypeOf<gfx::Rect>();
template <>
const TypeDescriptor& TypeOf<gfx::Size>();
template <>
const TypeDescriptor& TypeOf<gfx::Point>();

// The nearest catalogued class of an element: a class the tables do not list answers as its nearest
// listed base.
const TypeDescriptor& ClassOf(const UiElement& element);

}  // namespace tirsane
