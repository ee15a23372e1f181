/*
 * Holds the markup layer's own control, property, class and inspector tables, which MarkupCatalog
 * hands to the registries and the inspector. Type descriptors come first, then accessor templates
 * that turn getters and setters into table entries, then the functions that fill the tables.
 * Markup goes through PropertyRows, the inspector through the rows collected in Build; many
 * properties appear in both and have to be kept in step. The filled tables are function-local
 * statics created on first use, so the spans handed out stay valid for the rest of the run.
 */
#include "markup/catalog/MarkupControlTable.h"

#include "base/InvalidCastException.h"
#include "markup/animation/AnimationView.h"
#include "markup/catalog/MainViewTableRows.h"
#include "markup/catalog/RecordFormTableRows.h"
#include "markup/catalog/TableRowValues.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/MountPlaceholder.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/catalog/detail/Conversion.h"

namespace tirsane {

// Gives Panel as the base, so the chain of descriptors from a form leads through Panel. The lambda
// returns null for an element that is not a form.
template <>
const TypeDescriptor& TypeOf<markup::Form>() {
  static const TypeDescriptor d = TypeDescriptor::Class(
      "Form", &TypeOf<Panel>(), [](UiElement* e) -> void* { return dynamic_cast<markup::Form*>(e); });
  return d;
}

// The cast has to end in an AnimationView pointer before it becomes void: the class has several
// bases, and GetBody and SetBody cast the void pointer straight back to AnimationView.
template <>
const TypeDescriptor& TypeOf<markup::AnimationView>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("AnimationView", &TypeOf<UiElement>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::AnimationView*>(e); });
  return d;
}

// Needed as the type of the Reveal row in AddFormRows; the class has no entry among the controls
// or in MarkupClasses.
template <>
const TypeDescriptor& TypeOf<reveal::FormReveal>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("FormReveal", &TypeOf<UiElement>(),
                            [](UiElement* e) -> void* { return dynamic_cast<reveal::FormReveal*>(e); });
  return d;
}

// Has no base type, as a document is not an element; it is the type of the Document row.
template <>
const TypeDescriptor& TypeOf<markup::AnimationDocument>() {
  static const TypeDescriptor d = TypeDescriptor::Class("AnimationDocument", nullptr);
  return d;
}

// Likewise without a base; it is the type of the Registry row of the animation view.
template <>
const TypeDescriptor& TypeOf<markup::ControlRegistry>() {
  static const TypeDescriptor d = TypeDescriptor::Class("ControlRegistry", nullptr);
  return d;
}

namespace {
// The numbers are written by hand and become enum values in MembersOf, so each has to equal the
// enumerator of that name in reveal::WipeDirection. A new direction must be added here as well, or
// the list given to the inspector will lack it.
constexpr EnumMember kWipeDirection[] = {{"LeftToRight", 0}, {"RightToLeft", 1},    {"TopToBottom", 2},
                                         {"BottomToTop", 3}, {"InToOut", 4},        {"OutToIn", 5},
                                         {"RandomInOut", 6}, {"RandomStraight", 7}, {"Random", 8}};
// The same rule holds for the styles: names and numbers must match reveal::WipeStyle, from Fade as
// 0 to Scatter as 5.
constexpr EnumMember kWipeStyle[] = {{"Fade", 0},     {"Hard", 1},    {"Gradient", 2},
                                     {"Pixelate", 3}, {"Columns", 4}, {"Scatter", 5}};
}  // namespace

template <>
const TypeDescriptor& TypeOf<reveal::WipeDirection>() {
  static constexpr TypeDescriptor d = TypeDescriptor::Enumeration("WipeDirection", kWipeDirection);
  return d;
}

template <>
const TypeDescriptor& TypeOf<reveal::WipeStyle>() {
  static constexpr TypeDescriptor d = TypeDescriptor::Enumeration("WipeStyle", kWipeStyle);
  return d;
}

// A row may later turn the cast's result back into a ComponentInstance by static_cast, so the
// class named in both places has to be the same.
template <>
const TypeDescriptor& TypeOf<markup::ComponentInstance>() {
  static const TypeDescriptor d = TypeDescriptor::Class(
      "ComponentInstance", &TypeOf<UiElement>(),
      [](UiElement* e) -> void* { return dynamic_cast<markup::ComponentInstance*>(e); });
  return d;
}

template <>
const TypeDescriptor& TypeOf<markup::MountPlaceholder>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("MountPlaceholder", &TypeOf<UiElement>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::MountPlaceholder*>(e); });
  return d;
}

// The contract records and the loaded form travel to the inspector as held copies.
template <>
const TypeDescriptor& TypeOf<markup::ComponentInput>() {
  // Element type of the Inputs list, which Records builds from boxed values; outputs and events
  // follow the same pattern.
  static const TypeDescriptor d = TypeDescriptor::Value("ComponentInput");
  return d;
}
template <>
const TypeDescriptor& TypeOf<markup::ComponentOutput>() {
  static const TypeDescriptor d = TypeDescriptor::Value("ComponentOutput");
  return d;
}
template <>
const TypeDescriptor& TypeOf<markup::ComponentEvent>() {
  static const TypeDescriptor d = TypeDescriptor::Value("ComponentEvent");
  return d;
}
template <>
const TypeDescriptor& TypeOf<markup::FormInstance>() {
  // Used by the Component row, which boxes the whole loaded form.
  static const TypeDescriptor d = TypeDescriptor::Value("FormInstance");
  return d;
}

}  // namespace tirsane

namespace markup {

namespace {

using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;

// The control table stores this as a plain function pointer; each call gives a new form, returned
// as its base class.
std::shared_ptr<tirsane::UiElement> MakeForm() {
  return std::make_shared<Form>();
}

// A fresh view has no registry of its own, so it inflates with ControlRegistry::Default() unless
// SetRegistry is called before a document arrives.
std::shared_ptr<tirsane::UiElement> MakeAnimationView() {
  return std::make_shared<AnimationView>();
}

// Accessor bodies over a class's own getter and setter, converting by the catalogue's rules; a value of
// the wrong type fails before the setter runs.
template <class O, auto Get>
DynamicValue GetBody(const tirsane::AccessTarget& target, const TypeDescriptor& type) {
  using T = std::remove_cvref_t<decltype((std::declval<O&>().*Get)())>;
  // T is the getter's result without const and reference: Source returns a const string reference
  // and is converted as std::string. The cast needs Object to have been made from an O pointer.
  return tirsane::catalog_detail::ToDynamic<T>((static_cast<O*>(target.Object)->*Get)(), type);
}

// T is named by the row and not deduced from the setter. For Source it is std::string: the value
// is converted to a string, which is then moved into SetSource.
template <class O, class T, auto Set>
void SetBody(const tirsane::AccessTarget& target, const DynamicValue& value, const TypeDescriptor& type) {
  auto converted = tirsane::catalog_detail::FromDynamic<T>(value, type);
  (static_cast<O*>(target.Object)->*Set)(std::move(converted));
}

// Binds a getter and a setter at compile time, so the accessor bodies need no captured state. The
// row and its two wrappers must name the same owner and value type; taking them all from O and T
// ensures that.
template <class O, class T, auto Get, auto Set>
tirsane::PropertyRow Row(std::string_view name, std::optional<std::string_view> description) {
  const TypeDescriptor& owner = TypeOf<O>();
  const TypeDescriptor& type = TypeOf<T>();
  return {&owner,
          name,
          &type,
          true,
          description,
          tirsane::ElementGetter(owner, type, &GetBody<O, Get>),
          tirsane::ElementSetter(owner, type, &SetBody<O, T, Set>)};
}

// The null setter makes the property read-only. The type is a parameter because it can differ in
// form from what the getter returns: MarkupChildren passes a collection type, Island the
// descriptor of AnimationView.
template <class O, auto Get>
tirsane::InspectableProperty ReadOnly(std::string_view name, const TypeDescriptor& type,
                                      std::optional<std::string_view> description = std::nullopt) {
  return tirsane::InspectableProperty(TypeOf<O>(), name, type, description, &GetBody<O, Get>, nullptr);
}

// Unlike Row, this takes the shown type apart from T: Registry has a shared pointer as T, but
// ControlRegistry as its type.
template <class O, class T, auto Get, auto Set>
tirsane::InspectableProperty Writable(std::string_view name, const TypeDescriptor& type,
                                      std::optional<std::string_view> description = std::nullopt) {
  return tirsane::InspectableProperty(TypeOf<O>(), name, type, description, &GetBody<O, Get>,
                                      &SetBody<O, T, Set>);
}

// This text and the ones below are used by the property row and the inspector row alike, so that
// both describe a property in the same words.
constexpr std::string_view kAutoPlayText = "Starts playing as soon as the document is available.";
constexpr std::string_view kLoopText =
    "Wraps back to the start at the end; false stops and raises Completed.";
// The order told here is that of AnimationView::LoadSource: an absolute path as it is, then the
// scene's resolver, then the executable's directory. A change there needs a change of this text.
constexpr std::string_view kSourceText =
    "Path of the .animation.json to play: absolute, or relative \u2014 resolved by the host (the designer "
    "resolves against the open solution), else against the application directory. Loaded on the next frame.";
constexpr std::string_view kSpeedText = "Playback rate multiplier (1 = authored speed).";
constexpr std::string_view kRevealOnLoadText =
    "Play the reveal animation once this form's layout has settled. Off by default.";

std::shared_ptr<tirsane::UiElement> MakeMountPlaceholder() {
  return std::make_shared<MountPlaceholder>();
}

// The classes the markup layer adds, most derived first.
const TypeDescriptor* const* MarkupClasses(std::size_t& count) {
  static const TypeDescriptor* const classes[] = {&TypeOf<Form>(),
                                                  &TypeOf<AnimationView>(),
                                                  &TypeOf<MainView>(),
                                                  &TypeOf<ComponentInstance>(),
                                                  &TypeOf<MountPlaceholder>(),
                                                  &TypeOf<BladeSummary>(),
                                                  &TypeOf<BladeEmptyState>(),
                                                  &TypeOf<CollectionTab>(),
                                                  &TypeOf<PartiesTab>(),
                                                  &TypeOf<ScaleTable>(),
                                                  &TypeOf<ReadOnlyTable>()};
  // An array returned as a pointer loses its length, so the count goes out by reference; Classes
  // joins the two into a span.
  count = std::size(classes);
  return classes;
}

constexpr std::string_view kAutoSizeText =
    "Report the component's own height rather than the bounds this instance was given \u2014 for an instance "
    "inside a ScrollView.";

// A target that yields no instance throws instead of being dereferenced. The result is a plain
// reference and keeps nothing alive: use it within the accessor call, while something else holds
// the element.
ComponentInstance& InstanceOf(const DynamicValue& target) {
  auto instance = target.AsReference<ComponentInstance>();
  if (!instance) throw base::InvalidCastException("The target is not a ComponentInstance.");
  return *instance;
}

// Does for placeholders what InstanceOf does for components, so the Text accessors need no check
// of their own.
MountPlaceholder& PlaceholderOf(const DynamicValue& target) {
  auto placeholder = target.AsReference<MountPlaceholder>();
  if (!placeholder) throw base::InvalidCastException("The target is not a MountPlaceholder.");
  return *placeholder;
}

// Boxes the records into a new list, in the vector's order; records added later do not reach a
// list already handed out. An empty vector still gives a typed, empty list.
template <class T>
DynamicValue Records(const std::vector<T>& items) {
  std::vector<DynamicValue> values;
  for (const auto& item : items) values.push_back(DynamicValue::Boxed(item));
  return DynamicValue::List(std::make_shared<tirsane::catalog_detail::SnapshotList>(
      std::move(values), TypeDescriptor::Collection("read-only list", TypeOf<T>())));
}

void AddComponentInstanceRows(std::vector<tirsane::InspectableProperty>& rows) {
  const TypeDescriptor& owner = TypeOf<ComponentInstance>();
  // The setter defaults to an empty function, so a row without a last argument is read-only; in
  // this table AutoSize alone passes one.
  auto add = [&](std::string name, const TypeDescriptor& type, std::optional<std::string> description,
                 tirsane::InspectableProperty::GetterFunction get,
                 tirsane::InspectableProperty::SetterFunction set = {}) {
    rows.emplace_back(owner, std::move(name), type, std::move(description), std::move(get), std::move(set));
  };
  add("Writes", TypeOf<std::int32_t>(), std::nullopt,
      [](const DynamicValue& t) { return DynamicValue(InstanceOf(t).Writes()); });
  add("ComponentName", TypeOf<std::string>(),
      "The referenced component's markup name (its file stem, PascalCase).",
      [](const DynamicValue& t) { return DynamicValue(InstanceOf(t).ComponentName()); });
  // Given by reference, so a reader reaches the live root, whereas Inputs, Outputs and Events
  // below are lists of boxed records.
  add("Content", TypeOf<tirsane::UiElement>(),
      "The inflated component root (regenerated from the component document, never serialized).",
      [](const DynamicValue& t) { return DynamicValue::Reference(InstanceOf(t).Content()); });
  add("Inputs", TypeDescriptor::Collection("read-only list", TypeOf<ComponentInput>()),
      "The component's declared inputs, in declaration order.",
      [](const DynamicValue& t) { return Records(InstanceOf(t).Inputs()); });
  add("Outputs", TypeDescriptor::Collection("read-only list", TypeOf<ComponentOutput>()),
      "The component's outputs \u2014 read lenses onto element properties, in declaration order.",
      [](const DynamicValue& t) { return Records(InstanceOf(t).Outputs()); });
  add("Events", TypeDescriptor::Collection("read-only list", TypeOf<ComponentEvent>()),
      "The events the component forwards, in declaration order.",
      [](const DynamicValue& t) { return Records(InstanceOf(t).Events()); });
  add("Component", TypeOf<FormInstance>(), std::nullopt,
      [](const DynamicValue& t) { return DynamicValue::Boxed(InstanceOf(t).Component()); });
  add("EventNames", TypeDescriptor::Collection("read-only list", TypeOf<std::string>()), std::nullopt,
      [](const DynamicValue& t) {
        std::vector<DynamicValue> names;
        for (auto& name : InstanceOf(t).EventNames()) names.emplace_back(std::move(name));
        return DynamicValue::List(std::make_shared<tirsane::catalog_detail::SnapshotList>(
            std::move(names), TypeDescriptor::Collection("read-only list", TypeOf<std::string>())));
      });
  // Markup sets the same property through its entry in PropertyRows, where the accessors start
  // from a raw pointer and not from a DynamicValue.
  add(
      "AutoSize", TypeOf<bool>(), std::string(kAutoSizeText),
      [](const DynamicValue& t) { return DynamicValue(InstanceOf(t).AutoSize()); },
      [](const DynamicValue& t, const DynamicValue& v) {
        InstanceOf(t).SetAutoSize(TableRowValues::BoolOf(v));
      });
}

// The properties markup can name on the layer's own classes. State such as Time or IsPlaying is
// not among them and has inspector rows only.
std::span<const tirsane::PropertyRow> PropertyRows() {
  using tirsane::AccessTarget;
  using tirsane::reveal::WipeDirection;
  using tirsane::reveal::WipeStyle;
  // Filled once, on the first call, with copies of the rows that come from the other tables. The
  // three collection rows are taken by position, so CollectionProperties must hold at least three;
  // a fourth would have to be added here by hand.
  static const tirsane::PropertyRow rows[] = {
      Row<AnimationView, bool, &AnimationView::AutoPlay, &AnimationView::SetAutoPlay>("AutoPlay",
                                                                                      kAutoPlayText),
      Row<AnimationView, bool, &AnimationView::Loop, &AnimationView::SetLoop>("Loop", kLoopText),
      Row<AnimationView, std::string, &AnimationView::Source, &AnimationView::SetSource>("Source",
                                                                                         kSourceText),
      Row<AnimationView, float, &AnimationView::Speed, &AnimationView::SetSpeed>("Speed", kSpeedText),
      MainViewTableRows::SummaryFontSize(),
      MainViewTableRows::SummaryText(),
      RecordFormTableRows::CollectionProperties()[0],
      RecordFormTableRows::CollectionProperties()[1],
      RecordFormTableRows::CollectionProperties()[2],
      {&TypeOf<ComponentInstance>(), "AutoSize", &TypeOf<bool>(), true, kAutoSizeText,
       tirsane::ElementGetter(TypeOf<ComponentInstance>(), TypeOf<bool>(),
                              [](const AccessTarget& t, const TypeDescriptor&) {
                                // Object is cast without a check, so ComponentInstance must stay
                                // the class named in the row and in both wrappers.
                                return DynamicValue(static_cast<ComponentInstance*>(t.Object)->AutoSize());
                              }),
       tirsane::ElementSetter(TypeOf<ComponentInstance>(), TypeOf<bool>(),
                              [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                                static_cast<ComponentInstance*>(t.Object)->SetAutoSize(
                                    TableRowValues::BoolOf(v));
                              })},
      Row<Form, WipeDirection, &Form::ContentWipeDirection, &Form::SetContentWipeDirection>(
          "ContentWipeDirection", std::nullopt),
      Row<Form, WipeStyle, &Form::ContentWipeStyle, &Form::SetContentWipeStyle>("ContentWipeStyle",
                                                                                std::nullopt),
      Row<Form, bool, &Form::RevealOnLoad, &Form::SetRevealOnLoad>("RevealOnLoad", kRevealOnLoadText),
      MainViewTableRows::CollapseWidth(),
      {&TypeOf<MountPlaceholder>(),
       "Text",
       &TypeOf<std::string>(),
       true,
       {},
       tirsane::ElementGetter(TypeOf<MountPlaceholder>(), TypeOf<std::string>(),
                              [](const AccessTarget& t, const TypeDescriptor&) {
                                return DynamicValue(static_cast<MountPlaceholder*>(t.Object)->Text());
                              }),
       tirsane::ElementSetter(TypeOf<MountPlaceholder>(), TypeOf<std::string>(),
                              [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                                // Written out by hand, as with AutoSize, because TableRowValues
                                // converts the value here and not FromDynamic, which Row would
                                // use.
                                static_cast<MountPlaceholder*>(t.Object)->SetText(TableRowValues::TextOf(v));
                              })},
  };
  return rows;
}

// Content is not added here: Build does that by hand just before this call, since its setter needs
// a check of its own.
void AddFormRows(std::vector<tirsane::InspectableProperty>& rows) {
  using tirsane::reveal::WipeDirection;
  using tirsane::reveal::WipeStyle;
  rows.push_back(ReadOnly<Form, &Form::Island>(
      "Island", TypeOf<AnimationView>(),
      "The animation island played over this form; empty until an animation is assigned."));
  rows.push_back(ReadOnly<Form, &Form::Reveal>("Reveal", TypeOf<tirsane::reveal::FormReveal>()));
  // RevealOnLoad, ContentWipeStyle and ContentWipeDirection can be written and are property rows
  // too; the other rows in this method are read-only.
  rows.push_back(Writable<Form, bool, &Form::RevealOnLoad, &Form::SetRevealOnLoad>(
      "RevealOnLoad", TypeOf<bool>(), kRevealOnLoadText));
  rows.push_back(Writable<Form, WipeStyle, &Form::ContentWipeStyle, &Form::SetContentWipeStyle>(
      "ContentWipeStyle", TypeOf<WipeStyle>()));
  rows.push_back(Writable<Form, WipeDirection, &Form::ContentWipeDirection, &Form::SetContentWipeDirection>(
      "ContentWipeDirection", TypeOf<WipeDirection>()));
  rows.push_back(ReadOnly<Form, &Form::ContentWipeSeed>("ContentWipeSeed", TypeOf<std::int32_t>()));
  rows.push_back(ReadOnly<Form, &Form::IsSettling>("IsSettling", TypeOf<bool>()));
  rows.push_back(ReadOnly<Form, &Form::HasAnimation>("HasAnimation", TypeOf<bool>()));
  rows.push_back(ReadOnly<Form, &Form::MarkupChildren>(
      "MarkupChildren", TypeDescriptor::Collection("sequence", TypeOf<tirsane::UiElement>())));
}

// Writing through these rows has the effects of the view's own setters: a new Source is loaded at
// the next update, while a Document rebuilds the layers at once.
void AddAnimationViewRows(std::vector<tirsane::InspectableProperty>& rows) {
  using V = AnimationView;
  rows.push_back(
      Writable<V, std::string, &V::Source, &V::SetSource>("Source", TypeOf<std::string>(), kSourceText));
  // Takes effect when a document is set; changing it during playback neither starts nor stops the
  // view.
  rows.push_back(Writable<V, bool, &V::AutoPlay, &V::SetAutoPlay>("AutoPlay", TypeOf<bool>(), kAutoPlayText));
  // Read when the playhead passes an end, so a change during playback counts from the next end on.
  // Without it, forward playback stops at the duration, while backward playback rests at 0 and
  // goes on playing.
  rows.push_back(Writable<V, bool, &V::Loop, &V::SetLoop>("Loop", TypeOf<bool>(), kLoopText));
  // A factor on the frame time: 0.02 seconds at speed 2 move the playhead by 0.04. At 0 the
  // playhead stands still, but a playing view still counts as playing.
  rows.push_back(Writable<V, float, &V::Speed, &V::SetSpeed>("Speed", TypeOf<float>(), kSpeedText));
  rows.push_back(
      ReadOnly<V, &V::Time>("Time", TypeOf<float>(), "Current playhead time in seconds; set via Seek."));
  rows.push_back(ReadOnly<V, &V::IsPlaying>("IsPlaying", TypeOf<bool>(),
                                            "True while the playhead advances each frame."));
  // Read only when SetDocument builds the layers; a registry set afterwards leaves the existing
  // elements as they are until the next document.
  rows.push_back(Writable<V, std::shared_ptr<const ControlRegistry>, &V::Registry, &V::SetRegistry>(
      "Registry", TypeOf<ControlRegistry>(),
      "Registry used to inflate layer elements; null uses ControlRegistry.Default. Set before "
      "Source/Document."));
  // Setting a document leaves Source unchanged. A source still waiting to be loaded replaces this
  // document at the next update; one already loaded does not.
  rows.push_back(Writable<V, std::shared_ptr<const AnimationDocument>, &V::Document, &V::SetDocument>(
      "Document", TypeOf<AnimationDocument>()));
}

// Keeps the order of the member table: WipeStyle gives six values, from 0 for Fade to 5 for
// Scatter.
std::vector<DynamicValue> MembersOf(const TypeDescriptor& enumeration) {
  std::vector<DynamicValue> values;
  for (const auto& member : enumeration.Members())
    values.push_back(DynamicValue::Enum(enumeration, member.Value));
  return values;
}

// Keeps both lists in one object, so that they are filled in one step and share one lifetime.
struct Tables {
  std::vector<tirsane::ControlRow> controls;
  std::vector<tirsane::InspectableProperty> inspectable;
};

// The static's initialiser runs once even when several threads call first, and the result is
// const. No later call can make the vectors reallocate, which the spans from Controls and
// Inspectable rely on.
const Tables& Build() {
  static const Tables tables = [] {
    Tables t;
    // These three classes can be created by name from this table; MainView, for one, is in
    // MarkupClasses but has no maker here.
    t.controls.push_back({"AnimationView", &TypeOf<AnimationView>(), &MakeAnimationView});
    t.controls.push_back({"Form", &TypeOf<Form>(), &MakeForm});
    t.controls.push_back({"MountPlaceholder", &TypeOf<MountPlaceholder>(), &MakeMountPlaceholder});
    // Each of the Add calls appends, so the order of the calls is the order of the inspector rows.
    MainViewTableRows::AddBladeRows(t.inspectable);
    RecordFormTableRows::AddCollectionRows(t.inspectable);
    const TypeDescriptor& form = TypeOf<Form>();
    // Written by hand and not with Writable, so that the setter can take the value through
    // AsElement and report a value of another kind itself.
    t.inspectable.emplace_back(
        form, "Content", TypeOf<tirsane::UiElement>(),
        "The authored content; stretched to the form's bounds. Setting it mounts the new content and "
        "unmounts "
        "the old.",
        [](const DynamicValue& target) {
          return DynamicValue::Reference(target.AsReference<Form>()->Content());
        },
        [](const DynamicValue& target, const DynamicValue& value) {
          // The pointer is null for none and for a value that is not an element. None goes on as
          // an empty pointer and clears the content; the other case throws before the form
          // changes.
          auto content = value.AsElement();
          if (!value.IsNone() && !content) throw base::InvalidCastException("The value is not a UiElement.");
          target.AsReference<Form>()->SetContent(std::move(content));
        });
    AddFormRows(t.inspectable);
    AddAnimationViewRows(t.inspectable);
    AddComponentInstanceRows(t.inspectable);
    MainViewTableRows::AddMainViewRows(t.inspectable);
    // The inspector's counterpart of the placeholder's Text entry in PropertyRows; both convert
    // with TextOf, so they accept the same values.
    t.inspectable.emplace_back(
        TypeOf<MountPlaceholder>(), "Text", TypeOf<std::string>(), std::nullopt,
        [](const DynamicValue& target) { return DynamicValue(PlaceholderOf(target).Text()); },
        [](const DynamicValue& target, const DynamicValue& value) {
          PlaceholderOf(target).SetText(TableRowValues::TextOf(value));
        });
    RecordFormTableRows::AddPartiesAndTableRows(t.inspectable);
    return t;
  }();
  return tables;
}

}  // namespace

std::span<const tirsane::ControlRow> MarkupControlTable::Controls() {
  return Build().controls;
}

// Independent of Build: asking for the property rows does not create the control and inspector
// lists.
std::span<const tirsane::PropertyRow> MarkupControlTable::Properties() {
  return PropertyRows();
}

std::span<const tirsane::InspectableProperty> MarkupControlTable::Inspectable() {
  return Build().inspectable;
}

// The markup layer adds no model factories, so the catalogue passes on an empty span.
std::span<const std::pair<const TypeDescriptor*, tirsane::InspectableTypes::Factory>>
MarkupControlTable::Models() {
  return {};
}

std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>>
MarkupControlTable::EnumValues() {
  // Covers the two enumerations of the form's wipe settings. The values come from the descriptors'
  // members, so a member added to the tables above appears here without further work, while a new
  // enumeration needs its own entry.
  static const std::pair<const TypeDescriptor*, std::vector<DynamicValue>> values[] = {
      {&TypeOf<tirsane::reveal::WipeDirection>(), MembersOf(TypeOf<tirsane::reveal::WipeDirection>())},
      {&TypeOf<tirsane::reveal::WipeStyle>(), MembersOf(TypeOf<tirsane::reveal::WipeStyle>())},
  };
  return values;
}

std::span<const TypeDescriptor* const> MarkupControlTable::Classes() {
  std::size_t count = 0;
  const TypeDescriptor* const* classes = MarkupClasses(count);
  // Points at the static array in MarkupClasses, so nothing is copied and the span stays valid
  // after the call.
  return {classes, count};
}

}  // namespace markup
