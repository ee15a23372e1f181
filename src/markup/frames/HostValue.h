#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace markup {

// One command of an entity's command bar: its identifier, caption, icon name and whether it can be
// invoked.
struct HostCommand {
  std::string Name;
  std::string Label;
  std::optional<std::string> Glyph;
  bool Enabled = true;

  bool operator==(const HostCommand&) const = default;
  std::string ToString() const;
};

// A status a record may move to, and the verb shown for it.
struct HostTransition {
  std::string To;
  std::string Label;

  bool operator==(const HostTransition&) const = default;
  std::string ToString() const;
};

// A record's status: its value, its caption (optional) and its moves in menu order.
struct HostStatus {
  std::string Current;
  std::optional<std::string> Label;
  std::vector<HostTransition> Transitions;

  bool operator==(const HostStatus&) const = default;
  std::string ToString() const;
};

// One step of a breadcrumb, with an optional navigation target.
struct HostCrumb {
  std::string Label;
  std::optional<std::string> Target;

  bool operator==(const HostCrumb&) const = default;
  std::string ToString() const;
};

// What a host answers for a placeholder: none (the monostate), a text, a breadcrumb, a command list
// or a status.
using HostValue =
    std::variant<std::monostate, std::string, std::vector<HostCrumb>, std::vector<HostCommand>, HostStatus>;

}  // namespace markup
