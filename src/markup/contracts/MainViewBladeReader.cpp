/*
 * Turns the JSON of a blade into a MainViewBlade, carrying on past broken design rules. ReadBlade
 * drives the work: it reads each action and checks the order of the whole list, then reads the
 * sections, the empty state, the plain texts and the incomplete line. Findings go into two vectors
 * owned by the caller and held here by reference, as is the document, so all three must outlive
 * the reader. Sentences therefore appear in reading order, after whatever the caller had already
 * collected.
 */
#include "markup/contracts/MainViewBladeReader.h"

#include <array>

#include "base/JsonSourceMap.h"
#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/MainViewTemplate.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

// Matched exactly, case included, so "rows" is a kind and "Rows" is not. A kind listed here may
// still be reported as not drawn, as ReadSection does for "group".
constexpr std::array<std::string_view, 6> kSectionKinds = {"pairs",   "rows",  "note",
                                                           "stanzas", "group", "component"};

bool IsSectionKind(std::string_view kind) {
  for (auto known : kSectionKinds)
    if (known == kind) return true;
  return false;
}

// The separator goes in ahead of every kind except the first, giving "pairs | rows | note" and so
// on, so the sentence in ReadSection follows the array when a kind is added.
std::string SectionKindList() {
  std::string list;
  for (auto kind : kSectionKinds) {
    if (!list.empty()) list += " | ";
    list += kind;
  }
  return list;
}

}  // namespace

// The label counts as well as the flag so that CheckActionOrder notices an Edit whose "first" was
// left out. The comparison is case-sensitive: "edit" alone does not declare one.
bool MainViewBladeReader::DeclaresEdit(const MainViewAction& action) {
  return action.First || base::Trim(action.Label) == "Edit";
}

// Reads one entry and reports only the rule that concerns it alone; rules about its place among
// the others wait for CheckActionOrder, which needs the full list.
MainViewAction MainViewBladeReader::ReadAction(const JsonValue& entry, std::size_t index) {
  const JsonValue& object = ContractJson::RequireObject(entry);
  MainViewAction action;
  action.Label = ContractJson::TextOr(object, "label", "");
  // Only a literal false disables the action; an absent key, a null or the string "false" leaves
  // it enabled.
  const JsonValue* enabled = object.Find("enabled");
  action.Enabled = !(enabled && enabled->Kind() == JsonValueKind::False);
  action.Rule = ContractJson::Text(object, "rule");
  if (const JsonValue* refusals = ContractJson::ArrayMember(object, "refusals")) {
    for (const JsonValue& refusal : refusals->Items()) {
      const JsonValue& item = ContractJson::RequireObject(refusal);
      action.Refusals.push_back(
          {ContractJson::TextOr(item, "when", ""), ContractJson::TextOr(item, "rule", "")});
    }
  }
  action.First = ContractJson::Bool(object, "first");
  action.Last = ContractJson::Bool(object, "last");
  action.Glyph = ContractJson::Text(object, "glyph");
  action.Variant = ContractJson::TextOr(object, "variant", "Subtle");
  action.Confirm = ContractJson::Text(object, "confirm");
  // The flags decide the name, and First wins when both are set. Any other action is named by its
  // zero-based place in the array, so an unflagged third entry becomes "action-2" and is renamed
  // if the entries are reordered.
  action.Name = action.First ? "edit" : action.Last ? "delete" : "action-" + std::to_string(index);
  const std::string path = "blade.actions[" + std::to_string(index) + "]";
  if (!action.Enabled && (!action.Rule || base::IsBlank(*action.Rule)))
    problems_.push_back(path + ": " + action.Label +
                        " is disabled and says no rule — a refused action carries its reason");
  return action;
}

// Needs a non-empty list, since it calls front() and back(); ReadBlade checks that before calling.
void MainViewBladeReader::CheckActionOrder(const std::vector<MainViewAction>& actions) {
  bool declaresEdit = false;
  for (const auto& action : actions) declaresEdit = declaresEdit || DeclaresEdit(action);
  // With "Open" followed by an "Edit" marked first, this reports a problem and so does the loop
  // below, because the flag also sits past index 0.
  if (declaresEdit && !actions.front().First) problems_.push_back("blade.actions: Edit comes first");
  // Starts at 1 because the front action may carry the flag; the break keeps it to one sentence
  // however many others carry it.
  for (std::size_t i = 1; i < actions.size(); ++i) {
    if (actions[i].First) {
      problems_.push_back("blade.actions: only the first action is first");
      break;
    }
  }
  // Writing the bound as i + 1 leaves out the final action, the one place where Last is allowed.
  for (std::size_t i = 0; i + 1 < actions.size(); ++i) {
    if (actions[i].Last) {
      problems_.push_back("blade.actions: Delete is last");
      break;
    }
  }
  if (actions.back().Last && actions.back().Variant != "Subtle")
    problems_.push_back("blade.actions: Delete is Subtle");
}

// An absent key leaves its field at the default, while an element that is not an object is refused
// by RequireObject before anything is read.
MainViewBlade MainViewBladeReader::ReadBlade(const JsonValue& element) {
  const JsonValue& blade = ContractJson::RequireObject(element);
  MainViewBlade result;
  const JsonValue* empty = ContractJson::ObjectMember(blade, "empty");
  if (const JsonValue* actions = ContractJson::ArrayMember(blade, "actions")) {
    std::size_t index = 0;
    for (const JsonValue& action : actions->Items()) result.Actions.push_back(ReadAction(action, index++));
  }
  // An empty or absent action list breaks no order rule, and the check could not index into it.
  if (!result.Actions.empty()) CheckActionOrder(result.Actions);
  if (const JsonValue* sections = ContractJson::ArrayMember(blade, "sections")) {
    std::size_t index = 0;
    for (const JsonValue& section : sections->Items())
      result.Sections.push_back(ReadSection(section, "blade.sections[" + std::to_string(index++) + "]"));
  }
  if (empty) {
    // An empty "titleFrom" counts as absent. That matters to MainViewContract::EmptyTitleFor,
    // which uses the template whenever EmptyTitleFrom is set and the fixed title otherwise.
    if (auto from = ContractJson::Text(*empty, "titleFrom"); from && !from->empty())
      result.EmptyTitleFrom = MainViewTemplate::WithoutCitation(*from);
    result.EmptyTitle = ContractJson::TextOr(*empty, "title", "");
    result.EmptyBody = ContractJson::TextOr(*empty, "body", "");
  }
  result.Title = ContractJson::TextOr(blade, "title", "");
  result.Summary = ContractJson::TextOr(blade, "summary", "");
  if (const JsonValue* incomplete = ContractJson::ObjectMember(blade, "incomplete"))
    result.Incomplete = ReadIncomplete(*incomplete);
  return result;
}

// Returns a section even when its kind is unknown: the kind stays as written and the problem is
// recorded under the given path, for example "blade.sections[1].kind".
MainViewSection MainViewBladeReader::ReadSection(const JsonValue& element, const std::string& path) {
  const JsonValue& object = ContractJson::RequireObject(element);
  MainViewSection section;
  section.Label = ContractJson::TextOr(object, "label", "");
  section.Kind = ContractJson::TextOr(object, "kind", "");
  if (!IsSectionKind(section.Kind))
    problems_.push_back(path + ".kind: '" + section.Kind + "' (" + section.Label +
                        ") is not a section kind (" + SectionKindList() + ")");
  else if (section.Kind == "group")
    notDrawn_.push_back(path + ": '" + section.Label + "' is a " + section.Kind +
                        " section — the blade draws pairs, rows, notes, stanzas and components; a " +
                        section.Kind + " is not drawn yet");
  // Read for every kind but stored further down only when the kind is "component"; on other kinds
  // the key is dropped without a sentence.
  const auto component = ContractJson::Text(object, "component");
  if (section.Kind == "component" && (!component || base::IsBlank(*component)))
    problems_.push_back(path + ".component: '" + section.Label +
                        "' is a component section and names no component — nothing says what draws it");
  if (const JsonValue* fields = ContractJson::ArrayMember(object, "fields")) {
    std::size_t index = 0;
    for (const JsonValue& entry : fields->Items()) {
      const JsonValue& field = ContractJson::RequireObject(entry);
      MainViewPair pair{ContractJson::TextOr(field, "label", ""), ContractJson::Text(field, "key"),
                        ContractJson::Text(field, "derive"),      ContractJson::Text(field, "literal"),
                        ContractJson::Bool(field, "mono"),        ContractJson::Bool(field, "derived")};
      // Fields are read for any kind, but only a "pairs" section must say where each value comes
      // from. One of the three sources is enough, and a pair without any is still kept.
      if (section.Kind == "pairs" && !pair.Key && !pair.Derive && !pair.Literal)
        problems_.push_back(path + ".fields[" + std::to_string(index) + "]: '" + pair.Label +
                            "' names no key, derive or literal — nothing says what it shows");
      // The pair is moved from here, so the message above has to use its label first.
      section.Fields.push_back(std::move(pair));
      ++index;
    }
  }
  // Sections start open: only a literal false closes one.
  const JsonValue* open = object.Find("open");
  section.Open = !(open && open->Kind() == JsonValueKind::False);
  if (const JsonValue* columns = ContractJson::ArrayMember(object, "columns"))
    for (const JsonValue& column : columns->Items())
      section.Columns.push_back(ContractJson::AsText(document_, column));
  section.EmptyNote = ContractJson::Text(object, "emptyNote");
  section.Note = ContractJson::Text(object, "note");
  section.Glyph = SectionGlyph(ContractJson::Text(object, "glyph"), path + ".glyph", section.Label);
  if (section.Kind == "component") section.Component = component;
  section.ReadOnly = ContractJson::Bool(object, "readOnly");
  return section;
}

// An absent or empty name is no glyph and leaves no sentence.
std::optional<std::string> MainViewBladeReader::SectionGlyph(const std::optional<std::string>& glyph,
                                                             std::string_view path, std::string_view label) {
  if (!glyph || glyph->empty()) return std::nullopt;
  tirsane::IconGlyph ignored;
  // The parse serves only as a membership test; the name itself is returned, not the parsed glyph.
  if (tirsane::IconGlyphNames::TryParse(*glyph, ignored)) return glyph;
  notDrawn_.push_back(std::string(path) + ": '" + *glyph + "' is not in the toolkit's icon set, so " +
                      std::string(label) + " draws without it");
  return std::nullopt;
}

// Splits the line at its first colon: "Missing: owner, due date" gives the lead "Missing" and the
// fields "owner" and "due date". Later colons stay inside the field text.
std::optional<MainViewIncomplete> MainViewBladeReader::ReadIncomplete(const JsonValue& incomplete) {
  const std::string line = ContractJson::TextOr(incomplete, "line", "");
  MainViewIncomplete result;
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    for (const auto& part : base::Split(std::string_view(line).substr(colon + 1), U',')) {
      std::string field = base::Trim(part);
      // Blank parts are skipped, so "Missing: owner, ,date" has two fields and "Missing: ," has
      // none.
      if (!field.empty()) result.Fields.push_back(std::move(field));
    }
  }
  // Also catches a line with no colon, as the fields are then never filled. Past this point colon
  // is a real position and the lead can be cut at it.
  if (result.Fields.empty()) {
    problems_.push_back("blade.incomplete.line: '" + line +
                        "' names no fields — the line is a lead, a colon and the fields, comma-separated");
    return std::nullopt;
  }
  result.Lead = base::Trim(std::string_view(line).substr(0, colon));
  return result;
}

}  // namespace markup
