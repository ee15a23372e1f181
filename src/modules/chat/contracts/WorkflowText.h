#pragma once

#include <optional>
#include <string>

#include "base/wire/Kinds.h"

namespace modules::chat {

// A step's or connection's text member that may be given as null, which reads as the empty text.
inline void ReadWorkflowText(base::wire::ReadState& state, const base::JsonValue& json, std::string& text) {
  std::optional<std::string> read;
  base::wire::ValueKind<std::optional<std::string>>::Read(state, json, read);
  text = read.value_or(std::string());
}

}  // namespace modules::chat
