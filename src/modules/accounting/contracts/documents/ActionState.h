#pragma once

#include <string>
#include <utility>

#include "base/wire/Types.h"

namespace modules::accounting {

// Whether a user action is offered, with the sentence that says why not; not on the wire.
struct ActionState {
  bool Allowed = false;
  base::wire::NullableText Why;  // none when allowed

  static ActionState Allow() { return {true, std::nullopt}; }
  static ActionState Refuse(std::string why) { return {false, std::move(why)}; }
  bool operator==(const ActionState&) const = default;
};

}  // namespace modules::accounting
