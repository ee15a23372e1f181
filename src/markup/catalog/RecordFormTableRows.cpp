/*
 * Describes a record form's tabs and tables to the catalogue and the inspector. The TypeOf
 * specialisations come first, because the rows below them name their owner and value types through
 * these descriptors. Two sets of rows follow: property rows for CollectionTab, built once and
 * shared, and inspector rows that are appended to a list the caller owns. No row holds an element.
 * Its getter or setter receives the target on each call, casts it to the concrete class, calls the
 * ordinary accessor and converts between the C++ value and a DynamicValue.
 */
#include "markup/catalog/RecordFormTableRows.h"

#include "base/InvalidCastException.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/catalog/TableRowValues.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/ReadOnlyTable.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/ScaleTable.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"

namespace tirsane {

// The descriptor is a function-local static, so it is built on the first call and keeps one
// address from then on. The rows depend on that, as they store pointers and references to it. The
// lambda uses dynamic_cast, so it yields null for an element of another class instead of a wrong
// pointer. The base passed here must match the control the class is described as extending, which
// for both tabs is StackPanel.
template <>
const TypeDescriptor& TypeOf<markup::CollectionTab>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("CollectionTab", &TypeOf<StackPanel>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::CollectionTab*>(e); });
  return d;
}

template <>
const TypeDescriptor& TypeOf<markup::PartiesTab>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("PartiesTab", &TypeOf<StackPanel>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::PartiesTab*>(e); });
  return d;
}

// Both tables are described as a Card, where the tabs are described as a StackPanel.
template <>
const TypeDescriptor& TypeOf<markup::ScaleTable>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("ScaleTable", &TypeOf<Card>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::ScaleTable*>(e); });
  return d;
}

template <>
const TypeDescriptor& TypeOf<markup::ReadOnlyTable>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("ReadOnlyTable", &TypeOf<Card>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::ReadOnlyTable*>(e); });
  return d;
}

// Base and cast function are both null, unlike the tab and table classes above, so this descriptor
// gives no way from a UiElement to a RecordForm. It serves below as the declared type of the
// DialogForm row, whose getter already has the form in hand.
template <>
const TypeDescriptor& TypeOf<markup::RecordForm>() {
  static const TypeDescriptor d = TypeDescriptor::Class("RecordForm", nullptr, nullptr);
  return d;
}

// The contract records and the tabs' values travel to the inspector as held copies.
template <>
const TypeDescriptor& TypeOf<markup::RecordFormCollection>() {
  static const TypeDescriptor d = TypeDescriptor::Value("RecordFormCollection");
  return d;
}
template <>
const TypeDescriptor& TypeOf<markup::RecordFormParties>() {
  static const TypeDescriptor d = TypeDescriptor::Value("RecordFormParties");
  return d;
}
template <>
const TypeDescriptor& TypeOf<markup::ScaleEntry>() {
  static const TypeDescriptor d = TypeDescriptor::Value("ScaleEntry");
  return d;
}
// For standard containers the descriptor's name spells out the shape of the value instead of a
// class name. The specialisation is keyed on the exact C++ type, so changing what Values() returns
// means changing the matching TypeOf and its text as well.
template <>
const TypeDescriptor& TypeOf<std::vector<markup::CollectionTab::Line>>() {
  static const TypeDescriptor d = TypeDescriptor::Value("read-only list of read-only maps (text -> text)");
  return d;
}
template <>
const TypeDescriptor& TypeOf<std::map<std::string, markup::PartiesTab::Pick>>() {
  static const TypeDescriptor d = TypeDescriptor::Value("read-only map (text -> pair of texts)");
  return d;
}
template <>
const TypeDescriptor& TypeOf<std::vector<std::vector<std::string>>>() {
  static const TypeDescriptor d = TypeDescriptor::Value("read-only list of read-only lists of text");
  return d;
}

}  // namespace tirsane

namespace markup {

namespace {

using tirsane::AccessTarget;
using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;
using Setter = tirsane::InspectableProperty::SetterFunction;

// The inspector rows for the collection tab reach their element through this function, getters and
// setters alike. It returns a reference, so a hook setter can assign straight into the tab's
// member.
CollectionTab& TabOf(const DynamicValue& t) {
  return TableRowValues::Target<CollectionTab>(t, "CollectionTab");
}

PartiesTab& PartiesOf(const DynamicValue& t) {
  return TableRowValues::Target<PartiesTab>(t, "PartiesTab");
}

// Texts the tab keeps optional: none reads and writes as no text.
std::optional<std::string> OptionalTextOf(const DynamicValue& value) {
  // None has to be tested before the text conversion, since it is a legal value here and means
  // that the text is cleared.
  if (value.IsNone()) return std::nullopt;
  return TableRowValues::TextOf(value);
}

// The reverse of OptionalTextOf. An absent text becomes none, while a present but empty text stays
// a text: nullopt gives none, and "" gives a DynamicValue holding "". Testing text->empty()
// instead would merge the two cases.
DynamicValue OptionalText(const std::optional<std::string>& text) {
  return text ? DynamicValue(*text) : DynamicValue();
}

// Separates three cases: a function of type F gives a pointer to it, none gives null, and anything
// else throws. Null therefore means "clear the hook" to the callers, and they copy the function at
// once instead of keeping the pointer.
template <class F>
const F* FunctionOf(const DynamicValue& v) {
  const auto* function = v.AsFunction<F>();
  // A null pointer alone is ambiguous, so none is ruled out first. A function with a different
  // signature also ends up here, because AsFunction is asked for exactly F.
  if (!v.IsNone() && function == nullptr)
    throw base::InvalidCastException("The value is not a matching function.");
  return function;
}

// A hook row: its getter hands out the function, its setter takes one of the same signature or none.
template <class F>
void AddHook(std::vector<tirsane::InspectableProperty>& rows, const TypeDescriptor& owner, const char* name,
             const char* signature, F& (*member)(const DynamicValue&)) {
  // The getter captures this descriptor by reference and runs long after AddHook has returned, so
  // the descriptor has to outlive the rows. The signature is plain text that the compiler does not
  // compare with F; when a hook's parameters change, both must be edited.
  const TypeDescriptor& type = TypeDescriptor::Function(signature);
  rows.emplace_back(
      owner, name, type, std::nullopt,
      [member, &type](const DynamicValue& t) { return DynamicValue::Function(member(t), type); },
      [member](const DynamicValue& t, const DynamicValue& v) {
        // The conversion runs before the member is touched, so a value of the wrong kind throws
        // and leaves the present hook in place.
        const auto* function = FunctionOf<F>(v);
        // None stores a default-constructed F, which removes the hook.
        member(t) = function ? *function : F();
      });
}

}  // namespace

// The rows are built on the first call and the same vector is returned afterwards, so callers may
// keep the reference. All three properties also appear in AddCollectionRows with the same
// accessors; a change to how one is read or written belongs in both places.
const std::vector<tirsane::PropertyRow>& RecordFormTableRows::CollectionProperties() {
  const TypeDescriptor& owner = TypeOf<CollectionTab>();
  static const std::vector<tirsane::PropertyRow> rows{
      {&owner,
       "AddRefusal",
       &TypeOf<std::string>(),
       true,
       {},
       tirsane::ElementGetter(owner, TypeOf<std::string>(),
                              [](const AccessTarget& t, const TypeDescriptor&) {
                                // The static_cast checks nothing by itself: t.Object must already
                                // refer to a CollectionTab. The inspector rows differ here, as
                                // they start from a DynamicValue and go through TabOf.
                                return OptionalText(static_cast<CollectionTab*>(t.Object)->AddRefusal());
                              }),
       tirsane::ElementSetter(owner, TypeOf<std::string>(),
                              [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                                // Writing none passes nullopt on, which clears the refusal;
                                // LinkKey below works the same way.
                                static_cast<CollectionTab*>(t.Object)->SetAddRefusal(OptionalTextOf(v));
                              })},
      {&owner,
       "LinkKey",
       &TypeOf<std::string>(),
       true,
       {},
       tirsane::ElementGetter(owner, TypeOf<std::string>(),
                              [](const AccessTarget& t, const TypeDescriptor&) {
                                return OptionalText(static_cast<CollectionTab*>(t.Object)->LinkKey());
                              }),
       tirsane::ElementSetter(owner, TypeOf<std::string>(),
                              [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                                static_cast<CollectionTab*>(t.Object)->SetLinkKey(OptionalTextOf(v));
                              })},
      {&owner,
       "RuleBroken",
       &TypeOf<bool>(),
       true,
       {},
       tirsane::ElementGetter(owner, TypeOf<bool>(),
                              [](const AccessTarget& t, const TypeDescriptor&) {
                                return DynamicValue(static_cast<CollectionTab*>(t.Object)->RuleBroken());
                              }),
       tirsane::ElementSetter(owner, TypeOf<bool>(),
                              [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                                static_cast<CollectionTab*>(t.Object)->SetRuleBroken(
                                    TableRowValues::BoolOf(v));
                              })},
  };
  return rows;
}

// Appends to the list without clearing it, so a second call with the same list would add each row
// twice.
void RecordFormTableRows::AddCollectionRows(std::vector<tirsane::InspectableProperty>& rows) {
  const TypeDescriptor& owner = TypeOf<CollectionTab>();
  // Leaving out the last argument gives an empty setter, which is how the rows that can only be
  // read are made. The lambda holds rows and owner by reference and is used only within this call.
  auto add = [&](const char* name, const TypeDescriptor& type,
                 tirsane::InspectableProperty::GetterFunction get, Setter set = {}) {
    rows.emplace_back(owner, name, type, std::nullopt, std::move(get), std::move(set));
  };
  // The unary plus turns the lambda into a plain function pointer. AddHook deduces F from that
  // pointer's return type, and deduction would fail on the lambda itself. The "auto&" return
  // matters too: plain auto would return a copy of the hook, not the member that the setter has to
  // assign to.
  AddHook(
      rows, owner, "RecordValue", "function(text) -> text",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).RecordValue; });
  AddHook(
      rows, owner, "HeaderActEnabled", "function(RecordFormHeaderAct) -> bool",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).HeaderActEnabled; });
  add(
      "RuleBroken", TypeOf<bool>(), [](const DynamicValue& t) { return DynamicValue(TabOf(t).RuleBroken()); },
      [](const DynamicValue& t, const DynamicValue& v) {
        TabOf(t).SetRuleBroken(TableRowValues::BoolOf(v));
      });
  add("RuleRefusal", TypeOf<std::string>(),
      [](const DynamicValue& t) { return OptionalText(TabOf(t).RuleRefusal()); });
  // Controls are handed out by reference, so the inspector sees the live object. Contract and
  // Values below are boxed instead.
  add("RuleText", TypeOf<tirsane::TextBlock>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(TabOf(t).RuleText()); });
  add("ParentSaved", TypeOf<bool>(),
      [](const DynamicValue& t) { return DynamicValue(TabOf(t).ParentSaved()); });
  add("Contract", TypeOf<RecordFormCollection>(),
      [](const DynamicValue& t) { return DynamicValue::Boxed(TabOf(t).Contract()); });
  add("Values", TypeOf<std::vector<CollectionTab::Line>>(),
      [](const DynamicValue& t) { return DynamicValue::Boxed(TabOf(t).Values()); });
  AddHook(
      rows, owner, "RowRule", "function(read-only map text -> text) -> RecordFormRowRule",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).RowRule; });
  AddHook(
      rows, owner, "Derive",
      "function(read-only map text -> text, int32, RecordFormCollectionColumn) -> text",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).Derive; });
  AddHook(
      rows, owner, "OptionRows", "function(RecordFormCollectionColumn) -> sequence of values",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).OptionRows; });
  add(
      "AddRefusal", TypeOf<std::string>(),
      [](const DynamicValue& t) { return OptionalText(TabOf(t).AddRefusal()); },
      [](const DynamicValue& t, const DynamicValue& v) { TabOf(t).SetAddRefusal(OptionalTextOf(v)); });
  add("CanAdd", TypeOf<bool>(), [](const DynamicValue& t) { return DynamicValue(TabOf(t).CanAdd()); });
  AddHook(
      rows, owner, "ActEnabled", "function(RecordFormRowAction, read-only map text -> text) -> bool",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).ActEnabled; });
  add("RequiredMissing", TableRowValues::Texts(),
      [](const DynamicValue& t) { return TableRowValues::TextList(TabOf(t).RequiredMissing()); });
  add("HostOwned", TableRowValues::Texts(),
      [](const DynamicValue& t) { return TableRowValues::TextList(TabOf(t).HostOwned()); });
  add("OpenDialogView", TypeOf<tirsane::Dialog>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(TabOf(t).OpenDialogView()); });
  add("DialogForm", TypeOf<RecordForm>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(TabOf(t).DialogForm()); });
  add("DialogRow", TypeOf<std::int32_t>(),
      [](const DynamicValue& t) { return DynamicValue(TabOf(t).DialogRow()); });
  AddHook(
      rows, owner, "DialogToken", "function(text) -> text",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).DialogToken; });
  add("DialogRule", TypeOf<std::string>(),
      [](const DynamicValue& t) { return OptionalText(TabOf(t).DialogRule()); });
  add("Picker", TypeOf<tirsane::LookupBox>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(TabOf(t).Picker()); });
  add("IsPicking", TypeOf<bool>(), [](const DynamicValue& t) { return DynamicValue(TabOf(t).IsPicking()); });
  AddHook(
      rows, owner, "PickerRows", "function(RecordFormPicker) -> sequence of values",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).PickerRows; });
  AddHook(
      rows, owner, "PickerFilter", "function(value) -> bool",
      +[](const DynamicValue& t) -> auto& { return TabOf(t).PickerFilter; });
  add(
      "LinkKey", TypeOf<std::string>(),
      [](const DynamicValue& t) { return OptionalText(TabOf(t).LinkKey()); },
      [](const DynamicValue& t, const DynamicValue& v) { TabOf(t).SetLinkKey(OptionalTextOf(v)); });
}

// Appends the rows of three classes: the parties tab, the read-only table and the scale table. The
// parties hooks are written out by hand because they sit behind getter and setter methods, while
// AddHook needs a reference to the member itself.
void RecordFormTableRows::AddPartiesAndTableRows(std::vector<tirsane::InspectableProperty>& rows) {
  const TypeDescriptor& parties = TypeOf<PartiesTab>();
  // These three descriptors are captured by reference in the getters below, so they too must
  // outlive the rows.
  const TypeDescriptor& organizations =
      TypeDescriptor::Function("function(RecordFormPartyRole) -> sequence of values");
  const TypeDescriptor& contacts =
      TypeDescriptor::Function("function(RecordFormPartyRole, text) -> sequence of values");
  const TypeDescriptor& cardField =
      TypeDescriptor::Function("function(RecordFormPartyRole, text, text, RecordFormCardField) -> text");
  rows.emplace_back(
      parties, "Contract", TypeOf<RecordFormParties>(), std::nullopt,
      [](const DynamicValue& t) { return DynamicValue::Boxed(PartiesOf(t).Contract()); }, Setter{});
  rows.emplace_back(
      parties, "Organizations", organizations, std::nullopt,
      [&organizations](const DynamicValue& t) {
        return DynamicValue::Function(PartiesOf(t).Organizations(), organizations);
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        // FunctionOf throws on a mismatch before SetOrganizations is called, so the tab keeps its
        // present hook. None gives a null pointer and, on the next line, an empty hook. The two
        // hooks below follow the same pattern.
        const auto* f = FunctionOf<PartiesTab::OrganizationsHook>(v);
        PartiesOf(t).SetOrganizations(f ? *f : PartiesTab::OrganizationsHook());
      });
  rows.emplace_back(
      parties, "Contacts", contacts, std::nullopt,
      [&contacts](const DynamicValue& t) {
        return DynamicValue::Function(PartiesOf(t).Contacts(), contacts);
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        const auto* f = FunctionOf<PartiesTab::ContactsHook>(v);
        PartiesOf(t).SetContacts(f ? *f : PartiesTab::ContactsHook());
      });
  rows.emplace_back(
      parties, "CardField", cardField, std::nullopt,
      [&cardField](const DynamicValue& t) {
        return DynamicValue::Function(PartiesOf(t).CardField(), cardField);
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        const auto* f = FunctionOf<PartiesTab::CardFieldHook>(v);
        PartiesOf(t).SetCardField(f ? *f : PartiesTab::CardFieldHook());
      });
  rows.emplace_back(
      parties, "Values", TypeOf<std::map<std::string, PartiesTab::Pick>>(), std::nullopt,
      [](const DynamicValue& t) { return DynamicValue::Boxed(PartiesOf(t).Values()); }, Setter{});
  rows.emplace_back(
      parties, "RequiredMissing", TableRowValues::Texts(), std::nullopt,
      [](const DynamicValue& t) { return TableRowValues::TextList(PartiesOf(t).RequiredMissing()); },
      Setter{});

  const TypeDescriptor& readOnly = TypeOf<ReadOnlyTable>();
  rows.emplace_back(
      readOnly, "Columns", TableRowValues::Texts(), std::nullopt,
      [](const DynamicValue& t) {
        return TableRowValues::TextList(TableRowValues::Target<ReadOnlyTable>(t, "ReadOnlyTable").Columns());
      },
      Setter{});
  // The rows are nested lists, so they are boxed whole under their own value descriptor. TextList
  // serves the flat lists, such as Columns above.
  rows.emplace_back(
      readOnly, "Rows", TypeOf<std::vector<std::vector<std::string>>>(), std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue::Boxed(TableRowValues::Target<ReadOnlyTable>(t, "ReadOnlyTable").Rows());
      },
      Setter{});

  // "Rows" is a flat list of texts here, whereas the read-only table's property of the same name
  // is a list of lists. The owner descriptor keeps the two apart.
  const TypeDescriptor& scale = TypeOf<ScaleTable>();
  rows.emplace_back(
      scale, "Rows", TableRowValues::Texts(), std::nullopt,
      [](const DynamicValue& t) {
        return TableRowValues::TextList(TableRowValues::Target<ScaleTable>(t, "ScaleTable").Rows());
      },
      Setter{});
  // Each entry is boxed separately so that the inspector gets a list of ScaleEntry items, matching
  // the declared collection type. A table with three entries yields three boxed items, and one
  // without entries yields an empty list, not none.
  rows.emplace_back(
      scale, "Value", TypeDescriptor::Collection("read-only list", TypeOf<ScaleEntry>()), std::nullopt,
      [](const DynamicValue& t) {
        std::vector<DynamicValue> entries;
        for (const ScaleEntry& entry : TableRowValues::Target<ScaleTable>(t, "ScaleTable").Value())
          entries.push_back(DynamicValue::Boxed(entry));
        // The list takes over the collected entries and is built anew on every read. Entries added
        // to the table later show up only when the property is read again. The element type given
        // here has to agree with the one in the row's declaration.
        return DynamicValue::List(std::make_shared<tirsane::catalog_detail::SnapshotList>(
            std::move(entries), TypeDescriptor::Collection("read-only list", TypeOf<ScaleEntry>())));
      },
      Setter{});
}

}  // namespace markup
