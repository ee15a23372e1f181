#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatToolGrant.h"

namespace modules::chat {

// Which tools are mounted. The catalogue of every rule is the built-in grants followed by the grants
// the composed modules contributed; names compare ordinally, letter case included.
class ChatToolPolicy {
 public:
  using Names = std::vector<std::string>;

  // read_file, list_files, write_file, render_form, run_shell, http_fetch.
  static const std::vector<ChatToolGrant>& BuiltInGrants();
  // The built-in grants that are on by default, in catalogue order.
  static Names DefaultEnabled();
  // The catalogue's default-on names; duplicates stay.
  static Names DefaultEnabledWith(std::span<const ChatToolGrant> contributed);
  // The names that mount: the enabled list (the defaults when absent) less names no grant covers,
  // narrowed to `narrow` when one is given.
  static Names Effective(const std::optional<Names>& enabled, const std::optional<Names>& narrow,
                         std::span<const ChatToolGrant> contributed);
  // A tool no grant covers always mounts; a covered one mounts when enabled.
  static bool Mounts(const std::string& tool, const Names& enabled,
                     std::span<const ChatToolGrant> contributed);
  // An edit made on a screen that offered only some grants: the chosen names, then the earlier names
  // the screen did not offer, each name once.
  static Names KeepUnoffered(const Names& chosen, const Names& offered, const std::optional<Names>& previous);
  // Whether the first catalogue row of that name is "read-only"; false when no row has it.
  static bool IsReadOnly(const std::string& tool, std::span<const ChatToolGrant> contributed);
};

}  // namespace modules::chat
