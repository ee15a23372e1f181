#include "tirsane/catalog/TypeDescriptor.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/RoundTrip.h"
#include "tirsane/catalog/ColorText.h"
#include "tirsane/catalog/detail/BuiltinTypes.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Size.h"

namespace tirsane {

namespace {

// Composite descriptors live for the process. The catalogue's own are constants, found by name; others
// are made on first request, their text kept beside them.
class Interner {
 public:
  template <class Make>
  const TypeDescriptor& Find(std::string key, Make make) {
    std::lock_guard guard(lock_);
    if (byName_.empty())
      for (const TypeDescriptor* type : generated::CompositeTypes()) byName_.emplace(type->NameView(), type);
    if (auto it = byName_.find(key); it != byName_.end()) return *it->second;
    const std::string& name = texts_.emplace_back(std::move(key));
    const TypeDescriptor* made = owned_.emplace_back(new TypeDescriptor(make(name))).get();
    byName_.emplace(made->NameView(), made);
    return *made;
  }

 private:
  std::mutex lock_;
  std::map<std::string_view, const TypeDescriptor*, std::less<>> byName_;
  std::deque<std::string> texts_;
  std::vector<std::unique_ptr<const TypeDescriptor>> owned_;
};

// Never destroyed: descriptors are handed out for the life of the process.
Interner& Interned() {
  static Interner* interner = new Interner;
  return *interner;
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

namespace builtin_types {
constinit const TypeDescriptor Bool = TypeDescriptor::Value("bool");
constinit const TypeDescriptor Int32 = TypeDescriptor::Value("int32");
constinit const TypeDescriptor Float32 = TypeDescriptor::Value("float32");
constinit const TypeDescriptor Float64 = TypeDescriptor::Value("float64");
constinit const TypeDescriptor Char = TypeDescriptor::Value("char");
constinit const TypeDescriptor String = TypeDescriptor::Class("string", nullptr);
constinit const TypeDescriptor Colour = TypeDescriptor::Value("colour", &EqualAs<gfx::Color>, &ColorText);
constinit const TypeDescriptor Rectangle = TypeDescriptor::Value("rectangle", &EqualAs<gfx::Rect>, &RectText);
constinit const TypeDescriptor Size = TypeDescriptor::Value("size", &EqualAs<gfx::Size>, &SizeText);
constinit const TypeDescriptor Point = TypeDescriptor::Value("point", &EqualAs<gfx::Point>, &PointText);
constinit const TypeDescriptor AnyValue = TypeDescriptor::MakeAny("any value");
}  // namespace builtin_types

const std::string& TypeDescriptor::MakeNameText() const {
  auto* text = new std::string(name_);
  const std::string* expected = nullptr;
  if (nameText_.compare_exchange_strong(expected, text, std::memory_order_acq_rel)) return *text;
  delete text;
  return *expected;
}

std::string TypeDescriptor::ValueToString(const void* value) const {
  if (text_ != nullptr && value != nullptr) {
    if (auto text = text_(value)) return *text;
  }
  return Name();
}

const TypeDescriptor& TypeDescriptor::NullableOf(const TypeDescriptor& value) {
  return Interned().Find(std::string(value.NameView()) + "?",
                         [&](std::string_view name) { return MakeNullable(name, &value); });
}

const TypeDescriptor& TypeDescriptor::Collection(std::string_view word, const TypeDescriptor& element) {
  std::string name = std::string(word) + "<" + std::string(element.NameView()) + ">";
  return Interned().Find(std::move(name), [&](std::string_view made) {
    return MakeCollection(made, made.substr(0, word.size()), &element);
  });
}

const TypeDescriptor& TypeDescriptor::Pair(const TypeDescriptor& first, const TypeDescriptor& second) {
  std::string name = "(" + std::string(first.NameView()) + ", " + std::string(second.NameView()) + ")";
  return Interned().Find(std::move(name),
                         [&](std::string_view made) { return MakePair(made, &first, &second); });
}

const TypeDescriptor& TypeDescriptor::Function(std::string_view signature) {
  return Interned().Find(std::string(signature), [](std::string_view made) { return MakeFunction(made); });
}

const TypeDescriptor& TypeDescriptor::Any() {
  return builtin_types::AnyValue;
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

#define QX_BUILTIN_TYPE(T, constant)  \
  template <>                         \
  const TypeDescriptor& TypeOf<T>() { \
    return builtin_types::constant;   \
  }

QX_BUILTIN_TYPE(bool, Bool)
QX_BUILTIN_TYPE(std::int32_t, Int32)
QX_BUILTIN_TYPE(float, Float32)
QX_BUILTIN_TYPE(double, Float64)
QX_BUILTIN_TYPE(char16_t, Char)
QX_BUILTIN_TYPE(std::string, String)
QX_BUILTIN_TYPE(gfx::Color, Colour)
QX_BUILTIN_TYPE(gfx::Rect, Rectangle)
QX_BUILTIN_TYPE(gfx::Size, Size)
QX_BUILTIN_TYPE(gfx::Point, Point)
#undef QX_BUILTIN_TYPE

}  // namespace tirsane
