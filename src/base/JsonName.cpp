/*
 * Gives names heap copies of their text and passes ownership on in move assignment.
 */
#include "base/JsonName.h"

#include <cstring>
#include <utility>

namespace base {
namespace {

std::string_view CopyOf(std::string_view text) {
  // A null view needs no allocation, and delete[] on it does nothing.
  if (text.empty()) return {};
  char* copy = new char[text.size()];
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

}  // namespace

JsonName::JsonName(std::string_view text) : std::string_view(CopyOf(text)) {}

JsonName& JsonName::operator=(const JsonName& other) {
  // The copy is made before the old text is freed, so a throwing allocation leaves this name
  // unchanged.
  if (this != &other) *this = JsonName(other);
  return *this;
}

JsonName& JsonName::operator=(JsonName&& other) noexcept {
  if (this != &other) {
    delete[] data();
    static_cast<std::string_view&>(*this) = std::exchange(static_cast<std::string_view&>(other), {});
  }
  return *this;
}

}  // namespace base
