#include "tirsane/catalog/TypeDescriptor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "base/RoundTrip.h"
#include "tirsane/catalog/ColorText.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Size.h"

namespace tirsane {

namespace {

// Composite descriptors live for the process; the map only hands out the one per type word.
const TypeDescriptor& Intern(const std::string& key, TypeDescriptor (*make)(const void*), const void* arg) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<TypeDescriptor>, std::less<>> interned;
  std::lock_guard guard(lock);
  auto it = interned.find(key);
  if (it == interned.end()) it = interned.emplace(key, std::make_unique<TypeDescriptor>(make(arg))).first;
  return *it->second;
}

template <class T>
bool EqualAs(const void* a, const void* b) {
  return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

std::optional<std::string> ColorText(const void* value) {
  return FormatColorText(*static_cast<const gfx::Color*>(value));
}
std::optional<std::string> RectText(const void* value) {
  return static_cast<const gfx::Rect*>(value)->ToString();
}
std::optional<std::string> SizeText(const void* value) {
  const auto& size = *static_cast<const gfx::Size*>(value);
  return "Size { Width = " + base::FormatRoundTrip(size.Width) +
         ", Height = " + base::FormatRoundTrip(size.Height) + " }";
}
std::optional<std::string> PointText(const void* value) {
  const auto& point = *static_cast<const gfx::Point*>(value);
  return "Point { X = " + base::FormatRoundTrip(point.X) + ", Y = " + base::FormatRoundTrip(point.Y) + " }";
}

}  // namespace

TypeDescriptor TypeDescriptor::Value(std::string_view name, ValueEquals equals, ValueText text) {
  TypeDescriptor d;
  d.name_ = name;
  d.equals_ = equals;
  d.text_ = text;
  return d;
}

TypeDescriptor TypeDescriptor::Enumeration(std::string_view name, std::span<const EnumMember> members) {
  TypeDescriptor d;
  d.name_ = name;
  d.kind_ = TypeKind::Enumeration;
  d.members_ = members;
  return d;
}

TypeDescriptor TypeDescriptor::Class(std::string_view name, const TypeDescriptor* base, ElementCast cast,
                                     ValueEquals equals, ValueText text) {
  TypeDescriptor d;
  d.name_ = name;
  d.kind_ = TypeKind::Class;
  d.base_ = base;
  d.cast_ = cast;
  d.equals_ = equals;
  d.text_ = text;
  return d;
}

std::string TypeDescriptor::ValueToString(const void* value) const {
  if (text_ != nullptr && value != nullptr) {
    if (auto text = text_(value)) return *text;
  }
  return name_;
}

const TypeDescriptor& TypeDescriptor::NullableOf(const TypeDescriptor& value) {
  return Intern(
      value.Name() + "?",
      [](const void* arg) {
        auto* t = static_cast<const TypeDescriptor*>(arg);
        TypeDescriptor d;
        d.name_ = t->Name() + "?";
        d.kind_ = TypeKind::Nullable;
        d.element_ = t;
        return d;
      },
      &value);
}

const TypeDescriptor& TypeDescriptor::Collection(std::string_view word, const TypeDescriptor& element) {
  struct Arg {
    std::string_view word;
    const TypeDescriptor* element;
  } arg{word, &element};
  return Intern(
      std::string(word) + "<" + element.Name() + ">",
      [](const void* p) {
        auto* a = static_cast<const Arg*>(p);
        TypeDescriptor d;
        d.word_ = a->word;
        d.name_ = d.word_ + "<" + a->element->Name() + ">";
        d.kind_ = TypeKind::Collection;
        d.element_ = a->element;
        return d;
      },
      &arg);
}

const TypeDescriptor& TypeDescriptor::Pair(const TypeDescriptor& first, const TypeDescriptor& second) {
  const TypeDescriptor* both[2] = {&first, &second};
  return Intern(
      "(" + first.Name() + ", " + second.Name() + ")",
      [](const void* p) {
        auto* pair = static_cast<const TypeDescriptor* const*>(p);
        TypeDescriptor d;
        d.name_ = "(" + pair[0]->Name() + ", " + pair[1]->Name() + ")";
        d.kind_ = TypeKind::Pair;
        d.element_ = pair[0];
        d.second_ = pair[1];
        return d;
      },
      both);
}

const TypeDescriptor& TypeDescriptor::Function(std::string_view signature) {
  std::string name(signature);
  return Intern(
      name,
      [](const void* p) {
        TypeDescriptor d;
        d.name_ = *static_cast<const std::string*>(p);
        d.kind_ = TypeKind::Function;
        return d;
      },
      &name);
}

const TypeDescriptor& TypeDescriptor::Any() {
  static const TypeDescriptor any = [] {
    TypeDescriptor d;
    d.name_ = "any value";
    d.kind_ = TypeKind::Any;
    return d;
  }();
  return any;
}

bool TypeDescriptor::HasMember(std::int32_t value) const {
  return std::any_of(members_.begin(), members_.end(), [&](const EnumMember& m) { return m.Value == value; });
}

bool TypeDescriptor::DerivesFrom(const TypeDescriptor& other) const {
  for (const TypeDescriptor* t = this; t != nullptr; t = t->base_)
    if (t == &other) return true;
  return false;
}

bool TypeDescriptor::IsValueType() const {
  return kind_ == TypeKind::Value || kind_ == TypeKind::Enumeration || kind_ == TypeKind::Nullable ||
         kind_ == TypeKind::Pair;
}

int TypeDescriptor::Depth() const {
  int depth = 0;
  for (const TypeDescriptor* t = base_; t != nullptr; t = t->base_) ++depth;
  return depth;
}

#define QX_VALUE_TYPE(T, name, equals, text)                                   \
  template <>                                                                  \
  const TypeDescriptor& TypeOf<T>() {                                          \
    static const TypeDescriptor d = TypeDescriptor::Value(name, equals, text); \
    return d;                                                                  \
  }

QX_VALUE_TYPE(bool, "bool", nullptr, nullptr)
QX_VALUE_TYPE(std::int32_t, "int32", nullptr, nullptr)
QX_VALUE_TYPE(float, "float32", nullptr, nullptr)
QX_VALUE_TYPE(double, "float64", nullptr, nullptr)
QX_VALUE_TYPE(char16_t, "char", nullptr, nullptr)
QX_VALUE_TYPE(gfx::Color, "colour", &EqualAs<gfx::Color>, &ColorText)
QX_VALUE_TYPE(gfx::Rect, "rectangle", &EqualAs<gfx::Rect>, &RectText)
QX_VALUE_TYPE(gfx::Size, "size", &EqualAs<gfx::Size>, &SizeText)
QX_VALUE_TYPE(gfx::Point, "point", &EqualAs<gfx::Point>, &PointText)
#undef QX_VALUE_TYPE

template <>
const TypeDescriptor& TypeOf<std::string>() {
  static const TypeDescriptor d = TypeDescriptor::Class("string", nullptr);
  return d;
}

}  // namespace tirsane
