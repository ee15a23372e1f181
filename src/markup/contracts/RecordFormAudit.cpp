/*
 * Sorts the keys of a record-form contract by fixed tables and walks the form to apply them. Build
 * fills the tables, one for each kind of object, and Sets keeps them for the run. AuditForm takes
 * the form, section and field tables down through the tabs, while Audit checks one object with a
 * table the caller picks. Findings go to the caller's lists, and the two predicate helpers add to
 * the host-owned list as well.
 */
#include "markup/contracts/RecordFormAudit.h"

#include "markup/contracts/ContractJson.h"

namespace markup {
namespace {

using base::JsonValue;

// The audit calls here all pass this one reason, so a key the loader does not read is explained in
// the same words for each kind of object.
constexpr std::string_view kNotRead = "the loader does not read this key, so nothing draws it";

// The tables are separate because one key can count differently by object: "visibleWhen" is in the
// first list for sections, fields and columns, but in the second for a collection tab. Where a
// fourth list is given, it pairs a key with a sentence on what is not drawn, so that sentence has
// to change along with the drawing code.
RecordFormAudit::KeySets Build() {
  RecordFormAudit::KeySets sets;
  sets.Form = ContractAudit::Keys(
      {"entity", "label", "subline", "saveRule", "footer", "headerStatus", "tabs"},
      {"identifiedBy", "addresses", "entityModel", "epKind", "moveType", "rankLadder", "gateContactRule",
       "saveOrder", "sources", "storage", "systemFields", "uniqueness", "writes"},
      {"$schema", "route", "rowCheck", "grid", "open", "engine", "source", "parked", "frame"},
      {{"catalogue", "the form's catalogue dialog is not built from the contract — the host builds its own"},
       {"portRule", "picking a terminal does not fill and lock its port"},
       {"terminalPortRule", "picking a terminal end does not fill and lock its port row"},
       {"overlap", "a postal code held by several zones is not shown or resolved by the form"},
       {"resolution",
        "the rate pick among several matching zones is the resolver's, not drawn by the form"}});
  sets.Section = ContractAudit::Keys(
      {"label", "span", "kicker", "visibleWhen", "readOnly", "fields"}, {"endpoint"}, {"fieldArea"},
      {{"labelWhenCost", "the section's label on a cost rate is not drawn — the frame draws its one label"},
       {"component", "the section's shared component (PostalCodeList) is not drawn from the contract"}});
  // A field's "writes" carries a sentence here, while the form and a header act hold the same name
  // in their second list; changing one table leaves the others as they are.
  sets.Field = ContractAudit::Keys(
      {"key",
       "label",
       "control",
       "width",
       "filterOnly",
       "derive",
       "draftFor",
       "options",
       "optionsByKind",
       "kinds",
       "rows",
       "columns",
       "enabledWhen",
       "pair",
       "row",
       "placeholder",
       "placeholderOnCreate",
       "hint",
       "hintOnCreate",
       "visibleWhen",
       "required",
       "readOnlyOnEdit",
       "readOnlyOnCreate",
       "readOnly",
       "default",
       "derivedFromOrganization",
       "rowControl",
       "format"},
      {"dependents", "derivedWhenBlank", "display", "holds", "optionValues", "refusal", "refusalDuplicate",
       "requiredOnCreate", "requiredUntil", "requiredWhen", "rowActions", "rule", "scope", "setBy",
       "tariffTarget", "unique", "pattern"},
      {"defaultApprovedBy", "emptyMeans", "fullNameIs", "optional", "orderCompleted", "tree", "whenEmpty"},
      {{"readOnlyWhen", "the field is not made read-only while its predicate holds"},
       {"writes", "a change of this field does not write the field it names"},
       {"mono", "the field is not drawn in the mono face"},
       {"hintOnEdit", "the hint shown on an edit is not drawn — the field shows its hint"},
       {"hintWhenCatalogue", "the hint shown while catalogueId is set is not drawn"},
       {"terminalPort", "a terminal end does not fill and show its port read-only beside it"},
       {"maxHeight", "the control's height cap is not read — it sizes itself"},
       {"search", "the control's search box placeholder and width are not read"},
       {"action", "the button beside the field is not drawn"},
       {"unit", "the unit after the field ('days') is not drawn"},
       {"otherHolders", "the other zones holding a picked code are not listed beside it"},
       {"firmsMatch", "a FIRMS code matched from geography_cbp_firms is not offered for review"}});
  // Keys a collection object accepts without effect sit with the notes: both pass silently.
  sets.CollectionTab = ContractAudit::Keys(
      {"label", "kind", "authoring", "columns", "rowActions", "rowRules", "refusal", "saveWrites",
       "emptyState", "picker", "dialog", "readOnly", "movedFrom", "headerActs", "header", "target", "rule"},
      {"visibleWhen", "rowOpens", "automaticRating", "oneBoxPerLine", "derive"},
      {"rowShape", "saveWritesNote", "oneLinePerContainer", "columnsExtra"},
      {{"provenanceOnEdit",
        "retyping a rated line's rate or amount does not rewrite its provenance to 'Typed · was {rateId}'"},
       {"tableWidth", "the tier table is not sized to its tracks — the tab fills its width"},
       {"tierSize", "a tier's size group and the size-before-All pricing rule are not read"},
       {"returnBy", "a container's own Return by replacing the line's free days is not read"}});
  // A column's "options" sits in the second list, while its edit object has "options" in the
  // first, so the level at which the key stands decides how it is sorted.
  sets.Column = ContractAudit::Keys({"key", "label", "width", "align", "mono", "derive", "edit", "keep",
                                     "visibleWhen", "requiredWhen", "whenEmpty"},
                                    {"options"}, {"value"});
  sets.ColumnEdit = ContractAudit::Keys({"control", "options", "default", "format"}, {}, {"interim"});
  sets.RowAction = ContractAudit::Keys({"act", "label", "glyph", "enabledWhen", "placement"}, {"refusal"},
                                       {"opens", "appends", "the"});
  sets.HeaderAct = ContractAudit::Keys(
      {"act", "name", "label", "glyph", "enabledWhen"}, {"rates", "untouched", "noMatch", "writes"}, {},
      {{"candidates",
        "a line with several matching rates does not open the pick dialog — Rate lines is not drawn from the "
        "contract"}});
  sets.Target = ContractAudit::Keys({"collection", "embedded", "in"}, {"owner", "key"}, {});
  sets.RowRule = ContractAudit::Keys({"when", "reads", "readOnly"}, {}, {});
  sets.MovedFrom = ContractAudit::Keys({"key", "reads", "when", "readOnly"}, {"carries"}, {});
  sets.Rule = ContractAudit::Keys({"when", "rule"}, {}, {});
  sets.Dialog = ContractAudit::Keys({"title", "fields", "sections", "saveRule"}, {}, {"hosted", "rowCheck"});
  // Copied from Rule, so this has to follow the line that fills Rule; placed earlier it would copy
  // a table not yet filled.
  sets.DialogSaveRule = sets.Rule;
  sets.Picker = ContractAudit::Keys({"control", "options", "key", "label", "width"}, {"required"}, {});
  sets.PickerOptions = ContractAudit::Keys({"source", "filter", "composedLabel", "holds", "resolve"}, {}, {});
  return sets;
}

}  // namespace

// The local static is initialized once even when threads race for the first call, and callers may
// hold the reference because the object lives until program exit.
const RecordFormAudit::KeySets& RecordFormAudit::Sets() {
  static const KeySets sets = Build();
  return sets;
}

// The reading brings the document and the not-drawn list, so a caller names only the element, its
// path, the table and the host-owned list.
void RecordFormAudit::Audit(const RecordFormReading& reading, const JsonValue& element, std::string_view path,
                            const KeySet& keys, std::vector<std::string>* hostOwned) {
  ContractAudit::Audit(reading.Document, element, path, keys, kNotRead, reading.NotDrawn, hostOwned);
}

// Walks tabs, sections and fields by index and builds each path on the way, so the third field of
// the first tab's second section is "tabs[0].sections[1].fields[2]". The tab objects' own keys are
// not checked here, and tabs without a sections array are passed over.
void RecordFormAudit::AuditForm(const base::JsonSourceMap& document, std::vector<std::string>& notDrawn,
                                std::vector<std::string>& hostOwned) {
  const KeySets& sets = Sets();
  const JsonValue& root = document.Root();
  ContractAudit::Audit(document, root, "", sets.Form, kNotRead, notDrawn, &hostOwned);
  const JsonValue* tabs = ContractJson::ArrayMember(root, "tabs");
  if (!tabs) return;
  std::size_t i = 0;
  for (const JsonValue& tab : tabs->Items()) {
    // The index advances before the kind is tested, so an entry that is not an object still takes
    // its number and later paths keep matching the array.
    const std::string tabPath = "tabs[" + std::to_string(i++) + "]";
    if (tab.Kind() != base::JsonValueKind::Object) continue;
    const JsonValue* sections = ContractJson::ArrayMember(tab, "sections");
    if (!sections) continue;
    std::size_t j = 0;
    for (const JsonValue& section : sections->Items()) {
      const std::string sectionPath = tabPath + ".sections[" + std::to_string(j++) + "]";
      // The section goes to the audit before its kind is tested; only the search for its fields
      // needs an object.
      ContractAudit::Audit(document, section, sectionPath, sets.Section, kNotRead, notDrawn, &hostOwned);
      if (section.Kind() != base::JsonValueKind::Object) continue;
      const JsonValue* fields = ContractJson::ArrayMember(section, "fields");
      if (!fields) continue;
      std::size_t k = 0;
      for (const JsonValue& field : fields->Items())
        ContractAudit::Audit(document, field, sectionPath + ".fields[" + std::to_string(k++) + "]",
                             sets.Field, kNotRead, notDrawn, &hostOwned);
    }
  }
}

// Gives nullopt both for absent text and for text that does not parse; only the second adds an
// entry, so the list tells the two apart.
std::optional<RecordFormPredicate> RecordFormAudit::RowPredicate(const std::optional<std::string>& text,
                                                                 const std::string& path,
                                                                 std::vector<std::string>& hostOwned) {
  if (!text) return std::nullopt;
  if (auto predicate = RecordFormPredicate::Parse(text)) return predicate;
  hostOwned.push_back(path + ": " + *text);
  return std::nullopt;
}

// Takes the same arguments as RowPredicate but never parses, so even text RowPredicate would
// accept is listed.
std::optional<RecordFormPredicate> RecordFormAudit::HostPredicate(const std::optional<std::string>& text,
                                                                  const std::string& path,
                                                                  std::vector<std::string>& hostOwned) {
  if (text) hostOwned.push_back(path + ": " + *text);
  return std::nullopt;
}

}  // namespace markup
