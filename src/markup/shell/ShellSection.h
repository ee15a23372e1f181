#pragma once

#include <optional>
#include <string>

namespace markup {

// Where a rail entry or the default destination leads. Only Section (a destination key of the module
// shell) is read when a shell is described; the others travel with the document.
struct ShellTarget {
  std::optional<std::string> Entity;
  std::optional<std::string> Intent;
  std::optional<std::string> Form;
  std::optional<std::string> Section;
  std::optional<std::string> Url;
};

// One rail destination. The reader gives every section an id; a section whose Include is not blank
// stays in the document but is no entry of the rail's sections or foot.
struct ShellSection {
  std::string Id;
  std::string Glyph;
  std::string Text;
  std::optional<ShellTarget> Target;
  std::optional<std::string> Nav;
  std::optional<std::string> Include;
  std::optional<std::string> Group;
};

// A command button of the header or of the rail's head; one without an Action is not shown.
struct ShellAction {
  std::string Label;
  std::string Glyph;
  std::string Action;
};

}  // namespace markup
