#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/wire/Types.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Message.h"

namespace modules::communications {

// A label and its value, as the message log page lists them.
using Fact = std::pair<std::string, std::string>;
// Whether a resend is allowed, and the sentence when it is not.
using ResendCheck = std::pair<bool, std::optional<std::string>>;

// A message with its delivery attempts, as the message log page shows one message. Built here, never
// sent; every derived member is computed afresh from the message on each read.
struct MessageDetail {
  communications::Message Message;
  base::wire::List<Attempt> Attempts;  // as the install listed them

  bool operator==(const MessageDetail&) const = default;

  ResendCheck ResendState() const;
  // What the message's state means for the user, where there is something to say.
  std::optional<std::string> StateNote() const;
  // The message's eight basic facts, then one "Resent" fact per resend in order. Times are local.
  std::vector<Fact> Facts() const;
  std::string ToString() const;

 private:
  std::vector<Fact> Basics() const;
};

}  // namespace modules::communications
