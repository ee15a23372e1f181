/*
 * Picks at compile time, from an argument's static type, how it becomes log text. ToLogText tries
 * its branches in order and leaves number formatting to the functions in log_detail, while enums
 * and optionals pass through it again with the value they hold. A type that fits no branch stops
 * the build.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

namespace log_detail {
std::string SignedText(long long value);
std::string UnsignedText(unsigned long long value);
std::string DoubleText(double value);
std::string FloatText(float value);

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
// False for every T, yet dependent on T, so the static_assert below fires only when ToLogText is
// instantiated for an unsupported type.
template <class T>
inline constexpr bool unsupported = false;
}  // namespace log_detail

// The text a log argument shows in the message and the record's properties: strings as they are,
// numbers plainly (doubles in their shortest round-trip form), bool as "True"/"False", null as "(null)".
template <class T>
std::string ToLogText(const T& value) {
  // bool and char are integral types too, so they must be tested before the integer branches;
  // otherwise true would show as "1" and 'A' as "65".
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return log_detail::SignedText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return log_detail::UnsignedText(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return log_detail::FloatText(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return log_detail::DoubleText(static_cast<double>(value));
  } else if constexpr (std::is_enum_v<T>) {
    // Shows the number, not the enumerator's name: LogLevel::Warning becomes "3".
    return ToLogText(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_null_pointer_v<T>) {
    return "(null)";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    if constexpr (std::is_pointer_v<T>) {
      // Building a string_view from a null char pointer is undefined, so null is caught first.
      // Literals arrive as arrays and skip this test.
      if (value == nullptr) return "(null)";
    }
    return std::string(std::string_view(value));
  } else if constexpr (log_detail::isOptional<T>) {
    return value ? ToLogText(*value) : std::string("(null)");
  } else if constexpr (requires {
                         { value.ToString() } -> std::convertible_to<std::string>;
                       }) {
    // Reached only by types that do not convert to string_view; one that offers both shows its
    // string conversion.
    return value.ToString();
  } else {
    static_assert(log_detail::unsupported<T>,
                  "pass a string, number, bool, enum, optional or a type with ToString()");
  }
}

}  // namespace base
