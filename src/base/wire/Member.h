#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "base/wire/Kinds.h"
#include "base/wire/RecordType.h"

namespace base::wire {

namespace detail {

// One default value per record type, to find where each field lives in it.
template <class R>
const R& Probe() {
  static const R probe{};
  return probe;
}

}  // namespace detail

// A stored member, which knows its field and so can take a wire default.
template <class R, class F>
class FieldSpec : public MemberSpec<R> {
 public:
  FieldSpec(MemberInfo info, F R::*field) : MemberSpec<R>(std::move(info)), field_(field) {}

  FieldSpec&& Named(std::string jsonName) && {
    this->info_.OwnName = std::move(jsonName);
    return std::move(*this);
  }
  FieldSpec&& NotInText() && {
    this->info_.InText = false;
    return std::move(*this);
  }
  // A JSON null, like a missing member, reads as the field's C++ initialiser (or the wire default).
  FieldSpec&& NullKeepsDefault() && {
    this->info_.NullKeepsDefault = true;
    if (!this->info_.Missing)
      this->info_.Missing = [field = field_](void* value) {
        R fresh{};  // a fresh initialiser value each time: lists made there are not shared
        *static_cast<F*>(value) = std::move(fresh.*field);
      };
    return std::move(*this);
  }
  // Left out of the object while it is null, though the context writes other nulls.
  FieldSpec&& OmitWhenNull() && {
    this->info_.OmitWhenNull = true;
    return std::move(*this);
  }
  // Not a constructor parameter: the record's constructor gives it its C++ initialiser, and code sets
  // it while building the record.
  FieldSpec&& SetWhileBuilt() && {
    this->info_.SetWhileBuilt = true;
    return std::move(*this);
  }
  // What the member reads as when the object lacks it, instead of its kind's zero value.
  FieldSpec&& WhenMissing(F value) && {
    this->info_.Missing = [value = std::move(value)](void* field) { *static_cast<F*>(field) = value; };
    return std::move(*this);
  }

 private:
  F R::*field_;
};

// A stored member: read from JSON, written, shown in the text form.
template <class R, class F>
FieldSpec<R, F> Member(std::string name, F R::*field) {
  static_assert(!std::is_const_v<F>, "record fields are assigned when read");
  const R& probe = detail::Probe<R>();
  MemberInfo info;
  info.CamelName = CamelCaseName(name);
  info.Name = std::move(name);
  info.Offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*field)) -
                                         reinterpret_cast<const char*>(&probe));
  info.Type = &KindOf<F>();
  return FieldSpec<R, F>(std::move(info), field);
}

// A computed member: written and shown after the stored ones before it, skipped when read.
template <class R, class V>
MemberSpec<R> Computed(std::string name, V (R::*getter)() const) {
  MemberInfo info;
  info.CamelName = CamelCaseName(name);
  info.Name = std::move(name);
  info.Type = &KindOf<V>();
  info.WriteComputed = [getter](WriteState& state, const void* record) {
    const V value = (static_cast<const R*>(record)->*getter)();
    ValueKind<V>::Write(state, value);
  };
  info.TextComputed = [getter](std::string& out, const void* record) {
    const V value = (static_cast<const R*>(record)->*getter)();
    ValueKind<V>::Text(out, value);
  };
  return MemberSpec<R>(std::move(info));
}

}  // namespace base::wire
