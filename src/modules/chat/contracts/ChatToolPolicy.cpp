/*
 * Decides which tool names mount, by matching lists of names against the built-in rows and the
 * contributed rows the caller passes in. The class holds no state of its own beyond the constant
 * built-in table. Names without a row are treated in two ways: Effective drops them from a list,
 * while Mounts lets such a tool through.
 */
#include "modules/chat/contracts/ChatToolPolicy.h"

#include <algorithm>

namespace modules::chat {
namespace {

bool PolicyNamesHold(const ChatToolPolicy::Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The first catalogue row with that name, built-in rows first.
const ChatToolGrant* FindRow(const std::string& name, std::span<const ChatToolGrant> contributed) {
  // Built-in rows are searched first, so a contributed row that reuses a built-in name can't
  // change its risk. The pointer returned for a contributed row is valid only as long as the
  // caller's list.
  for (const auto& grant : ChatToolPolicy::BuiltInGrants())
    if (grant.Name == name) return &grant;
  for (const auto& grant : contributed)
    if (grant.Name == name) return &grant;
  return nullptr;
}

}  // namespace

const std::vector<ChatToolGrant>& ChatToolPolicy::BuiltInGrants() {
  // The two flags are DefaultEnabled, then Scoped. Row order is also the order of the default
  // names.
  static const std::vector<ChatToolGrant> grants{
      {"read_file", "read-only", true, false, std::nullopt, std::nullopt},
      {"list_files", "read-only", true, false, std::nullopt, std::nullopt},
      {"write_file", "rw · staged folders only", true, true, std::nullopt, std::nullopt},
      {"render_form", "read-only", true, false, std::nullopt, std::nullopt},
      {"run_shell", "rw", false, false, std::nullopt, std::nullopt},
      {"http_fetch", "network", false, false, std::nullopt, std::nullopt},
  };
  return grants;
}

ChatToolPolicy::Names ChatToolPolicy::DefaultEnabled() {
  return DefaultEnabledWith({});
}

ChatToolPolicy::Names ChatToolPolicy::DefaultEnabledWith(std::span<const ChatToolGrant> contributed) {
  Names names;
  for (const auto& grant : BuiltInGrants())
    if (grant.DefaultEnabled) names.push_back(grant.Name);
  for (const auto& grant : contributed)
    if (grant.DefaultEnabled) names.push_back(grant.Name);
  return names;
}

ChatToolPolicy::Names ChatToolPolicy::Effective(const std::optional<Names>& enabled,
                                                const std::optional<Names>& narrow,
                                                std::span<const ChatToolGrant> contributed) {
  // An empty list that is present stays empty and mounts nothing from the catalogue; only an
  // absent one falls back to the defaults.
  const Names names = enabled ? *enabled : DefaultEnabledWith(contributed);
  Names kept;
  for (const auto& name : names) {
    if (!FindRow(name, contributed)) continue;
    if (narrow && !PolicyNamesHold(*narrow, name)) continue;
    kept.push_back(name);
  }
  return kept;
}

bool ChatToolPolicy::Mounts(const std::string& tool, const Names& enabled,
                            std::span<const ChatToolGrant> contributed) {
  return !FindRow(tool, contributed) || PolicyNamesHold(enabled, tool);
}

ChatToolPolicy::Names ChatToolPolicy::KeepUnoffered(const Names& chosen, const Names& offered,
                                                    const std::optional<Names>& previous) {
  Names merged;
  auto add = [&merged](const std::string& name) {
    if (!PolicyNamesHold(merged, name)) merged.push_back(name);
  };
  for (const auto& name : chosen) add(name);
  // Chosen {a}, offered {a, b} and previous {b, c} give {a, c}: b was on screen and left out, so
  // it goes, while c was never shown and survives.
  if (previous)
    for (const auto& name : *previous)
      if (!PolicyNamesHold(offered, name)) add(name);
  return merged;
}

bool ChatToolPolicy::IsReadOnly(const std::string& tool, std::span<const ChatToolGrant> contributed) {
  const ChatToolGrant* row = FindRow(tool, contributed);
  return row && row->Risk == "read-only";
}

}  // namespace modules::chat
