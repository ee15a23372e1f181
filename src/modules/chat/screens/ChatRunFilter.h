#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatRunRow.h"

namespace modules::chat {

// What the runs page's three filter buttons ask of a run; an absent member lets every run through.
struct ChatRunFilter {
  std::optional<std::string> Agent;
  std::optional<std::string> Project;
  std::optional<std::string> Runner;

  static const ChatRunFilter Empty;

  bool IsEmpty() const { return !Agent && !Project && !Runner; }
  // The runs that pass, in the order given. A project matches a run whose origin begins with it and a
  // blank, as "Rotterdam · from a chat" does for "Rotterdam".
  std::vector<ChatRunRow> Apply(const std::vector<ChatRunRow>& runs) const;

  bool operator==(const ChatRunFilter&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
