#pragma once

#include <string>
#include <utility>

#include "base/wire/Kinds.h"
#include "base/wire/Member.h"
#include "base/wire/RecordType.h"

// Declaring a record: the struct opens with QX_WIRE_RECORD and then states each member on one line,
// which declares the C++ field and its place on the wire together:
//
//   struct MeView {
//     QX_WIRE_RECORD(MeView);
//     QX_MEMBER(NullableText, TenantId);
//     QX_MEMBER(std::optional<OrganisationView>, Organisation);
//     QX_MEMBER(NullableText, Secret, NotInText());           // options of MemberSpec, chained
//     QX_MEMBER(TextList, Renames, NullKeepsDefault()) = EmptyTextList();  // null, missing: initialiser
//     QX_MEMBER(std::int32_t, Take, WhenMissing(100)) = 100;  // missing: 100 rather than 0
//     QX_MEMBER(TextList, Tags, SetWhileBuilt()) = EmptyTextList();  // not a constructor parameter
//     QX_MEMBER(List<Image>, Images, OmitWhenNull());         // left out of the object while null
//     QX_COMPUTED(IsSuccess);                                   // written and shown, never read
//     void AfterWireRead();  // optional: checks or normalises the record once read
//   };
//
// The member's kind and whether it takes null follow from its C++ type (std::optional, a List or a Map
// may be null; plain text, numbers, flags and dates may not); the JSON name follows from the context's
// naming policy unless Named("...") gives one. Reading assigns every field of a default-constructed
// record: a member the document lacks takes its WhenMissing value or its kind's zero value (null, 0,
// false, the earliest date, the member numbered 0), not the C++ initialiser, which stays what code
// gets from R{}. A record is so built the same way whether its members come from a constructor or one
// by one.
// From this one declaration come reading, writing, the text form ("MeView { TenantId = t, ... }") and
// value equality. A field type with a comma in it needs an alias first.
//
// The members are numbered by overload ranking rather than a counter, so a record declares the same
// way in every translation unit; the table is built on first use, and only where it is used.
namespace base::wire {
namespace detail {

inline constexpr int MaxMembers = 128;

template <int N>
struct Rank : Rank<N - 1> {};
template <>
struct Rank<0> {};

template <int N>
struct Count {
  static constexpr int Value = N;
};

template <int N>
struct Slot {};

template <class R>
constexpr int MemberCount() {
  return decltype(R::WireCount(Rank<MaxMembers>{}))::Value;
}

template <class R, int... I>
RecordType<R> MakeRecordType(std::integer_sequence<int, I...>) {
  return RecordType<R>(R::WireName(), {R::WireMember(Slot<I>{})...});
}

}  // namespace detail

// The member table of a record declared with QX_WIRE_RECORD, built once.
template <class R>
const RecordType<R>& Describe() {
  static_assert(detail::MemberCount<R>() < detail::MaxMembers, "too many members for one record");
  static const RecordType<R> type =
      detail::MakeRecordType<R>(std::make_integer_sequence<int, detail::MemberCount<R>()>{});
  return type;
}

}  // namespace base::wire

// A record's member table is instantiated with the readers, writers and samples of every member type,
// records within records: in each source that shows, compares or reads one, unless its header ends with
// QX_WIRE_DESCRIBED_ONCE(qualified::Name), at global scope, and its library's WireRecords.cpp compiles
// it with QX_WIRE_DESCRIBE (scripts/wire_records.py --write writes both; its check keeps them in line).
#define QX_WIRE_DESCRIBED_ONCE(...) \
  extern template const ::base::wire::RecordType<__VA_ARGS__>& ::base::wire::Describe<__VA_ARGS__>()
#define QX_WIRE_DESCRIBE(...) \
  template const ::base::wire::RecordType<__VA_ARGS__>& ::base::wire::Describe<__VA_ARGS__>()

// The position the next member takes.
#define QX_WIRE_NEXT \
  decltype(WireCount(::base::wire::detail::Rank<::base::wire::detail::MaxMembers>{}))::Value

#define QX_WIRE_RECORD(Type)         \
  QX_WIRE_RECORD_OWN_EQUALITY(Type); \
  bool operator==(const Type&) const = default

// As QX_WIRE_RECORD, for a record that defines its own operator== (floats whose NaN equals NaN).
#define QX_WIRE_RECORD_OWN_EQUALITY(Type)                                         \
  using WireSelf = Type;                                                          \
  static ::base::wire::detail::Count<0> WireCount(::base::wire::detail::Rank<0>); \
  static constexpr const char* WireName() {                                       \
    return #Type;                                                                 \
  }                                                                               \
  template <class Self = Type>                                                    \
  static const ::base::wire::RecordType<Self>& Wire() {                           \
    return ::base::wire::Describe<Self>();                                        \
  }                                                                               \
  template <class Self = Type>                                                    \
  std::string ToString() const {                                                  \
    return ::base::wire::Describe<Self>().Text(*this);                            \
  }                                                                               \
  static_assert(true)

// One stored member: read, written, shown in the text form. Extra arguments are MemberSpec options.
#define QX_MEMBER(FieldType, Name, ...)                                                        \
  template <class Self = WireSelf>                                                             \
  static ::base::wire::MemberSpec<Self> WireMember(::base::wire::detail::Slot<QX_WIRE_NEXT>) { \
    return ::base::wire::Member(#Name, &Self::Name) __VA_OPT__(.__VA_ARGS__);                  \
  }                                                                                            \
  static ::base::wire::detail::Count<QX_WIRE_NEXT + 1> WireCount(                              \
      ::base::wire::detail::Rank<QX_WIRE_NEXT + 1>);                                           \
  FieldType Name

// A computed member: the record's const getter `Name()`, written and shown, never read.
#define QX_COMPUTED(Name, ...)                                                                 \
  template <class Self = WireSelf>                                                             \
  static ::base::wire::MemberSpec<Self> WireMember(::base::wire::detail::Slot<QX_WIRE_NEXT>) { \
    return ::base::wire::Computed(#Name, &Self::Name) __VA_OPT__(.__VA_ARGS__);                \
  }                                                                                            \
  static ::base::wire::detail::Count<QX_WIRE_NEXT + 1> WireCount(::base::wire::detail::Rank<QX_WIRE_NEXT + 1>)
