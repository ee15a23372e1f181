/*
 * Describes the main view and its blade elements in two kinds of table entry. PropertyRow entries
 * reach the object through an AccessTarget's raw pointer, while InspectableProperty entries start
 * from a DynamicValue and resolve the element on each call. Both kinds name their classes through
 * the descriptors that TypeOf returns, so the specialisations come first. The summary's Text and
 * FontSize and the view's CollapseWidth occur in both kinds, and a change to one of them belongs
 * in both places.
 */
#include "markup/catalog/MainViewTableRows.h"

#include "base/InvalidCastException.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/catalog/TableRowValues.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/IBladeComponentFactory.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace tirsane {

// The static gives the descriptor one address for the whole run, which the property rows below
// store as their owner. The lambda answers null for an element of another class, since
// dynamic_cast on a pointer does not throw.
template <>
const TypeDescriptor& TypeOf<markup::BladeSummary>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("BladeSummary", &TypeOf<UiElement>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::BladeSummary*>(e); });
  return d;
}

// The void pointer is made from a BladeEmptyState pointer, so it may be cast back to that class
// only.
template <>
const TypeDescriptor& TypeOf<markup::BladeEmptyState>() {
  static const TypeDescriptor d =
      TypeDescriptor::Class("BladeEmptyState", &TypeOf<UiElement>(),
                            [](UiElement* e) -> void* { return dynamic_cast<markup::BladeEmptyState*>(e); });
  return d;
}

// Grid is given as the base here, whereas the two blade elements name UiElement directly.
template <>
const TypeDescriptor& TypeOf<markup::MainView>() {
  static const TypeDescriptor d = TypeDescriptor::Class(
      "MainView", &TypeOf<Grid>(), [](UiElement* e) -> void* { return dynamic_cast<markup::MainView*>(e); });
  return d;
}

// A value type without base or cast; the Contract row boxes it.
template <>
const TypeDescriptor& TypeOf<markup::MainViewContract>() {
  static const TypeDescriptor d = TypeDescriptor::Value("MainViewContract");
  return d;
}

// Has no base and no cast from UiElement; the Frame row hands the object over by reference.
template <>
const TypeDescriptor& TypeOf<markup::MainViewFrame>() {
  static const TypeDescriptor d = TypeDescriptor::Class("MainViewFrame", nullptr, nullptr);
  return d;
}

// Described in the same way as the frame; the Components row both returns and accepts it by
// reference.
template <>
const TypeDescriptor& TypeOf<markup::IBladeComponentFactory>() {
  static const TypeDescriptor d = TypeDescriptor::Class("IBladeComponentFactory", nullptr, nullptr);
  return d;
}

}  // namespace tirsane

namespace markup {

namespace {

using tirsane::AccessTarget;
using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;

// Serves as the property type of Ticked and Source and as the type of the list value itself, so
// that the two agree.
const TypeDescriptor& Values() {
  return TypeDescriptor::Collection("read-only list", TypeOf<tirsane::Item>());
}

// Used twice by the BladeFigure row, as the property's type and again when the getter wraps the
// function; one source keeps both the same.
const TypeDescriptor& FigureSignature() {
  return TypeDescriptor::Function("function(any value) -> UiElement");
}

// Collects the items into a new list at each read, so a list already handed out does not grow or
// shrink with the view. An empty vector gives an empty list, not none.
DynamicValue ValueList(const std::vector<tirsane::Item>& items) {
  std::vector<DynamicValue> values;
  values.reserve(items.size());
  for (const auto& item : items) values.push_back(tirsane::catalog_detail::ItemToDynamic(item));
  return DynamicValue::List(
      std::make_shared<tirsane::catalog_detail::SnapshotList>(std::move(values), Values()));
}

// Resolves the view anew for each access, so the rows hold no pointer to any view.
MainView& ViewOf(const DynamicValue& t) {
  return TableRowValues::Target<MainView>(t, "MainView");
}

// An empty function is how the blade rows state that a property can only be read.
tirsane::InspectableProperty::SetterFunction NoSetter() {
  return {};
}

// The cast is unchecked: it is right only if Object was made from a T pointer, as the descriptors'
// lambdas do. A row must therefore use the same class as its owner, in its ElementGetter and
// ElementSetter and in its As calls.
template <class T>
T* As(const AccessTarget& t) {
  return static_cast<T*>(t.Object);
}

}  // namespace

// Built on the first call and then shared. The reference stays valid for the rest of the run, and
// the markup property table takes a copy of the row.
const tirsane::PropertyRow& MainViewTableRows::SummaryFontSize() {
  static const tirsane::PropertyRow row{
      &TypeOf<BladeSummary>(),
      "FontSize",
      &TypeOf<float>(),
      true,
      {},
      tirsane::ElementGetter(TypeOf<BladeSummary>(), TypeOf<float>(),
                             [](const AccessTarget& t, const TypeDescriptor&) {
                               return DynamicValue(As<BladeSummary>(t)->FontSize());
                             }),
      tirsane::ElementSetter(TypeOf<BladeSummary>(), TypeOf<float>(),
                             [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                               // The value is converted before the setter is entered, so a
                               // conversion that throws leaves the font size as it was.
                               As<BladeSummary>(t)->SetFontSize(TableRowValues::FloatOf(v));
                             })};
  return row;
}

// Writing goes through SetText, so markup and the inspector's Text row change the summary by the
// same route.
const tirsane::PropertyRow& MainViewTableRows::SummaryText() {
  static const tirsane::PropertyRow row{
      &TypeOf<BladeSummary>(),
      "Text",
      &TypeOf<std::string>(),
      true,
      {},
      tirsane::ElementGetter(TypeOf<BladeSummary>(), TypeOf<std::string>(),
                             [](const AccessTarget& t, const TypeDescriptor&) {
                               return DynamicValue(As<BladeSummary>(t)->Text());
                             }),
      tirsane::ElementSetter(TypeOf<BladeSummary>(), TypeOf<std::string>(),
                             [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                               As<BladeSummary>(t)->SetText(TableRowValues::TextOf(v));
                             })};
  return row;
}

// The markup counterpart of the CollapseWidth entry in AddMainViewRows; name and value type have
// to stay the same in both.
const tirsane::PropertyRow& MainViewTableRows::CollapseWidth() {
  static const tirsane::PropertyRow row{
      &TypeOf<MainView>(),
      "CollapseWidth",
      &TypeOf<float>(),
      true,
      {},
      tirsane::ElementGetter(TypeOf<MainView>(), TypeOf<float>(),
                             [](const AccessTarget& t, const TypeDescriptor&) {
                               return DynamicValue(As<MainView>(t)->CollapseWidth());
                             }),
      tirsane::ElementSetter(TypeOf<MainView>(), TypeOf<float>(),
                             [](const AccessTarget& t, const DynamicValue& v, const TypeDescriptor&) {
                               As<MainView>(t)->SetCollapseWidth(TableRowValues::FloatOf(v));
                             })};
  return row;
}

// Appends and never clears, so a second call on the same vector would list the properties twice.
void MainViewTableRows::AddBladeRows(std::vector<tirsane::InspectableProperty>& rows) {
  const TypeDescriptor& empty = TypeOf<BladeEmptyState>();
  const TypeDescriptor& block = TypeOf<tirsane::TextBlock>();
  // The getter gives the text block itself by reference. A reader can go on to the block's own
  // properties, but cannot put another block in its place, as there is no setter. Count and Body
  // work the same way.
  rows.emplace_back(
      empty, "Title", block, std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue::Reference(TableRowValues::Target<BladeEmptyState>(t, "BladeEmptyState").Title());
      },
      NoSetter());
  rows.emplace_back(
      empty, "Count", block, std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue::Reference(TableRowValues::Target<BladeEmptyState>(t, "BladeEmptyState").Count());
      },
      NoSetter());
  rows.emplace_back(
      empty, "Body", block, std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue::Reference(TableRowValues::Target<BladeEmptyState>(t, "BladeEmptyState").Body());
      },
      NoSetter());

  const TypeDescriptor& summary = TypeOf<BladeSummary>();
  rows.emplace_back(
      summary, "Text", TypeOf<std::string>(), std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue(TableRowValues::Target<BladeSummary>(t, "BladeSummary").Text());
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        TableRowValues::Target<BladeSummary>(t, "BladeSummary").SetText(TableRowValues::TextOf(v));
      });
  rows.emplace_back(
      summary, "FontSize", TypeOf<float>(), std::nullopt,
      [](const DynamicValue& t) {
        return DynamicValue(TableRowValues::Target<BladeSummary>(t, "BladeSummary").FontSize());
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        TableRowValues::Target<BladeSummary>(t, "BladeSummary").SetFontSize(TableRowValues::FloatOf(v));
      });
  // The lines are read from the element at each access and cannot be written; text goes in through
  // the Text row.
  rows.emplace_back(
      summary, "Lines", TableRowValues::Texts(), std::nullopt,
      [](const DynamicValue& t) {
        return TableRowValues::TextList(TableRowValues::Target<BladeSummary>(t, "BladeSummary").Lines());
      },
      NoSetter());
}

void MainViewTableRows::AddMainViewRows(std::vector<tirsane::InspectableProperty>& rows) {
  const TypeDescriptor& owner = TypeOf<MainView>();
  // Leaving out the last argument gives a read-only row; only CollapseWidth, Components and
  // BladeFigure pass one. Capturing by reference holds because the lambda is used only inside this
  // method.
  auto add = [&](std::string name, const TypeDescriptor& type,
                 tirsane::InspectableProperty::GetterFunction get,
                 tirsane::InspectableProperty::SetterFunction set = {}) {
    rows.emplace_back(owner, std::move(name), type, std::nullopt, std::move(get), std::move(set));
  };
  // Boxed carries the contract as a value, while the Frame, List, Foot and Strip rows below give
  // references to the view's own objects.
  add("Contract", TypeOf<MainViewContract>(),
      [](const DynamicValue& t) { return DynamicValue::Boxed(ViewOf(t).Contract()); });
  add("Ticked", Values(), [](const DynamicValue& t) { return ValueList(ViewOf(t).Ticked()); });
  add("Frame", TypeOf<MainViewFrame>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(ViewOf(t).Frame()); });
  add("List", TypeOf<tirsane::DataGrid>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(ViewOf(t).List()); });
  add("Foot", TypeOf<tirsane::FootStrip>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(ViewOf(t).Foot()); });
  add("Strip", TypeOf<tirsane::FilterStrip>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(ViewOf(t).Strip()); });
  add(
      "CollapseWidth", TypeOf<float>(),
      [](const DynamicValue& t) { return DynamicValue(ViewOf(t).CollapseWidth()); },
      [](const DynamicValue& t, const DynamicValue& v) {
        ViewOf(t).SetCollapseWidth(TableRowValues::FloatOf(v));
      });
  add(
      "Components", TypeOf<IBladeComponentFactory>(),
      [](const DynamicValue& t) { return DynamicValue::Reference(ViewOf(t).Components()); },
      [](const DynamicValue& t, const DynamicValue& v) {
        // The pointer is null for none as well as for an object of another type, so the test needs
        // IsNone to tell them apart: none clears the factory, a wrong type throws before the view
        // is touched.
        auto factory = v.AsReference<IBladeComponentFactory>();
        if (!v.IsNone() && !factory)
          throw base::InvalidCastException("The value is not an IBladeComponentFactory.");
        ViewOf(t).SetComponents(std::move(factory));
      });
  add(
      "BladeFigure", FigureSignature(),
      [](const DynamicValue& t) {
        return DynamicValue::Function(ViewOf(t).BladeFigure(), FigureSignature());
      },
      [](const DynamicValue& t, const DynamicValue& v) {
        // The pointer is null when the value holds no such function. None is accepted and becomes
        // an empty FigureFunction, which removes the figure; anything else without a function
        // throws.
        const auto* figure = v.AsFunction<MainView::FigureFunction>();
        if (!v.IsNone() && figure == nullptr)
          throw base::InvalidCastException("The value is not a figure function.");
        // The pointer leads into v, so the view is given a copy of the function and not the
        // pointer.
        ViewOf(t).SetBladeFigure(figure ? *figure : MainView::FigureFunction());
      });
  add("NotDrawn", TableRowValues::Texts(),
      [](const DynamicValue& t) { return TableRowValues::TextList(ViewOf(t).NotDrawn()); });
  add("Problems", TableRowValues::Texts(),
      [](const DynamicValue& t) { return TableRowValues::TextList(ViewOf(t).Problems()); });
  // Declared as any because the selected item has no fixed type; it goes through the same
  // conversion as the items of Ticked and Source.
  add("Selected", TypeDescriptor::Any(),
      [](const DynamicValue& t) { return tirsane::catalog_detail::ItemToDynamic(ViewOf(t).Selected()); });
  add("Source", Values(), [](const DynamicValue& t) { return ValueList(ViewOf(t).Source()); });
  // This is text, not a number, in spite of its name; the items themselves come from the Source
  // row.
  add("SourceCount", TypeOf<std::string>(),
      [](const DynamicValue& t) { return DynamicValue(ViewOf(t).SourceCount()); });
  add("Counts", TypeOf<std::string>(),
      [](const DynamicValue& t) { return DynamicValue(ViewOf(t).Counts()); });
  add("FootLine", TypeOf<std::string>(),
      [](const DynamicValue& t) { return DynamicValue(ViewOf(t).FootLine()); });
  add("VisibleColumns", TableRowValues::Texts(),
      [](const DynamicValue& t) { return TableRowValues::TextList(ViewOf(t).VisibleColumns()); });
}

}  // namespace markup
