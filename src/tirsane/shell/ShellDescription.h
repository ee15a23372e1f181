#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tirsane/shell/ShellRailEntry.h"

namespace tirsane {

// Named lists of rail entries in the order they were added; names match ignoring case.
class ShellContexts {
 public:
  using Entry = std::pair<std::string, std::vector<ShellRailEntry>>;

  // Replaces the list of a name already present (keeping its place and first spelling).
  void Set(std::string name, std::vector<ShellRailEntry> entries);
  // Null when no context has that name.
  const std::vector<ShellRailEntry>* Find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const ShellContexts&) const = default;

 private:
  std::vector<Entry> entries_;
};

// What a module shell's rail and frame are built from: filled from a shell document by the markup
// loader, or built in code.
struct ShellDescription {
  ShellDescription(std::string title, std::vector<ShellRailEntry> sections,
                   std::vector<ShellRailEntry> bottom, std::vector<std::string> footer)
      : Title(std::move(title)),
        Sections(std::move(sections)),
        Bottom(std::move(bottom)),
        Footer(std::move(footer)) {}

  std::string Title;
  // The main run of destinations.
  std::vector<ShellRailEntry> Sections;
  // Destinations pinned to the bottom of the rail.
  std::vector<ShellRailEntry> Bottom;
  std::vector<std::string> Footer;
  ShellContexts Contexts;
  std::vector<std::string> Badges;
  std::vector<ShellHeaderAction> Actions;
  // Action rows placed first on the rail.
  std::vector<ShellHeaderAction> Lead;
  // The destination shown first.
  std::optional<std::string> Default;

  bool operator==(const ShellDescription&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
