#pragma once

#include <optional>
#include <string>
#include <vector>

namespace markup {

// One line of a pairs section: a label with what it shows.
struct MainViewPair {
  std::string Label;
  std::optional<std::string> Key;      // the record value shown
  std::optional<std::string> Derive;   // a value the page derives for the record
  std::optional<std::string> Literal;  // fixed text
  bool Mono = false;
  bool IsDerived = false;

  bool operator==(const MainViewPair&) const = default;
  std::string ToString() const;
};

// One section of the blade.
struct MainViewSection {
  std::string Label;  // a template with {n} standing for the entries shown (not for notes)
  std::string Kind;   // pairs, rows, note, stanzas, group or component
  bool Open = true;   // false only for the JSON value false
  std::vector<MainViewPair> Fields;
  std::vector<std::string> Columns;  // column labels of a rows section
  std::optional<std::string> EmptyNote;
  std::optional<std::string> Note;
  std::optional<std::string> Glyph;      // only a name the icon set knows
  std::optional<std::string> Component;  // only for a component section
  bool ReadOnly = false;

  bool operator==(const MainViewSection&) const = default;
  std::string ToString() const;
};

}  // namespace markup
