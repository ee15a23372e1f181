#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An enumeration and its member names, declared once and read by its text form, by parsing, by the
// wire (numbers or names on the wire, maps keyed by it), by the control catalogue and by anything that
// lists its members. Declare the enumeration itself through QX_ENUM, in its own namespace:
//
//   QX_ENUM(FaultLevel, std::int32_t, Warning = 0, Error = 1, Critical = 2)
//
// QX_ENUM_STYLED adds a style after the underlying type:
//   base::EnumStyle<base::EnumWrittenAsNames>   names on the wire (read in any letter case)
//   base::EnumStyle<base::EnumOpen>             numbers that name no member pass unchanged
//   base::EnumStyle<base::EnumFlags>            a combination shows as "Port, Rail"
// (several joined with |). An enumeration declared elsewhere (a class member, a value written in terms
// of other members) gets its names at global scope through QX_ENUM_TEXT(ns::Type, A, B) or
// QX_ENUM_TEXT_STYLED(ns::Type, Style, A, B); where a name is not the member's identifier, specialise
// base::EnumText by hand (TypeName, Names and the optional WrittenAsNames, Open and Flags).
namespace base {

template <class E>
struct EnumName {
  E Value;
  std::string_view Name;
};

template <class E>
struct EnumText;

enum EnumStyleBits : unsigned { EnumWrittenAsNames = 1, EnumOpen = 2, EnumFlags = 4 };

template <unsigned Bits>
struct EnumStyle {
  static constexpr bool WrittenAsNames = (Bits & EnumWrittenAsNames) != 0;
  static constexpr bool Open = (Bits & EnumOpen) != 0;
  static constexpr bool Flags = (Bits & EnumFlags) != 0;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumText<E>::Names;
};

template <class E>
constexpr bool IsWrittenAsNames() {
  if constexpr (requires { EnumText<E>::WrittenAsNames; })
    return EnumText<E>::WrittenAsNames;
  else
    return false;
}

template <class E>
constexpr bool IsOpenEnum() {
  if constexpr (requires { EnumText<E>::Open; })
    return EnumText<E>::Open;
  else
    return false;
}

template <class E>
constexpr bool IsFlagsEnum() {
  if constexpr (requires { EnumText<E>::Flags; })
    return EnumText<E>::Flags;
  else
    return false;
}

namespace detail {
// "modules::monitor::FaultLevel" → "FaultLevel".
constexpr std::string_view LastNameSegment(std::string_view qualified) {
  const auto colon = qualified.rfind(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// "Critical = 2" → "Critical": a member's identifier from the text of its declaration.
constexpr std::string_view LeadingIdentifier(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\n' || text[begin] == '\t')) ++begin;
  std::size_t end = begin;
  while (end < text.size() &&
         ((text[end] >= 'A' && text[end] <= 'Z') || (text[end] >= 'a' && text[end] <= 'z') ||
          (text[end] >= '0' && text[end] <= '9') || text[end] == '_'))
    ++end;
  return text.substr(begin, end - begin);
}

// Reads a member's value from its declaration: "(AssignedValue<E>)E::Critical = 2" is 2, and a member
// declared without a value is its own.
template <class E>
struct AssignedValue {
  E Value;
  constexpr AssignedValue(E value) : Value(value) {}
  template <class T>
  constexpr AssignedValue operator=(T number) const {
    return AssignedValue(static_cast<E>(number));
  }
};

// A set of flags as the names of its members, lowest first, joined with ", "; false (and nothing
// appended) when some bit has no member.
bool AppendFlagNames(std::string& out, std::int64_t bits, std::span<const std::int64_t> values,
                     std::span<const std::string_view> names);

template <class E>
constexpr std::int64_t EnumNumber(E value) {
  return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

// The member numbers and names side by side, built once, for code that works on numbers.
template <class E>
struct EnumTable {
  std::vector<std::int64_t> Values;
  std::vector<std::string_view> Names;

  static const EnumTable& Get() {
    static const EnumTable table = [] {
      EnumTable built;
      for (const auto& entry : EnumText<E>::Names) {
        built.Values.push_back(EnumNumber(entry.Value));
        built.Names.push_back(entry.Name);
      }
      return built;
    }();
    return table;
  }
};
}  // namespace detail

// The declared type name ("FaultLevel").
template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
  return EnumText<E>::TypeName;
}

// Every member in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumName<E>> EnumMembers() {
  return EnumText<E>::Names;
}

// The member's name, or nothing for a number that names no member.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumMemberName(E value) {
  for (const auto& entry : EnumText<E>::Names)
    if (entry.Value == value) return entry.Name;
  return std::nullopt;
}

// The text form: the member's name; for a flags enumeration a combination as "Port, Rail"; otherwise
// the number's digits.
template <NamedEnum E>
std::string EnumToString(E value) {
  if (const auto name = EnumMemberName(value)) return std::string(*name);
  std::string out;
  if constexpr (IsFlagsEnum<E>()) {
    const auto& table = detail::EnumTable<E>::Get();
    if (detail::AppendFlagNames(out, detail::EnumNumber(value), table.Values, table.Names)) return out;
  }
  return std::to_string(detail::EnumNumber(value));
}

// The member a name gives, letter case ignored unless asked otherwise; nothing for any other text.
template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view text, bool ignoreCase = true) {
  for (const auto& entry : EnumText<E>::Names)
    if (ignoreCase ? detail::SameNameIgnoringCase(entry.Name, text) : entry.Name == text) return entry.Value;
  return std::nullopt;
}

// An enumeration declared through QX_ENUM finds its names by argument-dependent lookup.
template <class E>
requires requires(E* e) {
  QxEnumTextOf(e);
}
struct EnumText<E> : decltype(QxEnumTextOf(static_cast<E*>(nullptr))) {};

}  // namespace base

#define QX_ENUM_PARENS ()
#define QX_ENUM_EXPAND(...) QX_ENUM_EXPAND4(QX_ENUM_EXPAND4(QX_ENUM_EXPAND4(QX_ENUM_EXPAND4(__VA_ARGS__))))
#define QX_ENUM_EXPAND4(...) QX_ENUM_EXPAND3(QX_ENUM_EXPAND3(QX_ENUM_EXPAND3(QX_ENUM_EXPAND3(__VA_ARGS__))))
#define QX_ENUM_EXPAND3(...) QX_ENUM_EXPAND2(QX_ENUM_EXPAND2(QX_ENUM_EXPAND2(QX_ENUM_EXPAND2(__VA_ARGS__))))
#define QX_ENUM_EXPAND2(...) QX_ENUM_EXPAND1(QX_ENUM_EXPAND1(QX_ENUM_EXPAND1(QX_ENUM_EXPAND1(__VA_ARGS__))))
#define QX_ENUM_EXPAND1(...) __VA_ARGS__
#define QX_ENUM_ENTRIES(Type, ...) __VA_OPT__(QX_ENUM_EXPAND(QX_ENUM_ENTRIES_STEP(Type, __VA_ARGS__)))
#define QX_ENUM_ENTRIES_STEP(Type, member, ...)  \
  ::base::EnumName<Type>{Type::member, #member}, \
      __VA_OPT__(QX_ENUM_ENTRIES_AGAIN QX_ENUM_PARENS(Type, __VA_ARGS__))
#define QX_ENUM_ENTRIES_AGAIN() QX_ENUM_ENTRIES_STEP

#define QX_ENUM_DECLARED_ENTRIES(Type, ...) \
  __VA_OPT__(QX_ENUM_EXPAND(QX_ENUM_DECLARED_STEP(Type, __VA_ARGS__)))
#define QX_ENUM_DECLARED_STEP(Type, member, ...)                                    \
  ::base::EnumName<Type>{((::base::detail::AssignedValue<Type>)Type::member).Value, \
                         ::base::detail::LeadingIdentifier(#member)},               \
      __VA_OPT__(QX_ENUM_DECLARED_AGAIN QX_ENUM_PARENS(Type, __VA_ARGS__))
#define QX_ENUM_DECLARED_AGAIN() QX_ENUM_DECLARED_STEP

#define QX_ENUM_STYLED(Name, Underlying, Style, ...)                                                 \
  enum class Name : Underlying { __VA_ARGS__ };                                                      \
  struct Name##EnumText : Style {                                                                    \
    static constexpr std::string_view TypeName = #Name;                                              \
    static constexpr ::base::EnumName<Name> Names[] = {QX_ENUM_DECLARED_ENTRIES(Name, __VA_ARGS__)}; \
  };                                                                                                 \
  Name##EnumText QxEnumTextOf(Name*);

#define QX_ENUM(Name, Underlying, ...) QX_ENUM_STYLED(Name, Underlying, ::base::EnumStyle<0>, __VA_ARGS__)

#define QX_ENUM_TEXT(Type, ...)                                                             \
  template <>                                                                               \
  struct base::EnumText<Type> {                                                             \
    static constexpr std::string_view TypeName = ::base::detail::LastNameSegment(#Type);    \
    static constexpr ::base::EnumName<Type> Names[] = {QX_ENUM_ENTRIES(Type, __VA_ARGS__)}; \
  };

#define QX_ENUM_TEXT_STYLED(Type, Style, ...)                                               \
  template <>                                                                               \
  struct base::EnumText<Type> : Style {                                                     \
    static constexpr std::string_view TypeName = ::base::detail::LastNameSegment(#Type);    \
    static constexpr ::base::EnumName<Type> Names[] = {QX_ENUM_ENTRIES(Type, __VA_ARGS__)}; \
  };
