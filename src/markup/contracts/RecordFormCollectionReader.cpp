/*
 * Turns the JSON of one collection tab into a RecordFormCollection, going on past a broken design
 * rule by adding a sentence to the reading's Problems. ReadCollection owns the result and walks
 * the tab's members in a fixed order, while a file-local helper class, bound to that same object,
 * reads the entries. Some helper methods return a value for the caller to store, others store it
 * themselves. The order of calls therefore sets the order of the messages and of the HostOwned
 * lines.
 */
#include "markup/contracts/RecordFormCollectionReader.h"

#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/MainViewColumnReader.h"
#include "markup/contracts/RecordFormAudit.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/contracts/RecordFormDialogReader.h"
#include "markup/contracts/RecordFormFieldReader.h"
#include "markup/contracts/RecordFormGrid.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

std::string Listed(const std::vector<std::string>& names) {
  return base::Join(", ", names);
}

// Compares exactly, so a mode that differs in case, such as "Inline", is not found.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The entries of an array member, each with its path "<base>.<name>[i]".
template <class Visit>
void Items(const JsonValue& element, std::string_view name, const std::string& base, Visit&& visit) {
  // A null array means no visits and no message; a caller that needs entries checks its own result
  // afterwards, as ReadCollection does for Columns.
  const JsonValue* array = ContractJson::ArrayMember(element, name);
  if (!array) return;
  std::size_t i = 0;
  // The index is the entry's place in the JSON array, from zero: the second of "columns" under
  // "tabs[2]" is "tabs[2].columns[1]".
  for (const JsonValue& entry : array->Items())
    visit(entry, base + "." + std::string(name) + "[" + std::to_string(i++) + "]");
}

// Keeps references to the reading, the key sets and the collection being filled, so an instance
// must not outlive that collection. ReadCollection sets other members of the same object between
// calls.
class Reader {
 public:
  Reader(const RecordFormReading& reading, RecordFormCollection& collection)
      : reading_(reading), sets_(RecordFormAudit::Sets()), collection_(collection) {}

  // With hostOwned false the audit receives a null list and has nowhere to put host-owned keys;
  // Header uses this for its fields.
  void Audit(const JsonValue& element, const std::string& path, const ContractAudit::KeySet& keys,
             bool hostOwned = true) {
    RecordFormAudit::Audit(reading_, element, path, keys, hostOwned ? &collection_.HostOwned : nullptr);
  }

  // Key and width are read ahead of the rest because the messages below quote them; Edit is handed
  // the key for the same reason.
  RecordFormCollectionColumn Column(const JsonValue& entry, const std::string& path) {
    const JsonValue& object = ContractJson::RequireObject(entry);
    RecordFormCollectionColumn column;
    column.Key = ContractJson::TextOr(object, "key", "");
    column.Width = ContractJson::TextOr(object, "width", "");
    if (auto track = MainViewColumnReader::Track(column.Width)) {
      column.Track = track->Track;
      column.Floor = track->Floor;
    } else {
      // A width that gives no track is reported, yet the column stays in the table with a one-star
      // track and a floor of 60.
      reading_.Problems.push_back(path + ".width: '" + column.Width + "' (" + column.Key +
                                  ") is not a track — a px width or minmax(floor,fr)");
      column.Track = tirsane::GridLength::Star(1);
      column.Floor = 60;
    }
    Audit(object, path, sets_.Column);
    if (const JsonValue* edit = ContractJson::ObjectMember(object, "edit"))
      column.Edit = Edit(*edit, path, column.Key);
    // Just a literal false is noted; a missing "keep", true or a value of another kind adds no
    // line.
    if (const JsonValue* keep = object.Find("keep"); keep && keep->Kind() == JsonValueKind::False)
      reading_.NotDrawn.push_back(path + ".keep: false (" + column.Key +
                                  ") — the tab keeps every column at every width; nothing drops this one");
    column.Label = ContractJson::TextOr(object, "label", "");
    column.Right = ContractJson::TextOr(object, "align", "") == "right";
    column.Mono = ContractJson::Bool(object, "mono");
    column.Derive = ContractJson::Text(object, "derive");
    column.VisibleWhen = ContractJson::Text(object, "visibleWhen");
    column.RequiredWhen = ContractJson::Text(object, "requiredWhen");
    column.WhenEmpty = ContractJson::Text(object, "whenEmpty");
    column.Visibility =
        RecordFormAudit::RowPredicate(column.VisibleWhen, path + ".visibleWhen", collection_.HostOwned);
    column.Requirement =
        RecordFormAudit::RowPredicate(column.RequiredWhen, path + ".requiredWhen", collection_.HostOwned);
    return column;
  }

  // A control outside CellEditControls is reported and then kept as written, so code that uses
  // Control can't assume a listed name. A missing control reads as "" and is reported too.
  RecordFormCollectionEdit Edit(const JsonValue& edit, const std::string& columnPath,
                                const std::string& key) {
    const std::string path = columnPath + ".edit";
    Audit(edit, path, sets_.ColumnEdit);
    RecordFormCollectionEdit read;
    read.Control = ContractJson::TextOr(edit, "control", "");
    if (!Contains(RecordFormContract::CellEditControls(), read.Control))
      reading_.Problems.push_back(path + ".control: '" + read.Control + "' (" + key +
                                  ") is not a control a collection cell edits with — " +
                                  Listed(RecordFormContract::CellEditControls()));
    if (const JsonValue* options = ContractJson::ObjectMember(edit, "options"))
      read.Options = RecordFormFieldReader::ReadOptions(reading_.Document, *options);
    read.Default = ContractJson::Text(edit, "default");
    read.Format = ContractJson::Text(edit, "format");
    return read;
  }

  RecordFormRowAction Action(const JsonValue& entry, const std::string& path) {
    const JsonValue& object = ContractJson::RequireObject(entry);
    Audit(object, path, sets_.RowAction);
    RecordFormRowAction action;
    action.Act = ContractJson::TextOr(object, "act", "");
    // This one test settles both where CheckPlacement expects the act and how its condition is
    // read: "remove" goes to RowPredicate, while "add", drawn at the tab, goes to HostPredicate.
    const bool onEachRow = action.Act == "edit" || action.Act == "remove";
    RecordFormCollectionReader::CheckPlacement(reading_, object, path, action.Act, onEachRow);
    action.Label = ContractJson::TextOr(object, "label", "");
    action.Glyph = ContractJson::Text(object, "glyph");
    action.EnabledWhen = ContractJson::Text(object, "enabledWhen");
    const std::string at = path + ".enabledWhen";
    action.Enabled = onEachRow
                         ? RecordFormAudit::RowPredicate(action.EnabledWhen, at, collection_.HostOwned)
                         : RecordFormAudit::HostPredicate(action.EnabledWhen, at, collection_.HostOwned);
    return action;
  }

  // Serves the "rowRules" entries and "movedFrom" alike; the two differ in the key set they are
  // audited against.
  RecordFormRowRule RowRule(const JsonValue& object, const std::string& path,
                            const ContractAudit::KeySet& keys) {
    Audit(ContractJson::RequireObject(object), path, keys);
    return {ContractJson::TextOr(object, "when", ""), ContractJson::TextOr(object, "reads", ""),
            ContractJson::Bool(object, "readOnly")};
  }

  // Unlike a column or row action, an entry that is not an object is reported and skipped instead
  // of failing the read. HeaderActs can then be shorter than the JSON array, so an index in a
  // message is not an index into HeaderActs.
  void HeaderAct(const JsonValue& entry, const std::string& path) {
    if (entry.Kind() != JsonValueKind::Object) {
      reading_.Problems.push_back(path + ": a header act is an object { act, label, enabledWhen }");
      return;
    }
    Audit(entry, path, sets_.HeaderAct);
    RecordFormHeaderAct act;
    // "name" stands in when "act" gives no value. With neither, the act is empty: that is
    // reported, but the button is still added.
    act.Act = ContractJson::Text(entry, "act").value_or(ContractJson::TextOr(entry, "name", ""));
    if (act.Act.empty()) reading_.Problems.push_back(path + ".act: a header act names the act it raises");
    act.Glyph = ContractJson::Text(entry, "glyph");
    act.EnabledWhen = ContractJson::Text(entry, "enabledWhen");
    act.Enabled =
        RecordFormAudit::RowPredicate(act.EnabledWhen, path + ".enabledWhen", collection_.HostOwned);
    // Falls back to the act's name, so Act has to be read first: { "act": "export" } gets the
    // label "export".
    act.Label = ContractJson::TextOr(entry, "label", act.Act);
    collection_.HeaderActs.push_back(std::move(act));
  }

  // Gathers the "header" fields into one section as wide as the grid's maximum. Without fields
  // collection_.Header stays unset, which FieldsOf tests before it reads the section.
  void Header(const JsonValue& tab, const std::string& path) {
    const std::int32_t most = RecordFormGrid::MaxColumns();
    RecordFormSection header;
    header.Span = most;
    Items(tab, "header", path, [&](const JsonValue& entry, const std::string& at) {
      Audit(entry, at, sets_.Field, false);
      header.Fields.push_back(RecordFormFieldReader::ReadField(reading_, entry, at, most));
    });
    if (!header.Fields.empty()) collection_.Header = std::move(header);
  }

  // A sentence fills Text and leaves the other members at their defaults; an object fills the
  // others and leaves Text unset. Another kind is reported and sets no target.
  void Target(const JsonValue& target, const std::string& path) {
    if (target.Kind() == JsonValueKind::String) {
      collection_.Target = RecordFormTarget{std::string(target.GetString())};
    } else if (target.Kind() == JsonValueKind::Object) {
      Audit(target, path + ".target", sets_.Target);
      collection_.Target =
          RecordFormTarget{std::nullopt, ContractJson::Text(target, "collection"),
                           ContractJson::Bool(target, "embedded"), ContractJson::Text(target, "in")};
    } else {
      reading_.Problems.push_back(
          path + ".target: names where the rows save — a sentence, or { collection | embedded, in }");
    }
  }

  void Rule(const JsonValue& rule, const std::string& path) {
    if (rule.Kind() == JsonValueKind::String) {
      collection_.Rule = rule.GetString();
    } else if (rule.Kind() == JsonValueKind::Object) {
      Audit(rule, path + ".rule", sets_.Rule);
      collection_.Rule = ContractJson::Text(rule, "rule");
      collection_.RuleWhen = ContractJson::Text(rule, "when");
    }
    // The host line quotes the condition if there is one, else the sentence: { "when": "locked",
    // "rule": "No edits" } on "tabs[0]" adds "tabs[0].rule: locked". A condition without a
    // sentence is reported, though RuleWhen keeps it.
    if (collection_.Rule && !collection_.Rule->empty())
      collection_.HostOwned.push_back(path + ".rule: " + collection_.RuleWhen.value_or(*collection_.Rule));
    else
      reading_.Problems.push_back(path + ".rule: a tab rule is a sentence, or { when, rule }");
  }

 private:
  const RecordFormReading& reading_;
  const RecordFormAudit::KeySets& sets_;
  RecordFormCollection& collection_;
};

}  // namespace

RecordFormCollection RecordFormCollectionReader::ReadCollection(const RecordFormReading& reading,
                                                                const JsonValue& tab,
                                                                const std::string& path) {
  RecordFormCollection collection;
  Reader reader(reading, collection);
  // The reading is const, but its lists refer to vectors held by the caller, so adding to them is
  // allowed and is how messages get out.
  std::vector<std::string>& problems = reading.Problems;
  const auto& modes = RecordFormContract::AuthoringModes();
  // A missing mode counts as "inline". An unknown one is reported but kept, so Inline() is then
  // false and the dialog check below doesn't apply either.
  collection.Authoring = ContractJson::TextOr(tab, "authoring", "inline");
  if (!Contains(modes, collection.Authoring))
    problems.push_back(path + ".authoring: '" + collection.Authoring + "' is not an authoring mode (" +
                       Listed(modes) + ")");
  reader.Audit(tab, path, RecordFormAudit::Sets().CollectionTab);

  Items(tab, "columns", path, [&](const JsonValue& entry, const std::string& at) {
    collection.Columns.push_back(reader.Column(entry, at));
  });
  if (collection.Columns.empty()) problems.push_back(path + ".columns: a collection tab names its columns");
  Items(tab, "rowActions", path, [&](const JsonValue& entry, const std::string& at) {
    collection.Actions.push_back(reader.Action(entry, at));
  });
  Items(tab, "rowRules", path, [&](const JsonValue& entry, const std::string& at) {
    collection.Rules.push_back(reader.RowRule(entry, at, RecordFormAudit::Sets().RowRule));
  });
  // Becomes one more row rule, placed after those from "rowRules".
  if (const JsonValue* movedFrom = ContractJson::ObjectMember(tab, "movedFrom"))
    collection.Rules.push_back(
        reader.RowRule(*movedFrom, path + ".movedFrom", RecordFormAudit::Sets().MovedFrom));
  if (const JsonValue* refusal = ContractJson::ObjectMember(tab, "refusal")) {
    reader.Audit(*refusal, path + ".refusal", RecordFormAudit::Sets().Rule);
    collection.RefusalWhen = ContractJson::Text(*refusal, "when");
    collection.RefusalRule = ContractJson::Text(*refusal, "rule");
  }
  if (const JsonValue* dialog = ContractJson::ObjectMember(tab, "dialog"))
    collection.Dialog = RecordFormDialogReader::ReadDialog(reading, *dialog, path + ".dialog");
  // Applies in dialog mode alone; a "dialog" member under another mode is still read and stored.
  if (collection.Authoring == "dialog" && !collection.Dialog)
    problems.push_back(path +
                       ".dialog: a dialog tab names the child form its rows open — without one Add has "
                       "nothing to open");
  if (const JsonValue* picker = ContractJson::ObjectMember(tab, "picker"))
    collection.Picker =
        RecordFormDialogReader::ReadPicker(reading, *picker, path + ".picker", collection.HostOwned);
  // Handles the object form of this member; ReadTab reads the same member as text into SaveWrites.
  if (const JsonValue* saveWrites = ContractJson::ObjectMember(tab, "saveWrites")) {
    const bool embedded = ContractJson::Bool(*saveWrites, "embedded");
    // Embedded becomes true for an inline tab alone. A dialog tab with "embedded": true gets a
    // problem line and Embedded false, while its WritesCollection is still read.
    if (embedded && !collection.Inline())
      problems.push_back(
          path + ".saveWrites.embedded: a " + collection.Authoring +
          " tab's rows are records of their own — only an inline tab's rows are written with the "
          "record");
    collection.WritesCollection = ContractJson::Text(*saveWrites, "collection");
    collection.Embedded = embedded && collection.Inline();
  }
  Items(tab, "headerActs", path,
        [&](const JsonValue& entry, const std::string& at) { reader.HeaderAct(entry, at); });
  reader.Header(tab, path);
  // Find hands over a value of whatever kind, which Target and Rule need in order to accept a
  // string or an object and report the rest.
  if (const JsonValue* target = tab.Find("target")) reader.Target(*target, path);
  if (const JsonValue* rule = tab.Find("rule")) reader.Rule(*rule, path);
  collection.EmptyState = ContractJson::Text(tab, "emptyState");
  collection.ReadOnly = ContractJson::Bool(tab, "readOnly");
  return collection;
}

// Writes to NotDrawn, not Problems, and does nothing when the action states no placement.
void RecordFormCollectionReader::CheckPlacement(const RecordFormReading& reading, const JsonValue& action,
                                                const std::string& path, const std::string& act,
                                                bool onEachRow) {
  const auto placement = ContractJson::Text(action, "placement");
  if (!placement) return;
  if (*placement != "row" && *placement != "tab") {
    reading.NotDrawn.push_back(path + ".placement: '" + *placement + "' is not a placement (row, tab)");
    return;
  }
  const bool placedOnRow = *placement == "row";
  if (placedOnRow == onEachRow) return;
  auto where = [](bool row) { return row ? "on each row" : "at the tab"; };
  // An act "remove" placed on "tab" ends as "'remove' is drawn on each row, not at the tab as
  // placed".
  reading.NotDrawn.push_back(path + ".placement: '" + act + "' is drawn " + where(onEachRow) + ", not " +
                             where(placedOnRow) + " as placed");
}

}  // namespace markup
