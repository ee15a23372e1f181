#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Builds the text form records show: "TypeName { A = 1, B = x }", or "TypeName { }" with no members.
class RecordText {
 public:
  explicit RecordText(std::string_view typeName);

  RecordText& Add(std::string_view name, std::string_view valueText);
  RecordText& Add(std::string_view name, const char* valueText) {
    return Add(name, std::string_view(valueText));
  }
  RecordText& Add(std::string_view name, bool value);
  RecordText& Add(std::string_view name, std::int64_t value);
  RecordText& Add(std::string_view name, int value) { return Add(name, static_cast<std::int64_t>(value)); }

  std::string Build() const;

 private:
  std::string text_;
  bool empty_ = true;
};

// "True" or "False": booleans in record text forms are capitalised.
inline std::string_view BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace base
