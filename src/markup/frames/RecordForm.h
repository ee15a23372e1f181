#pragma once

#include <optional>
#include <string>

namespace markup {

// The record editor built from a record-form contract. Only its id-field rule lives here so far.
class RecordForm {
 public:
  // The field a lookup takes a record's id from: what the options hold when it is an identifier
  // ("order_id"), else "_id". The whole text must match, so "abc\n" is not one.
  static std::string IdFieldFor(const std::optional<std::string>& holds);
};

}  // namespace markup
