#include "tirsane/catalog/DynamicValue.h"

#include "base/RoundTrip.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

DynamicValue DynamicValue::Enum(const TypeDescriptor& enumeration, std::int32_t value) {
  DynamicValue v;
  v.type_ = &enumeration;
  v.data_ = value;
  return v;
}

DynamicValue DynamicValue::ObjectReference(const TypeDescriptor& type, std::shared_ptr<void> object) {
  if (!object) return {};
  DynamicValue v;
  v.type_ = &type;
  v.data_ = Ref{std::move(object)};
  return v;
}

DynamicValue DynamicValue::Pair(const TypeDescriptor& pairType, DynamicValue first, DynamicValue second) {
  DynamicValue v;
  v.type_ = &pairType;
  v.data_ =
      Box{std::make_shared<const std::pair<DynamicValue, DynamicValue>>(std::move(first), std::move(second))};
  return v;
}

bool TypeDescriptor::PairEquals(const void* a, const void* b) {
  return *static_cast<const std::pair<DynamicValue, DynamicValue>*>(a) ==
         *static_cast<const std::pair<DynamicValue, DynamicValue>*>(b);
}

std::optional<std::string> TypeDescriptor::PairText(const void* value) {
  const auto& [first, second] = *static_cast<const std::pair<DynamicValue, DynamicValue>*>(value);
  return "(" + first.ToString().value_or("null") + ", " + second.ToString().value_or("null") + ")";
}

const std::pair<DynamicValue, DynamicValue>* DynamicValue::AsPair() const {
  auto* box = std::get_if<Box>(&data_);
  if (box == nullptr || type_->Kind() != TypeKind::Pair) return nullptr;
  return static_cast<const std::pair<DynamicValue, DynamicValue>*>(box->value.get());
}

DynamicValue DynamicValue::ElementReference(std::shared_ptr<UiElement> element) {
  DynamicValue v;
  v.type_ = &TypeOf<UiElement>();
  v.data_ = Ref{std::static_pointer_cast<void>(std::move(element))};
  return v;
}

DynamicValue DynamicValue::List(std::shared_ptr<DynamicList> list) {
  if (!list) return {};
  DynamicValue v;
  v.type_ = &list->Type();
  v.data_ = std::move(list);
  return v;
}

const TypeDescriptor* DynamicValue::Type() const {
  if (type_ == &TypeOf<UiElement>()) {
    if (auto* ref = std::get_if<Ref>(&data_))
      return &ClassOf(*static_cast<const UiElement*>(ref->object.get()));
  }
  return type_;
}

std::optional<std::int32_t> DynamicValue::EnumValue() const {
  if (type_ == nullptr || !type_->IsEnum()) return std::nullopt;
  return std::get<std::int32_t>(data_);
}

std::shared_ptr<UiElement> DynamicValue::AsElement() const {
  auto* ref = std::get_if<Ref>(&data_);
  if (ref == nullptr || type_ != &TypeOf<UiElement>()) return nullptr;
  return std::static_pointer_cast<UiElement>(ref->object);
}

std::shared_ptr<void> DynamicValue::AsObject(const TypeDescriptor& type) const {
  auto* ref = std::get_if<Ref>(&data_);
  if (ref == nullptr || type_ == &TypeOf<UiElement>() || !type_->DerivesFrom(type)) return nullptr;
  return ref->object;
}

const void* DynamicValue::BoxedValue() const {
  auto* box = std::get_if<Box>(&data_);
  return box != nullptr ? box->value.get() : nullptr;
}

std::optional<std::string> DynamicValue::ToString() const {
  struct Text {
    const DynamicValue& self;
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::string> operator()(bool b) const { return b ? "True" : "False"; }
    std::optional<std::string> operator()(std::int32_t i) const {
      if (self.type_->IsEnum())
        for (const auto& m : self.type_->Members())
          if (m.Value == i) return std::string(m.Name);
      return std::to_string(i);
    }
    std::optional<std::string> operator()(float f) const { return base::FormatRoundTrip(f); }
    std::optional<std::string> operator()(double d) const { return base::FormatRoundTrip(d); }
    std::optional<std::string> operator()(char16_t c) const {
      return c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string("?");
    }
    std::optional<std::string> operator()(const std::string& s) const { return s; }
    std::optional<std::string> operator()(const Box& box) const {
      return self.type_->ValueToString(box.value.get());
    }
    std::optional<std::string> operator()(const Ref&) const { return self.Type()->Name(); }
    std::optional<std::string> operator()(const std::shared_ptr<DynamicList>& l) const {
      return l->Type().Name();
    }
    std::optional<std::string> operator()(const Func&) const { return self.type_->Name(); }
  };
  return std::visit(Text{*this}, data_);
}

bool DynamicValue::operator==(const DynamicValue& other) const {
  if (type_ != other.type_ || data_.index() != other.data_.index()) return false;
  if (auto* box = std::get_if<Box>(&data_))
    return type_->ValuesEqual(box->value.get(), std::get<Box>(other.data_).value.get());
  if (auto* ref = std::get_if<Ref>(&data_)) return ref->object == std::get<Ref>(other.data_).object;
  if (auto* f = std::get_if<Func>(&data_)) return f->value == std::get<Func>(other.data_).value;
  if (auto* list = std::get_if<std::shared_ptr<DynamicList>>(&data_)) {
    const auto& a = **list;
    const auto& b = *std::get<std::shared_ptr<DynamicList>>(other.data_);
    if (a.Count() != b.Count()) return false;
    for (std::size_t i = 0; i < a.Count(); ++i)
      if (!(a.ItemAt(i) == b.ItemAt(i))) return false;
    return true;
  }
  return std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, std::int32_t> ||
                             std::is_same_v<A, float> || std::is_same_v<A, double> ||
                             std::is_same_v<A, char16_t> || std::is_same_v<A, std::string>) {
          return a == std::get<A>(other.data_);
        } else {
          return false;
        }
      },
      data_);
}

}  // namespace tirsane
