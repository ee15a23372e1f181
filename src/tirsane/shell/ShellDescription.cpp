/*
 * Gives the shell records a readable text form and keeps the named context lists. Set and Find
 * walk the same ordered vector with the same case-ignoring comparison, so a name is stored at most
 * once, and ToString writes the contexts in the order they were first added.
 */
#include "tirsane/shell/ShellDescription.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace tirsane {

namespace {

template <class T>
std::string ListText(const std::vector<T>& values) {
  std::vector<std::string> parts;
  for (const auto& v : values) {
    // Chosen at compile time because std::string has no ToString; the strings "a" and "b" become
    // "[a, b]".
    if constexpr (std::is_same_v<T, std::string>)
      parts.push_back(v);
    else
      parts.push_back(v.ToString());
  }
  return "[" + base::Join(", ", parts) + "]";
}

}  // namespace

std::string ShellRailEntry::ToString() const {
  return base::RecordText("ShellRailEntry")
      .Add("Key", Key)
      .Add("Glyph", Glyph)
      .Add("Text", Text)
      .Add("Nav", Nav)
      .Add("Group", Group)
      .Build();
}

std::string ShellHeaderAction::ToString() const {
  return base::RecordText("ShellHeaderAction")
      .Add("Name", Name)
      .Add("Label", Label)
      .Add("Glyph", Glyph)
      .Build();
}

void ShellContexts::Set(std::string name, std::vector<ShellRailEntry> entries) {
  for (auto& entry : entries_) {
    if (base::EqualsOrdinalIgnoreCase(entry.first, name)) {
      // Only the list is replaced: Set("Home", a) then Set("HOME", b) leaves one entry, still
      // named "Home", holding b.
      entry.second = std::move(entries);
      return;
    }
  }
  entries_.emplace_back(std::move(name), std::move(entries));
}

const std::vector<ShellRailEntry>* ShellContexts::Find(std::string_view name) const {
  for (const auto& entry : entries_) {
    // The pointer reaches into entries_; use it before the next Set, which may reallocate the
    // vector.
    if (base::EqualsOrdinalIgnoreCase(entry.first, name)) return &entry.second;
  }
  return nullptr;
}

std::string ShellDescription::ToString() const {
  std::vector<std::string> contexts;
  for (const auto& [name, entries] : Contexts) contexts.push_back(name + " = " + ListText(entries));
  // An unset Default prints the same as an empty one.
  return base::RecordText("ShellDescription")
      .Add("Title", Title)
      .Add("Sections", ListText(Sections))
      .Add("Bottom", ListText(Bottom))
      .Add("Footer", ListText(Footer))
      .Add("Contexts", "[" + base::Join(", ", contexts) + "]")
      .Add("Badges", ListText(Badges))
      .Add("Actions", ListText(Actions))
      .Add("Lead", ListText(Lead))
      .Add("Default", Default.value_or(""))
      .Build();
}

}  // namespace tirsane
