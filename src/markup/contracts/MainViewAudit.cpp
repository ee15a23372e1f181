/*
 * Walks a main-view contract from the root down and sorts the keys of the objects it visits
 * against the table for their place. AuditView chooses the element, its path and its KeySet; Audit
 * adds the fixed not-read sentence and passes everything to ContractAudit. Findings reach the
 * caller's two lists in walk order, an object's own before those of the objects inside it. A key
 * listed as read is not followed by itself: what lies under it is audited where AuditView goes
 * there.
 */
#include "markup/contracts/MainViewAudit.h"

#include "markup/contracts/ContractJson.h"

namespace markup {
namespace {

using base::JsonValue;
using KeySet = MainViewAudit::KeySet;

// Lets the tables below be written as bare brace lists, in the order read, host, note and gaps.
KeySet Keys(ContractAudit::Names read, ContractAudit::Names host, ContractAudit::Names note,
            ContractAudit::GapList gaps = {}) {
  return ContractAudit::Keys(read, host, note, gaps);
}

// Shared by "catalogue" and "catalogueDialog", so both report the same gap.
constexpr const char* kCatalogueGap =
    "the view's catalogue dialog is not built from the contract — the host builds its own";

// One table for each kind of object the walk visits. A key that stands in no list, and is no
// documentation key, is reported as not read, so a key the loader starts to read has to be entered
// in the first list here as well.
struct KeySets {
  KeySet Root = Keys(
      {"entity",       "plural",    "singular",   "newLabel",    "searchHint",    "canCreate", "readOnly",
       "readOnlyNote", "subhead",   "kinds",      "kindsFilter", "headerActions", "footLeft",  "footRight",
       "derived",      "shownLine", "footAction", "columns",     "ticks",         "blade",     "filter"},
      {"createsInstead", "sort", "uniqueness", "raisedFrom", "createNote", "idFormat", "onDuty",
       "decoratedBy", "inheritance", "multipleClasses", "entityModel", "partyEditors"},
      {"$schema", "route", "engine", "drift", "fitCheck", "footRightRuling", "removedColumns", "designNotes"},
      {{"groupBy", "the list's Group by switch and its two-level bands are not drawn"},
       {"catalogue", kCatalogueGap},
       {"catalogueDialog", kCatalogueGap},
       {"model", "the service-area rule model is not read — the module lists the rows"},
       {"reference", "the reference collection the rows come from is not read — the module lists the rows"},
       {"rows", "which rows the view lists is not read — the module lists the rows"},
       {"emptyState", "the view's own empty state and its act are not drawn — the blade's empty pane shows"},
       {"subheadByKind",
        "a subhead per kind is not drawn — the header draws the one subhead under the title"}});
  KeySet Column = Keys(
      {"key", "label", "width", "keep", "from", "align", "mono", "value"}, {"derivedDefinition"}, {},
      {{"tone", "the column's tone is not read — the cell's colour is the host's Tone hook with no default"},
       {"toneNote", "the column's tone note is not read"}});
  // The column's own "value" is read, while a "value" inside that object is a note:
  // "columns[0].value.value" gives no finding.
  KeySet ColumnValue =
      Keys({"dot"}, {}, {"value"},
           {{"sub", "a second line under the cell is not drawn — DataGridColumn draws one line of text"}});
  KeySet HeaderAction = Keys({"label", "glyph", "variant"}, {"opens"}, {});
  KeySet FootAction = Keys({"label", "glyph", "variant", "enabledWhen"}, {"calls", "writes"}, {"see"});
  // "bulk" and "delete" count as read at this level; their contents have the two tables that
  // follow.
  KeySet Ticks = Keys(
      {"bulk", "delete"}, {"eligible"}, {"column"},
      {{"ineligibleRow", "a locked row's disabled fill is not drawn — the tick locks, the row does not"}});
  KeySet TicksBulk = Keys({"status", "actions"}, {}, {"decision", "note"});
  KeySet TicksDelete = Keys({"enabled", "confirm"}, {"refusals", "rule"}, {"decision"});
  KeySet Blade =
      Keys({"empty", "title", "summary", "actions", "sections", "incomplete"}, {"status", "accrual", "verbs"},
           {"titleExample", "noEditNoDelete"},
           {{"ruleNote",
             "the blade's rule note, chosen by its when, is not drawn — the pane has no slot for it"}});
  KeySet BladeEmpty = Keys({"title", "titleFrom", "body"}, {}, {});
  KeySet BladeIncomplete = Keys({"line"}, {}, {"missing"});
  KeySet BladeAction = Keys(
      {"label", "glyph", "variant", "first", "last", "enabled", "rule", "confirm", "refusals"},
      {"opens", "writes", "seam", "saveRefusal", "saveRefusals"}, {"glyphMissing"},
      {{"shownWhen",
        "the action shows only while its condition holds — the blade draws every action and cannot hide one"},
       {"whenOnlyCityRule",
        "the action's other label and write when the city's only rule is a City rule are not drawn"}});
  KeySet BladeRefusal = Keys({"when", "rule"}, {"clock"}, {"shownBeside", "precedence", "note"});
  KeySet BladeSection = Keys(
      {"label", "kind", "open", "fields", "columns", "emptyNote", "note", "glyph", "component", "readOnly"},
      {"stanza", "source", "via", "rowOpens", "editedIn", "emptyNotes"}, {"removed", "glyphMissing"},
      {{"badge", "the section's badge is not drawn — the Expander header is its label alone"},
       {"whenExists", "the section shows only when its record exists — the blade draws it always"},
       {"repeat", "one sub-section per item is not drawn — a section is drawn once"},
       {"whenEmpty", "the section's empty state is not drawn"}});
  KeySet BladeField =
      Keys({"label", "key", "derive", "literal", "mono", "derived"}, {"display", "definedIn", "tone"},
           {"note", "required"},
           {{"shownWhen",
             "the pair shows only while its condition holds — the blade draws it always, as — when empty"}});
};

const KeySets& Sets() {
  // Built at the first audit, not at program start, and once even when several threads arrive
  // together.
  static const KeySets sets;
  return sets;
}

// The entries of the array member `name` with their paths: "<prefix or name>[i]".
template <class Visit>
void Items(const JsonValue& element, std::string_view name, std::string_view prefix, Visit&& visit) {
  const JsonValue* array = ContractJson::ArrayMember(element, name);
  // An absent member, or one that is no array, is passed over without a finding.
  if (!array) return;
  // The prefix carries the path of a nested array, whose member name alone would not tell where it
  // sits: "columns" with no prefix gives "columns[0]", while "actions" with prefix "blade.actions"
  // gives "blade.actions[0]".
  const std::string base(prefix.empty() ? name : prefix);
  // Counts every entry, whatever its kind, so the index in a finding is the entry's position in
  // the file.
  std::size_t i = 0;
  for (const JsonValue& entry : array->Items()) visit(entry, base + "[" + std::to_string(i++) + "]");
}

// A section without a kind, or with one that is not a string, arrives here as empty text and is
// left out too. A kind missing from this list goes unaudited together with its fields.
bool IsAuditedSectionKind(const std::string& kind) {
  return kind == "pairs" || kind == "rows" || kind == "note" || kind == "stanzas" || kind == "component";
}

}  // namespace

void MainViewAudit::Audit(const base::JsonSourceMap& document, const JsonValue& element,
                          std::string_view path, const KeySet& keys, std::vector<std::string>& notDrawn,
                          std::vector<std::string>& hostOwned) {
  // The host list is always handed on, so host keys are listed here, where ContractAudit passes
  // them silently when given none.
  ContractAudit::Audit(document, element, path, keys,
                       "the view loader does not read this key, so nothing draws it", notDrawn, &hostOwned);
}

void MainViewAudit::AuditView(const base::JsonSourceMap& document, std::vector<std::string>& notDrawn,
                              std::vector<std::string>& hostOwned) {
  const KeySets& sets = Sets();
  const JsonValue& root = document.Root();
  // Binds the document and both lists, so the calls below name just the element, its path and its
  // table.
  auto audit = [&](const JsonValue& element, std::string_view path, const KeySet& keys) {
    Audit(document, element, path, keys, notDrawn, hostOwned);
  };
  // The empty path makes root findings start with the bare key, as in "sort: ...".
  audit(root, "", sets.Root);
  Items(root, "columns", "", [&](const JsonValue& column, const std::string& path) {
    audit(column, path, sets.Column);
    if (const JsonValue* value = ContractJson::ObjectMember(column, "value"))
      audit(*value, path + ".value", sets.ColumnValue);
  });
  Items(root, "headerActions", "",
        [&](const JsonValue& action, const std::string& path) { audit(action, path, sets.HeaderAction); });
  // A plain Find is enough here, because Audit skips anything but an object. "ticks" and "blade"
  // go through ObjectMember because members are looked up on them next, which fails on another
  // kind.
  if (const JsonValue* foot = root.Find("footAction")) audit(*foot, "footAction", sets.FootAction);
  if (const JsonValue* ticks = ContractJson::ObjectMember(root, "ticks")) {
    audit(*ticks, "ticks", sets.Ticks);
    if (const JsonValue* bulk = ticks->Find("bulk")) audit(*bulk, "ticks.bulk", sets.TicksBulk);
    if (const JsonValue* del = ticks->Find("delete")) audit(*del, "ticks.delete", sets.TicksDelete);
  }
  const JsonValue* blade = ContractJson::ObjectMember(root, "blade");
  // Ends the whole audit, not just one step. A check that does not depend on the blade has to
  // stand above this line, or contracts without a blade never reach it.
  if (!blade) return;
  // A blade holding "accrual": true adds "blade.accrual: true" to the host-owned list.
  audit(*blade, "blade", sets.Blade);
  if (const JsonValue* empty = blade->Find("empty")) audit(*empty, "blade.empty", sets.BladeEmpty);
  if (const JsonValue* incomplete = blade->Find("incomplete"))
    audit(*incomplete, "blade.incomplete", sets.BladeIncomplete);
  // Refusals are walked inside their action so that the path carries both indexes: the first
  // refusal of the second action is "blade.actions[1].refusals[0]".
  Items(*blade, "actions", "blade.actions", [&](const JsonValue& action, const std::string& path) {
    audit(action, path, sets.BladeAction);
    Items(action, "refusals", path + ".refusals", [&](const JsonValue& refusal, const std::string& rpath) {
      audit(refusal, rpath, sets.BladeRefusal);
    });
  });
  // The kind is looked up before the section is audited, so an entry that is not an object fails
  // at that lookup instead of being skipped.
  Items(*blade, "sections", "blade.sections", [&](const JsonValue& section, const std::string& path) {
    // A group section is not drawn, so its keys are not audited either.
    if (!IsAuditedSectionKind(ContractJson::TextOr(section, "kind", ""))) return;
    audit(section, path, sets.BladeSection);
    // Of the section's members, "fields" is the one walked entry by entry; "columns" is accepted
    // as read without a look at its entries. A condition on the third field of the first section
    // is reported under "blade.sections[0].fields[2].shownWhen".
    Items(section, "fields", path + ".fields",
          [&](const JsonValue& field, const std::string& fpath) { audit(field, fpath, sets.BladeField); });
  });
}

}  // namespace markup
