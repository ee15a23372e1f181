#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A 128-bit globally unique identifier, held as the 16 bytes of its text form in order.
class Guid {
 public:
  // All zeros.
  constexpr Guid() = default;
  explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // A new random (version 4) identifier.
  static Guid NewGuid();
  static constexpr Guid Empty() { return Guid(); }

  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

  // "D": 8-4-4-4-12 lower-case hexadecimal digits with hyphens.
  std::string ToString() const { return ToString("D"); }
  // "N" (32 digits), "D" (with hyphens), "B" (in braces) or "P" (in parentheses); others throw
  // FormatException.
  std::string ToString(std::string_view format) const;
  // The "N", "D", "B" and "P" forms, either letter case; nothing otherwise.
  static std::optional<Guid> TryParse(std::string_view text);

  bool operator==(const Guid&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace base
