#pragma once

#include <functional>
#include <memory>
#include <string>

namespace modules::chat {

// One slash command of the panel's command drawer. Execute compares by identity: two commands are
// equal only when they run the very same action.
struct ChatCommand {
  using Action = std::shared_ptr<const std::function<void()>>;

  // The command word without the slash ("models").
  std::string Name;
  // The one-line help shown beside it ("switch the model").
  std::string Description;
  Action Execute;

  bool operator==(const ChatCommand&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
