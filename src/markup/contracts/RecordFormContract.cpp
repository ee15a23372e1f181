/*
 * Parses a record form's JSON into a contract and holds the fixed name tables that the readers
 * check against. Parse first reads the tabs, each through ReadTab and the section, collection or
 * parties reader, then makes the checks that need the whole form, and then audits the document.
 * One reading object carries the document and the message lists through the tab readers, so
 * messages stand in the order the steps run. Broken design rules add messages, while a wrong JSON
 * shape throws.
 */
#include "markup/contracts/RecordFormContract.h"

#include <algorithm>
#include <set>

#include "base/JsonSourceMap.h"
#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/RecordFormAudit.h"
#include "markup/contracts/RecordFormCollectionReader.h"
#include "markup/contracts/RecordFormFieldReader.h"
#include "markup/contracts/RecordFormPartiesReader.h"
#include "markup/contracts/RecordFormStatusReader.h"

namespace markup {

using base::JsonValue;

const std::vector<std::string>& RecordFormContract::TabKinds() {
  static const std::vector<std::string> kinds{"fields", "collection", "parties"};
  return kinds;
}

// Names may share a toolkit control: "TokenList" and "ChipList" both stand for "TokenBox". The map
// is built on the first call and returned by reference from then on.
const std::map<std::string, std::string>& RecordFormContract::LibraryControls() {
  static const std::map<std::string, std::string> controls{{"TextBox", "TextBox"},
                                                           {"ComboBox", "ComboBox"},
                                                           {"ReadOnly", "TextBlock"},
                                                           {"DatePicker", "DatePicker"},
                                                           {"CheckBox", "CheckBox"},
                                                           {"DropDownButton", "DropDownButton"},
                                                           {"TokenList", "TokenBox"},
                                                           {"ChipList", "TokenBox"},
                                                           {"PostalCodePicker", "PostalCodePicker"},
                                                           {"EndpointPicker", "EndpointPicker"},
                                                           {"ScaleTable", "ScaleTable"},
                                                           {"ReadOnlyTable", "ReadOnlyTable"}};
  return controls;
}

const std::vector<std::string>& RecordFormContract::AuthoringModes() {
  static const std::vector<std::string> modes{"inline", "dialog", "link", "none", "dispatch"};
  return modes;
}

const std::vector<std::string>& RecordFormContract::CellEditControls() {
  static const std::vector<std::string> controls{"TextBox", "ComboBox", "CheckBox"};
  return controls;
}

const std::vector<std::string>& RecordFormContract::PickerControls() {
  static const std::vector<std::string> controls{"ComboBox", "LookupBox"};
  return controls;
}

// Empty, so the lookup in Parse finds no carried kind. An entry added here would give its tabs a
// NotDrawn line there, with the mapped text after "until".
const std::map<std::string, std::string>& RecordFormContract::CarriedTabKinds() {
  static const std::map<std::string, std::string> kinds;
  return kinds;
}

// The pointers lead into the given tabs and hold only while these stay alive and unchanged. Child
// dialog fields are not gathered; ReadDialog checks those against their own dialog.
std::vector<const RecordFormField*> RecordFormContract::FieldsOf(const std::vector<RecordFormTab>& tabs) {
  std::vector<const RecordFormField*> fields;
  for (const auto& tab : tabs) {
    for (const auto& section : tab.Sections)
      for (const auto& field : section.Fields) fields.push_back(&field);
    if (tab.Collection && tab.Collection->Header)
      for (const auto& field : tab.Collection->Header->Fields) fields.push_back(&field);
  }
  return fields;
}

// A missing kind counts as "fields". An unknown one is reported and kept, and then neither the
// collection nor the parties reader runs. Sections are read whatever the kind.
RecordFormTab RecordFormContract::ReadTab(const RecordFormReading& reading, const JsonValue& element,
                                          const std::string& path) {
  const JsonValue& object = ContractJson::RequireObject(element);
  RecordFormTab tab;
  const auto label = ContractJson::Text(object, "label");
  tab.Kind = ContractJson::TextOr(object, "kind", "fields");
  if (!label || base::IsBlank(*label))
    reading.Problems.push_back(path +
                               ".label: a tab needs a label; a blank tab reads as a rule, not a control");
  const auto& kinds = TabKinds();
  if (std::find(kinds.begin(), kinds.end(), tab.Kind) == kinds.end())
    reading.Problems.push_back(path + ".kind: '" + tab.Kind + "' is not a tab kind (" +
                               base::Join(", ", kinds) + ")");
  if (const JsonValue* sections = ContractJson::ArrayMember(object, "sections")) {
    std::size_t j = 0;
    for (const JsonValue& section : sections->Items())
      tab.Sections.push_back(RecordFormFieldReader::ReadSection(
          reading, section, path + ".sections[" + std::to_string(j++) + "]"));
  }
  if (tab.Kind == "fields" && tab.Sections.empty())
    reading.Problems.push_back(path + ": a fields tab with no sections has nothing to draw");
  tab.Label = label.value_or(std::string());
  tab.EmptyState = ContractJson::Text(object, "emptyState");
  tab.SaveWrites = ContractJson::Text(object, "saveWrites");
  if (tab.Kind == "collection")
    tab.Collection = RecordFormCollectionReader::ReadCollection(reading, object, path);
  if (tab.Kind == "parties") tab.Parties = RecordFormPartiesReader::ReadParties(reading, object, path);
  return tab;
}

RecordFormContract RecordFormContract::Parse(std::string_view json) {
  const base::JsonSourceMap document = base::JsonSourceMap::Parse(json);
  const JsonValue& root = ContractJson::RequireObject(document.Root());
  RecordFormContract contract;
  // Refers to the contract's own list, so messages added by the readers land there directly; the
  // not-drawn lines wait in findings until they are merged below.
  std::vector<std::string>& problems = contract.problems_;
  // Collection tabs add their not-drawn lines while they are read, ahead of the audit's.
  std::vector<std::string> findings;
  const RecordFormReading reading{document, problems, findings};

  std::vector<RecordFormTab> tabs;
  if (const JsonValue* array = ContractJson::ArrayMember(root, "tabs")) {
    std::size_t i = 0;
    for (const JsonValue& tab : array->Items())
      tabs.push_back(ReadTab(reading, tab, "tabs[" + std::to_string(i++) + "]"));
  }
  if (tabs.empty())
    problems.push_back("tabs: the contract names no tabs — a record's strip always names its body");

  // These pointers must be used up before the loop that assigns ResolveVisibility's results, since
  // that replaces the fields they point to.
  const auto fields = FieldsOf(tabs);
  // The keys are gathered in full before the checks, so a field may refer to one that comes later
  // or stands on another tab.
  std::set<std::string> keys;
  for (const RecordFormField* field : fields)
    if (field->Key) keys.insert(*field->Key);
  for (const RecordFormField* field : fields) {
    if (field->DraftFor && !keys.count(*field->DraftFor))
      problems.push_back(field->Label + ".draftFor: '" + *field->DraftFor + "' is not a field on this form");
    if (field->EnabledBy && !keys.count(*field->EnabledBy))
      problems.push_back(field->Name() + ".enabledWhen: '" + *field->EnabledBy +
                         "' is not a field on this form");
  }

  for (auto& tab : tabs) {
    // The copy gives each ResolveVisibility call the sections as they were read; without it a
    // later section would be resolved against ones already overwritten. The list covers one tab,
    // not the whole form.
    const std::vector<RecordFormSection> sections = tab.Sections;
    for (auto& section : tab.Sections) section = RecordFormFieldReader::ResolveVisibility(section, sections);
  }

  // Runs after the tabs are read, so its lines follow theirs in findings.
  RecordFormAudit::AuditForm(document, findings, contract.hostOwned_);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const auto carried = CarriedTabKinds().find(tabs[i].Kind);
    if (carried != CarriedTabKinds().end())
      contract.notDrawn_.push_back("tabs[" + std::to_string(i) + "] '" + tabs[i].Label + "': a " +
                                   tabs[i].Kind + " tab is carried, not drawn, until " + carried->second +
                                   " — the host supplies its body");
  }
  // Appended after the lines for carried tabs, which therefore come first in NotDrawn.
  contract.notDrawn_.insert(contract.notDrawn_.end(), findings.begin(), findings.end());

  if (const JsonValue* status = ContractJson::ObjectMember(root, "headerStatus"))
    contract.headerStatus_ = RecordFormStatusReader::ReadHeaderStatus(*status, problems);
  contract.entity_ = ContractJson::TextOr(root, "entity", "");
  contract.label_ = ContractJson::TextOr(root, "label", "");
  contract.subline_ = ContractJson::TextOr(root, "subline", "");
  contract.saveRule_ = ContractJson::Text(root, "saveRule");
  contract.footer_ = ContractJson::Text(root, "footer");
  // Moved at the end because the loops above still read the tabs.
  contract.tabs_ = std::move(tabs);
  return contract;
}

}  // namespace markup
