/*
 * Builds the toolkit's shell description from a shell document. From hands the rail lists to Shown
 * and the action lists to Actions, which drop some items, while context lists go straight to
 * Entry. Contexts are checked for clashing names as they are added, so a clash throws before any
 * description is returned.
 */
#include "markup/shell/ShellDescribe.h"

#include "base/Text.h"
#include "markup/documents/MarkupException.h"
#include "markup/shell/ShellDocument.h"

namespace markup {

namespace {

// The entry's key is the target's section when that is present and not empty, otherwise the
// visible text: a section "Orders" without a target gets the key "Orders".
tirsane::ShellRailEntry Entry(const ShellSection& section) {
  const bool hasKey = section.Target && section.Target->Section && !section.Target->Section->empty();
  // The toolkit's entry keeps the navigation text as plain text: none is the empty text.
  return {hasKey ? *section.Target->Section : section.Text, section.Glyph, section.Text,
          section.Nav.value_or(""), section.Group.value_or("")};
}

// Lists the sections whose Include is absent or blank; one with any other Include text is left
// out.
std::vector<tirsane::ShellRailEntry> Shown(const std::vector<ShellSection>& sections) {
  std::vector<tirsane::ShellRailEntry> entries;
  for (const auto& section : sections)
    if (!section.Include || base::IsBlank(*section.Include)) entries.push_back(Entry(section));
  return entries;
}

// An action with an empty Action text is dropped, whatever its label or glyph.
std::vector<tirsane::ShellHeaderAction> Actions(const std::vector<ShellAction>& actions) {
  std::vector<tirsane::ShellHeaderAction> result;
  for (const auto& action : actions)
    if (!action.Action.empty()) result.push_back({action.Action, action.Label, action.Glyph});
  return result;
}

}  // namespace

tirsane::ShellDescription ShellDescribe::From(const ShellDocument& document) {
  tirsane::ShellDescription description(document.Header.Title.empty() ? document.App : document.Header.Title,
                                        Shown(document.Rail.Sections), Shown(document.Rail.Bottom),
                                        document.Footer.Items);
  const auto& contexts = document.Rail.Contexts;
  for (std::size_t i = 0; i < contexts.size(); ++i) {
    // Each name is compared with those before it, so a pair is caught at its second member, before
    // Set could replace the first list.
    for (std::size_t j = 0; j < i; ++j)
      if (base::EqualsOrdinalIgnoreCase(contexts[j].first, contexts[i].first))
        throw MarkupException("The shell document names the contexts '" + contexts[j].first + "' and '" +
                              contexts[i].first + "', which differ only in letter case.");
    std::vector<tirsane::ShellRailEntry> entries;
    // Context entries are not filtered by Include, unlike the main and bottom lists.
    for (const auto& section : contexts[i].second) entries.push_back(Entry(section));
    description.Contexts.Set(contexts[i].first, std::move(entries));
  }
  description.Badges = document.Header.Badges;
  description.Actions = Actions(document.Header.Actions);
  // Without a default target the description keeps its own initial Default.
  if (document.Body.Default) description.Default = document.Body.Default->Section;
  description.Lead = Actions(document.Rail.Lead);
  return description;
}

}  // namespace markup
