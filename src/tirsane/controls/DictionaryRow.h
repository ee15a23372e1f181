#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tirsane/controls/IRowFields.h"

namespace tirsane {

// A record as a string-keyed dictionary of text values; a key mapped to none holds no value.
class DictionaryRow : public IRowFields {
 public:
  using Fields = std::map<std::string, std::optional<std::string>, std::less<>>;

  DictionaryRow() = default;
  explicit DictionaryRow(Fields fields) : fields_(std::move(fields)) {}

  const Fields& Values() const { return fields_; }
  std::optional<std::string> FieldText(std::string_view name) const override {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
  }

 private:
  Fields fields_;
};

}  // namespace tirsane
