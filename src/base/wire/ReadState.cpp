#include "base/JsonException.h"
#include "base/wire/Kind.h"

namespace base::wire {

void ReadState::Enter() {
  if (++depth_ > options_.MaxDepth)
    Fail("The JSON value is nested deeper than the maximum depth of " + std::to_string(options_.MaxDepth) +
         ".");
}

void ReadState::Fail(const JsonValue& value, std::string_view typeName) const {
  Fail("The JSON value of kind " + std::string(ToString(value.Kind())) + " could not be converted to " +
       std::string(typeName) + ".");
}

void ReadState::Fail(std::string_view sentence) const {
  throw JsonException(std::string(sentence) + " Path: " + Path() + ".");
}

std::string ReadState::Path() const {
  std::string path = "$";
  for (const Step& step : path_) {
    if (step.Index != 0) {
      path += '[' + std::to_string(step.Index - 1) + ']';
      continue;
    }
    bool plain = !step.Name.empty();
    for (char c : step.Name)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
        plain = false;
    if (plain) {
      path += '.';
      path += step.Name;
    } else {
      // Kept short: a document may carry names of any length.
      path += "['";
      path += step.Name.substr(0, 64);
      path += "']";
    }
  }
  return path;
}

}  // namespace base::wire
