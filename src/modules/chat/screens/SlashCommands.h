#pragma once

#include <optional>
#include <string>
#include <vector>

namespace modules::chat {

// A built-in slash command of the composer, with its note and whether it shows by default.
struct SlashCommand {
  std::string Name;
  std::string Note;
  bool DefaultVisible = false;

  bool operator==(const SlashCommand&) const = default;
  std::string ToString() const;
};

// The table of built-in slash commands.
class SlashCommands {
 public:
  static const std::vector<SlashCommand>& All();
  // The names shown by default, in table order.
  static const std::vector<std::string>& Defaults();
  // The commands among the names (exact, with case), or among Defaults without names; table order.
  static std::vector<SlashCommand> Visible(const std::optional<std::vector<std::string>>& names);
};

}  // namespace modules::chat
