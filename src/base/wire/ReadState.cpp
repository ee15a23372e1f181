/*
 * Turns a failed read into a JsonException that says where in the document it happened. The steps
 * in path_ are the shared state: Path renders them as text for ReadState's messages, while Route
 * resolves them against document_ into child positions. Each failure method throws, so control
 * does not return to its caller. PullState's message carries no path.
 */
#include "base/JsonException.h"
#include "base/wire/Kind.h"

namespace base::wire {

void ReadState::Enter() {
  // The level is counted before the test, so with a MaxDepth of 3 the third nested call passes and
  // the fourth throws.
  if (++depth_ > options_.MaxDepth)
    Fail("The JSON value is nested deeper than the maximum depth of " + std::to_string(options_.MaxDepth) +
         ".");
}

void ReadState::FailTooLarge() const {
  // The shift by 20 turns bytes into whole MB, rounding down.
  throw JsonException("The values read would take more than " + std::to_string(MaxElementBytes >> 20) +
                          " MB, the most one read may make. Path: " + Path() + ".",
                      JsonException::Kind::TooLarge);
}

void ReadState::Fail(const JsonValue& value, std::string_view typeName) const {
  Fail("The JSON value of kind " + std::string(ToString(value.Kind())) + " could not be converted to " +
       std::string(typeName) + ".");
}

void ReadState::Fail(std::string_view sentence) const {
  throw JsonException(std::string(sentence) + " Path: " + Path() + ".");
}

void PullState::Fail(std::string_view typeName) const {
  throw JsonException("The JSON value could not be converted to " + std::string(typeName) + ".");
}

std::vector<std::size_t> ReadState::Route() const {
  std::vector<std::size_t> route;
  const JsonValue* at = &document_;
  for (const Step& step : path_) {
    std::size_t index = 0;
    // Index is stored plus one, leaving 0 to mark a member step: 3 means Items()[2].
    if (step.Index != 0) {
      index = step.Index - 1;
      // A step that no longer resolves ends the walk, and the caller gets the positions found so
      // far.
      if (at->Kind() != JsonValueKind::Array || index >= at->Items().size()) break;
      at = &at->Items()[index];
    } else {
      if (at->Kind() != JsonValueKind::Object) break;
      // The step holds the document's own name, so among duplicates the one read is the one whose text
      // it points at.
      const auto members = at->Members();
      std::size_t found = members.size();
      for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string_view name = members[i].Name;
        if (name.data() == step.Name.data() && name.size() == step.Name.size()) {
          found = i;
          break;
        }
        // Without a pointer match, the last member with an equal name wins.
        if (name == step.Name) found = i;
      }
      if (found == members.size()) break;
      index = found;
      at = &members[found].Value;
    }
    route.push_back(index);
  }
  return route;
}

std::string ReadState::Path() const {
  std::string path = "$";
  for (const Step& step : path_) {
    if (step.Index != 0) {
      path += '[' + std::to_string(step.Index - 1) + ']';
      continue;
    }
    // An empty name is quoted too, giving $[''] rather than a bare dot.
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
