#pragma once

#include <string>

namespace tirsane {

// One destination of a module's rail, as a shell document or a module describes it.
struct ShellRailEntry {
  // The destination's identifier.
  std::string Key;
  // An icon name, resolved through IconGlyphNames.
  std::string Glyph;
  // The row's caption.
  std::string Text;
  // The navigation target the module resolves.
  std::string Nav;
  // Rows of one run of a group share a heading.
  std::string Group;

  bool operator==(const ShellRailEntry&) const = default;
  std::string ToString() const;
};

// An action a module shell offers: on its header, or as a leading rail row.
struct ShellHeaderAction {
  // Raised by ModuleShell::RailAction.
  std::string Name;
  std::string Label;
  std::string Glyph;

  bool operator==(const ShellHeaderAction&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
