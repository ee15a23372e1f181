#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/RoundTrip.h"

namespace tirsane {

// One data item of a list, grid or tree: any value held by shared ownership, with a text form and an
// identity. Copies of an Item share the value, so they are the same item; two items made from equal
// values apart are different items. A default-constructed Item is null.
//
// The text form is the value's own when it has one: a ToString() member returning a string (or an
// optional string, whose absence is a null text form), a string itself, or a number.
class Item {
 public:
  Item() = default;
  // Text literals are held as std::string, so As<std::string>() finds them.
  Item(const char* text) : Item(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  requires(!std::same_as<std::decay_t<T>, Item>)
      Item(T value)  // NOLINT(google-explicit-constructor): a list of values reads as a list of items
      : holder_(std::make_shared<Holder<std::decay_t<T>>>(std::move(value))) {}
  template <class T>
  static Item Of(std::shared_ptr<T> object) {
    Item item;
    if (object) item.holder_ = std::make_shared<SharedHolder<T>>(std::move(object));
    return item;
  }

  bool IsNull() const { return !holder_; }
  // Null for a null item or a value whose own text form is null.
  std::optional<std::string> ToString() const { return holder_ ? holder_->Text() : std::nullopt; }
  // The value when it is a T, else null.
  template <class T>
  const T* As() const {
    if (!holder_ || holder_->Type() != typeid(T)) return nullptr;
    return static_cast<const T*>(holder_->Value());
  }
  // Same item: copies of one Item, or two Items over one shared object.
  bool operator==(const Item& other) const { return Identity() == other.Identity(); }
  const void* Identity() const { return holder_ ? holder_->Value() : nullptr; }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual const void* Value() const = 0;
    virtual const std::type_info& Type() const = 0;
    virtual std::optional<std::string> Text() const = 0;
  };

  template <class T>
  static std::optional<std::string> TextOf(const T& value) {
    if constexpr (requires {
                    { value.ToString() } -> std::convertible_to<std::optional<std::string>>;
                  }) {
      return value.ToString();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
      return base::FormatRoundTrip(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return base::FormatRoundTrip(static_cast<double>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else {
      return std::string(typeid(T).name());
    }
  }

  template <class T>
  struct Holder : HolderBase {
    explicit Holder(T v) : value(std::move(v)) {}
    const void* Value() const override { return &value; }
    const std::type_info& Type() const override { return typeid(T); }
    std::optional<std::string> Text() const override { return TextOf(value); }
    T value;
  };

  template <class T>
  struct SharedHolder : HolderBase {
    explicit SharedHolder(std::shared_ptr<T> v) : value(std::move(v)) {}
    const void* Value() const override { return value.get(); }
    const std::type_info& Type() const override { return typeid(std::remove_const_t<T>); }
    std::optional<std::string> Text() const override { return TextOf(*value); }
    std::shared_ptr<T> value;
  };

  std::shared_ptr<const HolderBase> holder_;
};

}  // namespace tirsane
