#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/chat/contracts/ChatRelayJson.h"
#include "modules/chat/formats/ChatJsonContext.h"
#include "modules/chat/formats/ChatJsonRead.h"

namespace modules::chat::formats_test {

template <class T>
std::string Relay(const T& value) {
  return ChatRelayJson::Default().Serialize(value);
}

template <class T>
std::string Local(const T& value) {
  return ChatJsonContext::Default().Serialize(value);
}

template <class T>
T FromRelay(std::string_view json) {
  return ChatRelayJson::Default().Deserialize<T>(json);
}

// The local read: completed first; nothing for the null literal.
template <class T>
std::optional<T> FromFile(std::string_view json) {
  return ChatJsonRead::Deserialize<T>(json);
}

// The relay text with the local layout's whitespace taken out again (outside strings).
inline std::string Compacted(std::string_view indented) {
  std::string out;
  bool inString = false, escaped = false;
  for (char c : indented) {
    if (inString) {
      out += c;
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
      out += c;
    } else if (c != ' ' && c != '\r' && c != '\n') {
      out += c;
    }
  }
  return out;
}

}  // namespace modules::chat::formats_test
