/*
 * Appends each member to one growing string; the typed overloads convert their value and forward
 * to the string_view one, which alone writes separators.
 */
#include "base/RecordText.h"

namespace base {

RecordText::RecordText(std::string_view typeName) : text_(typeName) {
  text_ += " {";
}

RecordText& RecordText::Add(std::string_view name, std::string_view valueText) {
  text_ += empty_ ? " " : ", ";
  text_ += name;
  text_ += " = ";
  text_ += valueText;
  empty_ = false;
  return *this;
}

RecordText& RecordText::Add(std::string_view name, bool value) {
  return Add(name, BoolText(value));
}

RecordText& RecordText::Add(std::string_view name, std::int64_t value) {
  return Add(name, std::to_string(value));
}

// Closes a copy, so members can still be added afterwards and Build called again.
std::string RecordText::Build() const {
  return text_ + " }";
}

}  // namespace base
