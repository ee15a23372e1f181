#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tirsane {

// A record that exposes its fields by name, as lookup boxes read their rows.
class IRowFields {
 public:
  virtual ~IRowFields() = default;
  // The field's text, or none when the record has no such field (or it holds no value).
  virtual std::optional<std::string> FieldText(std::string_view name) const = 0;
  // The record's own text form, shown when neither the display nor the id field exists; "" for none.
  virtual std::string ToString() const { return {}; }
};

}  // namespace tirsane
