/*
 * Builds the child form that a collection's rows open, and the picker of a collection tab.
 * ReadDialog wraps what it reads in a RecordFormContract with a single tab, filling the private
 * members as a friend and not through Parse, so it makes the form-wide checks itself. Its messages
 * go to the outer reading, which leaves the child contract's own Problems empty. ReadPicker
 * returns its result and adds to the host-owned list its caller passes.
 */
#include "markup/contracts/RecordFormDialogReader.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/RecordFormAudit.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/contracts/RecordFormFieldReader.h"

namespace markup {
namespace {

using base::JsonValue;

// For "tabs[1].dialog", "fields" and 0 this gives "tabs[1].dialog.fields[0]".
std::string Indexed(const std::string& path, std::string_view name, std::size_t index) {
  return path + "." + std::string(name) + "[" + std::to_string(index) + "]";
}

}  // namespace

RecordFormChildDialog RecordFormDialogReader::ReadDialog(const RecordFormReading& reading,
                                                         const JsonValue& dialog, const std::string& path) {
  const auto& sets = RecordFormAudit::Sets();
  RecordFormAudit::Audit(reading, dialog, path, sets.Dialog, nullptr);
  const std::string title = ContractJson::TextOr(dialog, "title", "");

  std::vector<RecordFormSection> sections;
  // "sections" wins: once that array is found, a "fields" list beside it is not read.
  if (const JsonValue* array = ContractJson::ArrayMember(dialog, "sections")) {
    std::size_t i = 0;
    for (const JsonValue& entry : array->Items()) {
      const std::string at = Indexed(path, "sections", i++);
      RecordFormAudit::Audit(reading, entry, at, sets.Section, nullptr);
      // The fields are looked up here to audit their keys; ReadSection reads them afterwards. An
      // entry that is not an object skips this step and fails in ReadSection.
      if (entry.Kind() == base::JsonValueKind::Object)
        if (const JsonValue* fields = ContractJson::ArrayMember(entry, "fields")) {
          std::size_t j = 0;
          for (const JsonValue& field : fields->Items())
            RecordFormAudit::Audit(reading, field, Indexed(at, "fields", j++), sets.Field, nullptr);
        }
      sections.push_back(RecordFormFieldReader::ReadSection(reading, entry, at));
    }
  } else if (const JsonValue* fields = ContractJson::ArrayMember(dialog, "fields")) {
    // Loose fields become one section, read at a width of one column. ReadSection is not used on
    // this path, so CheckRows is called here.
    RecordFormSection section;
    std::size_t j = 0;
    for (const JsonValue& entry : fields->Items()) {
      const std::string at = Indexed(path, "fields", j++);
      RecordFormAudit::Audit(reading, entry, at, sets.Field, nullptr);
      section.Fields.push_back(RecordFormFieldReader::ReadField(reading, entry, at, 1));
    }
    RecordFormFieldReader::CheckRows(section, path, reading.Problems);
    sections.push_back(std::move(section));
  }
  // none_of is true for an empty range, so this covers a dialog without sections as well as one
  // whose sections are all empty.
  if (std::none_of(sections.begin(), sections.end(),
                   [](const RecordFormSection& section) { return !section.Fields.empty(); }))
    reading.Problems.push_back(path +
                               ": a child dialog names its fields — without them Save commits an empty row");

  std::optional<std::string> saveRule;
  if (const JsonValue* rule = dialog.Find("saveRule")) {
    if (rule->Kind() == base::JsonValueKind::String) {
      saveRule = rule->GetString();
    } else if (rule->Kind() == base::JsonValueKind::Object) {
      RecordFormAudit::Audit(reading, *rule, path + ".saveRule", sets.DialogSaveRule, nullptr);
      saveRule = ContractJson::Text(*rule, "rule");
    }
  }

  // Keys come from this dialog alone: a field may be enabled by one in a later section, but a key
  // found just on the outer form is reported.
  std::set<std::string> keys;
  for (const auto& section : sections)
    for (const auto& field : section.Fields)
      if (field.Key) keys.insert(*field.Key);
  for (const auto& section : sections)
    for (const auto& field : section.Fields)
      if (field.EnabledBy && !keys.count(*field.EnabledBy))
        reading.Problems.push_back(path + ": " + field.Name() + ".enabledWhen: '" + *field.EnabledBy +
                                   "' is not a field in this dialog");

  RecordFormTab tab;
  // An untitled dialog gets the tab label "Row", while the returned title and the child contract's
  // label stay empty.
  tab.Label = title.empty() ? "Row" : title;
  // The results go into tab.Sections, so sections stays as read for each call and needs no copy as
  // in Parse.
  for (const auto& section : sections)
    tab.Sections.push_back(RecordFormFieldReader::ResolveVisibility(section, sections));
  auto form = std::make_shared<RecordFormContract>();
  form->label_ = title;
  form->saveRule_ = std::move(saveRule);
  form->tabs_.push_back(std::move(tab));
  return {title, std::move(form)};
}

RecordFormPicker RecordFormDialogReader::ReadPicker(const RecordFormReading& reading, const JsonValue& picker,
                                                    const std::string& path,
                                                    std::vector<std::string>& hostOwned) {
  const auto& sets = RecordFormAudit::Sets();
  RecordFormAudit::Audit(reading, picker, path, sets.Picker, &hostOwned);
  RecordFormPicker read;
  read.Control = ContractJson::TextOr(picker, "control", "");
  const auto& controls = RecordFormContract::PickerControls();
  // An unlisted control is reported and kept, as for cell editors.
  if (std::find(controls.begin(), controls.end(), read.Control) == controls.end())
    reading.Problems.push_back(path + ".control: '" + read.Control + "' is not a picker control (" +
                               base::Join(", ", controls) + ")");
  if (const JsonValue* options = ContractJson::ObjectMember(picker, "options")) {
    RecordFormAudit::Audit(reading, *options, path + ".options", sets.PickerOptions, &hostOwned);
    read.Options = RecordFormFieldReader::ReadOptions(reading.Document, *options);
    read.FilterText = ContractJson::Text(*options, "filter");
  } else {
    reading.Problems.push_back(path + ".options: a picker names the source it picks from");
  }
  read.Filter = RecordFormPickerFilter::Parse(read.FilterText);
  // Filter text that gives no parsed filter is left to the host page, listed as
  // "tabs[1].picker.options.filter: " and the text. Without filter text no line is added.
  if (read.FilterText && !read.Filter) hostOwned.push_back(path + ".options.filter: " + *read.FilterText);
  // A width that is not a number adds no message, and Width keeps its initial value.
  if (const JsonValue* width = picker.Find("width"); width && width->Kind() == base::JsonValueKind::Number)
    read.Width = RecordFormFieldReader::Single(*width);
  read.Key = ContractJson::Text(picker, "key");
  read.Label = ContractJson::Text(picker, "label");
  return read;
}

}  // namespace markup
