#pragma once

#include <string>
#include <string_view>

namespace markup {

class Identifiers {
 public:
  // Letters and decimal digits are kept; every other character is dropped and starts a new word,
  // whose first character is upper-cased. Letters inside a word keep their case: "myFORM" is "MyFORM".
  static std::string Pascal(std::string_view text);
};

}  // namespace markup
