/*
 * Keeps the built-in slash commands in one fixed table and derives from it the names shown by
 * default and the subset a caller asks for. Both derived lists walk the table, so results follow
 * its order rather than the caller's. The table and the default names are built on first use and
 * then shared by reference.
 */
#include "modules/chat/screens/SlashCommands.h"

#include <algorithm>

#include "base/RecordText.h"

namespace modules::chat {

std::string SlashCommand::ToString() const {
  return base::RecordText("SlashCommand")
      .Add("Name", Name)
      .Add("Note", Note)
      .Add("DefaultVisible", DefaultVisible)
      .Build();
}

const std::vector<SlashCommand>& SlashCommands::All() {
  static const std::vector<SlashCommand> table{
      {"/models", "pick the pane's model", true}, {"/agents", "pick the pane's agent", true},
      {"/iterate", "re-run with critique", true}, {"/clear", "reset the transcript", true},
      {"/debug", "raw request/response", false},
  };
  return table;
}

const std::vector<std::string>& SlashCommands::Defaults() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> visible;
    for (const auto& command : All())
      if (command.DefaultVisible) visible.push_back(command.Name);
    return visible;
  }();
  return names;
}

std::vector<SlashCommand> SlashCommands::Visible(const std::optional<std::vector<std::string>>& names) {
  // An empty list hides all commands; only an absent one falls back to the defaults. Unknown names
  // match nothing, and a repeated name still yields one command.
  const auto& wanted = names ? *names : Defaults();
  std::vector<SlashCommand> visible;
  for (const auto& command : All())
    if (std::find(wanted.begin(), wanted.end(), command.Name) != wanted.end()) visible.push_back(command);
  return visible;
}

}  // namespace modules::chat
