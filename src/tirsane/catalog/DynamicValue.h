#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "tirsane/catalog/TypeDescriptor.h"

namespace tirsane {

class DynamicList;
class UiElement;

// The exchange form of every catalogue accessor: none; a held copy of a value type that keeps its exact
// type (an enumeration value keeps its enumeration); a reference to an object with its class; a list;
// a function with its signature. Equality is value equality; references compare by identity.
class DynamicValue {
 public:
  DynamicValue() = default;
  DynamicValue(bool value) : type_(&TypeOf<bool>()), data_(value) {}                           // NOLINT
  DynamicValue(std::int32_t value) : type_(&TypeOf<std::int32_t>()), data_(value) {}           // NOLINT
  DynamicValue(float value) : type_(&TypeOf<float>()), data_(value) {}                         // NOLINT
  DynamicValue(double value) : type_(&TypeOf<double>()), data_(value) {}                       // NOLINT
  DynamicValue(char16_t value) : type_(&TypeOf<char16_t>()), data_(value) {}                   // NOLINT
  DynamicValue(std::string value) : type_(&TypeOf<std::string>()), data_(std::move(value)) {}  // NOLINT
  DynamicValue(const char* value) : DynamicValue(std::string(value)) {}                        // NOLINT

  static DynamicValue Enum(const TypeDescriptor& enumeration, std::int32_t value);
  template <class E>
  requires std::is_enum_v<E>
  static DynamicValue Of(E value) { return Enum(TypeOf<E>(), static_cast<std::int32_t>(value)); }
  // A held copy of a value type other than the plain ones above.
  template <class T>
  static DynamicValue Boxed(T value) {
    DynamicValue v;
    v.type_ = &TypeOf<T>();
    v.data_ = Box{std::make_shared<const T>(std::move(value))};
    return v;
  }
  // Elements travel as elements whatever their static type; other classes with their own class.
  template <class T>
  static DynamicValue Reference(std::shared_ptr<T> object) {
    if (!object) return {};
    if constexpr (std::is_base_of_v<UiElement, std::remove_const_t<T>>) {
      return ElementReference(
          std::shared_ptr<UiElement>(std::const_pointer_cast<std::remove_const_t<T>>(object)));
    } else {
      return ObjectReference(TypeOf<std::remove_const_t<T>>(),
                             std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object)));
    }
  }
  static DynamicValue ObjectReference(const TypeDescriptor& type, std::shared_ptr<void> object);
  // A value of a pair type "(A, B)": both halves held as dynamic values.
  static DynamicValue Pair(const TypeDescriptor& pairType, DynamicValue first, DynamicValue second);
  // The halves of a pair value, else null.
  const std::pair<DynamicValue, DynamicValue>* AsPair() const;
  static DynamicValue List(std::shared_ptr<DynamicList> list);
  // A function with the signature `signature` names; an empty function is none.
  template <class Sig>
  static DynamicValue Function(std::function<Sig> function, const TypeDescriptor& signature) {
    if (!function) return {};
    DynamicValue v;
    v.type_ = &signature;
    v.data_ =
        Func{typeid(std::function<Sig>), std::make_shared<const std::function<Sig>>(std::move(function))};
    return v;
  }

  bool IsNone() const { return type_ == nullptr; }
  // Null for none. An element reference answers its nearest catalogued class, a list its collection
  // type.
  const TypeDescriptor* Type() const;

  template <class T>
  const T* TryGet() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, char16_t> ||
                  std::is_same_v<T, std::string>) {
      return type_ == &TypeOf<T>() ? std::get_if<T>(&data_) : nullptr;
    } else {
      auto* box = std::get_if<Box>(&data_);
      return box != nullptr && type_ == &TypeOf<T>() ? static_cast<const T*>(box->value.get()) : nullptr;
    }
  }
  // The member value of an enumeration value, else none.
  std::optional<std::int32_t> EnumValue() const;
  bool IsReference() const { return std::holds_alternative<Ref>(data_); }
  // The referenced element, or null when this is not an element reference.
  std::shared_ptr<UiElement> AsElement() const;
  // The referenced object of a non-element class exactly `type` (or derived from it), else null.
  std::shared_ptr<void> AsObject(const TypeDescriptor& type) const;
  template <class T>
  std::shared_ptr<T> AsReference() const {
    if constexpr (std::is_base_of_v<UiElement, T>) {
      return std::dynamic_pointer_cast<T>(AsElement());
    } else {
      return std::static_pointer_cast<T>(AsObject(TypeOf<T>()));
    }
  }
  const std::shared_ptr<DynamicList>* AsList() const {
    return std::get_if<std::shared_ptr<DynamicList>>(&data_);
  }
  // The held function when it is exactly a `F` (a std::function).
  template <class F>
  const F* AsFunction() const {
    auto* f = std::get_if<Func>(&data_);
    if (f == nullptr || f->type != typeid(F)) return nullptr;
    return static_cast<const F*>(f->value.get());
  }
  bool IsFunction() const { return std::holds_alternative<Func>(data_); }
  // A held copy of a value type not listed in the constructors, as its bytes.
  const void* BoxedValue() const;

  // The text form shown for the value: none for none, else a short text.
  std::optional<std::string> ToString() const;
  bool operator==(const DynamicValue& other) const;

 private:
  struct Box {
    std::shared_ptr<const void> value;
  };
  struct Ref {
    std::shared_ptr<void> object;  // an element is held as UiElement
  };
  struct Func {
    std::type_index type;
    std::shared_ptr<const void> value;
  };

  static DynamicValue ElementReference(std::shared_ptr<UiElement> element);

  const TypeDescriptor* type_ = nullptr;
  std::variant<std::monostate, bool, std::int32_t, float, double, char16_t, std::string, Box, Ref,
               std::shared_ptr<DynamicList>, Func>
      data_;
};

}  // namespace tirsane
