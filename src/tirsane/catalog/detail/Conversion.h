#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tirsane/catalog/AccessTarget.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/data/Item.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class Item;
template <>
const TypeDescriptor& TypeOf<Item>();
}  // namespace tirsane

// The conversions every generated accessor goes through: a property's C++ value to a dynamic value
// and back, by the rules of the accessor contract.
namespace tirsane::catalog_detail {

[[noreturn]] void CastFailure(const TypeDescriptor& expected, const DynamicValue& given);
[[noreturn]] void NullFailure(const TypeDescriptor& expected);
DynamicValue ItemToDynamic(const Item& item);
Item ItemFromDynamic(const DynamicValue& value);

template <class T>
struct Traits {
  static constexpr bool optional = false, shared = false, vector = false, set = false, function = false,
                        pair = false;
};
template <class A, class B>
struct Traits<std::pair<A, B>> : Traits<void> {
  static constexpr bool pair = true;
};
template <class U>
struct Traits<std::optional<U>> : Traits<void> {
  static constexpr bool optional = true;
  using Inner = U;
};
template <class U>
struct Traits<std::shared_ptr<U>> : Traits<void> {
  static constexpr bool shared = true;
  using Inner = std::remove_const_t<U>;
};
template <class U>
struct Traits<std::vector<U>> : Traits<void> {
  static constexpr bool vector = true;
  using Inner = U;
};
template <class U>
struct Traits<std::set<U>> : Traits<void> {
  static constexpr bool set = true;
  using Inner = U;
};
template <class U>
struct Traits<std::unordered_set<U>> : Traits<void> {
  static constexpr bool set = true;
  using Inner = U;
};
template <class Sig>
struct Traits<std::function<Sig>> : Traits<void> {
  static constexpr bool function = true;
};

template <class T>
constexpr bool kPlain = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                        std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, char16_t>;

template <class T>
DynamicValue ToDynamic(const T& value, const TypeDescriptor& type);

// A list that edits the element's own storage (a vector or a set).
template <class C>
class OwnedList final : public DynamicList {
 public:
  using Value = typename C::value_type;
  OwnedList(std::shared_ptr<void> owner, C& items, const TypeDescriptor& type)
      : owner_(std::move(owner)), items_(&items), type_(&type) {}

  const TypeDescriptor& Type() const override { return *type_; }
  std::size_t Count() const override { return items_->size(); }
  DynamicValue ItemAt(std::size_t index) const override {
    CheckIndex(index, items_->size());
    return ToDynamic(*std::next(items_->begin(), static_cast<std::ptrdiff_t>(index)), ElementType());
  }
  bool IsReadOnly() const override { return false; }
  void Clear() override { items_->clear(); }
  void Append(const DynamicValue& item) override { Insert(items_->size(), item); }
  void Insert(std::size_t index, const DynamicValue& item) override;
  void RemoveAt(std::size_t index) override {
    CheckIndex(index, items_->size());
    items_->erase(std::next(items_->begin(), static_cast<std::ptrdiff_t>(index)));
  }

 private:
  static void CheckIndex(std::size_t index, std::size_t count);

  std::shared_ptr<void> owner_;
  C* items_;
  const TypeDescriptor* type_;
};

// A read-only list of the values as they were when read.
class SnapshotList final : public DynamicList {
 public:
  SnapshotList(std::vector<DynamicValue> items, const TypeDescriptor& type)
      : items_(std::move(items)), type_(&type) {}
  const TypeDescriptor& Type() const override { return *type_; }
  std::size_t Count() const override { return items_.size(); }
  DynamicValue ItemAt(std::size_t index) const override;

 private:
  std::vector<DynamicValue> items_;
  const TypeDescriptor* type_;
};

void CheckListIndex(std::size_t index, std::size_t count);

template <class C>
void OwnedList<C>::CheckIndex(std::size_t index, std::size_t count) {
  CheckListIndex(index, count);
}

template <class Range>
DynamicValue Snapshot(const Range& items, const TypeDescriptor& type) {
  std::vector<DynamicValue> values;
  for (const auto& item : items) values.push_back(ToDynamic(item, *type.ElementType()));
  return DynamicValue::List(std::make_shared<SnapshotList>(std::move(values), type));
}

// A read-only list of pairs made from two members of each item, in the order the pair type names them.
template <class Range, class First, class Second>
DynamicValue PairsOf(const Range& items, First first, Second second, const TypeDescriptor& type) {
  const TypeDescriptor& pair = *type.ElementType();
  std::vector<DynamicValue> values;
  for (const auto& item : items)
    values.push_back(DynamicValue::Pair(pair, ToDynamic(item.*first, *pair.ElementType()),
                                        ToDynamic(item.*second, *pair.SecondType())));
  return DynamicValue::List(std::make_shared<SnapshotList>(std::move(values), type));
}

template <class C>
DynamicValue Owned(const AccessTarget& target, C& items, const TypeDescriptor& type) {
  if constexpr (std::is_const_v<C>) {
    // A class that exposes its list for reading only hands out a snapshot.
    return Snapshot(items, type);
  } else {
    return DynamicValue::List(std::make_shared<OwnedList<C>>(target.KeepAlive(), items, type));
  }
}

template <class T>
DynamicValue ToDynamic(const T& value, const TypeDescriptor& type) {
  using Tr = Traits<T>;
  if constexpr (std::is_same_v<T, DynamicValue>) {
    // An "any value" the element keeps as it was given.
    return value;
  } else if constexpr (Tr::pair) {
    return DynamicValue::Pair(type, ToDynamic(value.first, *type.ElementType()),
                              ToDynamic(value.second, *type.SecondType()));
  } else if constexpr (Tr::optional) {
    if (!value) return {};
    return ToDynamic(*value, type.IsNullable() ? *type.ElementType() : type);
  } else if constexpr (std::is_same_v<T, Item>) {
    return ItemToDynamic(value);
  } else if constexpr (kPlain<T> || std::is_same_v<T, std::string>) {
    return DynamicValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return DynamicValue::Of(value);
  } else if constexpr (Tr::shared) {
    return DynamicValue::Reference(value);
  } else if constexpr (std::is_base_of_v<UiElement, T>) {
    // A part the element keeps and hands out by reference.
    return DynamicValue::Reference(const_cast<T&>(value).shared_from_this());
  } else if constexpr (std::is_pointer_v<T>) {
    // A non-owning pointer (the scene) travels without keeping its object alive.
    if (value == nullptr) return {};
    using U = std::remove_cv_t<std::remove_pointer_t<T>>;
    return DynamicValue::ObjectReference(
        TypeOf<U>(), std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<U*>(value)));
  } else if constexpr (Tr::function) {
    return DynamicValue::Function(value, type);
  } else if constexpr (Tr::vector || Tr::set) {
    return Snapshot(value, type);
  } else {
    return DynamicValue::Boxed(value);
  }
}

template <class T>
T FromDynamic(const DynamicValue& value, const TypeDescriptor& type) {
  using Tr = Traits<T>;
  if constexpr (std::is_same_v<T, DynamicValue>) {
    return value;
  } else if constexpr (Tr::optional) {
    if (value.IsNone()) return std::nullopt;
    return FromDynamic<typename Tr::Inner>(value, type.IsNullable() ? *type.ElementType() : type);
  } else if constexpr (std::is_same_v<T, Item>) {
    return ItemFromDynamic(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // A text member without an absent state keeps none as the empty text.
    if (value.IsNone()) return {};
    if (const auto* text = value.TryGet<std::string>()) return *text;
    CastFailure(type, value);
  } else if constexpr (kPlain<T>) {
    if (value.IsNone()) NullFailure(type);
    if (const auto* plain = value.TryGet<T>()) return *plain;
    if constexpr (std::is_same_v<T, std::int32_t>) {
      if (auto member = value.EnumValue()) return *member;
    }
    CastFailure(type, value);
  } else if constexpr (std::is_enum_v<T>) {
    if (value.IsNone()) NullFailure(type);
    const auto& enumeration = TypeOf<T>();
    if (value.Type() == &enumeration) return static_cast<T>(*value.EnumValue());
    // Only a member's value: anything else would index the control's tables out of range.
    if (const auto* number = value.TryGet<std::int32_t>();
        number != nullptr && enumeration.HasMember(*number))
      return static_cast<T>(*number);
    CastFailure(type, value);
  } else if constexpr (Tr::shared) {
    if (value.IsNone()) return nullptr;
    if (auto object = value.AsReference<typename Tr::Inner>()) return object;
    CastFailure(type, value);
  } else if constexpr (Tr::function) {
    if (value.IsNone()) return {};
    if (value.Type() == &type) {
      if (const auto* function = value.AsFunction<T>()) return *function;
    }
    CastFailure(type, value);
  } else if constexpr (Tr::vector || Tr::set) {
    if (value.IsNone()) return {};
    const auto* list = value.AsList();
    const TypeDescriptor& element = *type.ElementType();
    if (list == nullptr || &(*list)->ElementType() != &element) CastFailure(type, value);
    T items;
    for (std::size_t i = 0; i < (*list)->Count(); ++i)
      items.insert(items.end(), FromDynamic<typename Tr::Inner>((*list)->ItemAt(i), element));
    return items;
  } else {
    if (value.IsNone()) NullFailure(type);
    if (const auto* boxed = value.TryGet<T>()) return *boxed;
    CastFailure(type, value);
  }
}

template <class C>
void OwnedList<C>::Insert(std::size_t index, const DynamicValue& item) {
  if (index > items_->size()) CheckListIndex(index, items_->size());
  // The element's readers walk their lists without checking for null entries.
  if constexpr (Traits<Value>::shared) {
    if (item.IsNone()) NullFailure(ElementType());
  }
  auto converted = FromDynamic<Value>(item, ElementType());
  items_->insert(std::next(items_->begin(), static_cast<std::ptrdiff_t>(index)), std::move(converted));
}

}  // namespace tirsane::catalog_detail
