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

// A stored member: read from JSON, written, shown in the text form.
template <class R, class F>
MemberSpec<R> Member(std::string name, F R::*field) {
  static_assert(!std::is_const_v<F>, "record fields are assigned when read");
  const R& probe = detail::Probe<R>();
  MemberInfo info;
  info.CamelName = CamelCaseName(name);
  info.Name = std::move(name);
  info.Offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*field)) -
                                         reinterpret_cast<const char*>(&probe));
  info.Type = &KindOf<F>();
  return MemberSpec<R>(std::move(info));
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
