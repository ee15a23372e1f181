#pragma once

#include <optional>
#include <string>

namespace markup {

// The record field an endpoint's identifier is read from.
class RecordFormIdField {
 public:
  RecordFormIdField() = delete;

  // The field a control holds when it is a plain identifier, else "_id".
  static std::string For(const std::optional<std::string>& holds);
};

}  // namespace markup
