#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tirsane/catalog/AccessTarget.h"
#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

// One property the inspector may show of one declaring type: a getter and an optional setter over
// targets of any kind (elements and list items alike). The catalogue's rows are constants holding their
// accessor bodies; properties made at run time hold their own text and functions.
class InspectableProperty {
 public:
  using GetterFunction = std::function<DynamicValue(const DynamicValue& target)>;
  using SetterFunction = std::function<void(const DynamicValue& target, const DynamicValue& value)>;

  InspectableProperty(const TypeDescriptor& owner, std::string name, const TypeDescriptor& propertyType,
                      std::optional<std::string> description, GetterFunction getter, SetterFunction setter);
  // A table row: constant text, and bodies that receive the target already checked against `owner`.
  constexpr InspectableProperty(const TypeDescriptor& owner, std::string_view name,
                                const TypeDescriptor& propertyType,
                                std::optional<std::string_view> description, GetterBody get, SetterBody set)
      : owner_(&owner),
        name_(name),
        propertyType_(&propertyType),
        description_(description),
        get_(get),
        set_(set) {}

  InspectableProperty(const InspectableProperty& other) noexcept;
  InspectableProperty& operator=(const InspectableProperty& other) noexcept;
  // Constexpr so that the catalogue's rows are constant data; they own nothing.
  constexpr ~InspectableProperty() {
    if (functions_ != nullptr) Release(functions_);
  }

  const TypeDescriptor& Owner() const { return *owner_; }
  std::string_view Name() const { return name_; }
  const TypeDescriptor& PropertyType() const { return *propertyType_; }
  std::optional<std::string_view> Description() const { return description_; }
  GetterFunction Getter() const;
  // Empty for a read-only property.
  SetterFunction Setter() const;
  bool HasSetter() const { return set_ != nullptr || (functions_ && functions_->setter); }

  DynamicValue GetValue(const DynamicValue& target) const;
  // Fails with an invalid-operation error naming the property when it has no setter.
  void SetValue(const DynamicValue& target, const DynamicValue& value) const;
  // "Owner.Name".
  std::string ToString() const;

 private:
  struct Functions {
    mutable std::atomic<int> references{1};
    std::string name;
    std::optional<std::string> description;
    GetterFunction getter;
    SetterFunction setter;
  };

  const TypeDescriptor* owner_;
  std::string_view name_;
  const TypeDescriptor* propertyType_;
  std::optional<std::string_view> description_;
  GetterBody get_ = nullptr;
  SetterBody set_ = nullptr;
  static void Release(const Functions* functions) noexcept;

  // Shared by copies, so the views above keep pointing at live text. Null for table rows.
  const Functions* functions_ = nullptr;
};

}  // namespace tirsane
