/*
 * Checks how InspectableTypes finds properties through base classes, what it answers for classes
 * it holds nothing about, and how a second registration combines with the first. Lookups run
 * against the real catalogue, while the registration and setter tests use descriptors of their own
 * with entries built by Entry. Add changes tables shared by the whole process, so those
 * descriptors have names that no other test here uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/catalog/CatalogTargets.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/ToolkitControlTable.h"

namespace tirsane {
namespace {

using testing::CatalogClass;

// Builds a property whose getter gives 1 for any target. The setter does nothing or is left empty,
// and an empty setter is what makes the property read-only.
InspectableProperty Entry(const TypeDescriptor& owner, std::string name, bool settable) {
  InspectableProperty::SetterFunction setter;
  if (settable) setter = [](const DynamicValue&, const DynamicValue&) {};
  return InspectableProperty(
      owner, std::move(name), TypeOf<float>(), std::nullopt,
      [](const DynamicValue&) { return DynamicValue(1.0f); }, setter);
}

// Grid and UiElement may declare the same name, and the search must stop at the nearer class.
// Names are case-sensitive, so "padding" finds nothing.
TEST(InspectableTypes, FindWalksTheBasesNearestFirst) {
  const auto& grid = *CatalogClass("Grid");
  const auto* padding = InspectableTypes::Find(grid, "Padding");
  ASSERT_NE(padding, nullptr);
  EXPECT_EQ(&padding->Owner(), &grid);

  // Declared by UiElement only, and by both Grid and UiElement.
  EXPECT_EQ(&InspectableTypes::Find(grid, "GridRow")->Owner(), &TypeOf<UiElement>());
  EXPECT_EQ(&InspectableTypes::Find(grid, "ChildLayout")->Owner(), &grid);
  EXPECT_EQ(InspectableTypes::Find(grid, "padding"), nullptr);
  EXPECT_EQ(InspectableTypes::Find(grid, "NoSuchProperty"), nullptr);
}

TEST(InspectableTypes, ClassesWithoutEntriesFactoriesOrValues) {
  // Probe has no entries of its own, so DeclaredBy gives null, but Find still reaches RowSpacing
  // through its base, Grid.
  static const TypeDescriptor probe = TypeDescriptor::Class("Probe", CatalogClass("Grid"));
  EXPECT_EQ(InspectableTypes::DeclaredBy(probe), nullptr);
  ASSERT_NE(InspectableTypes::Find(probe, "RowSpacing"), nullptr);
  // Grid is a control, not a model, so Create gives none for it although the catalogue can build
  // one elsewhere.
  EXPECT_TRUE(InspectableTypes::Create(*CatalogClass("Grid")).IsNone());
  EXPECT_FALSE(InspectableTypes::IsModel(*CatalogClass("Grid")));
  EXPECT_TRUE(InspectableTypes::IsModel(*CatalogClass("MenuItem")));
  EXPECT_EQ(InspectableTypes::ValuesOf(TypeOf<float>()), nullptr);
  const auto& alignment = *ToolkitControlTable::EnumValues().front().EnumType;
  ASSERT_NE(InspectableTypes::ValuesOf(alignment), nullptr);
  EXPECT_EQ(InspectableTypes::ValuesOf(alignment)->size(), 4u);
}

TEST(InspectableTypes, ALaterTableReplacesFactoriesAndAppendsProperties) {
  // Static because the registered entries refer to this descriptor and may outlast the test.
  static const TypeDescriptor model = TypeDescriptor::Class("LaterModel", nullptr);
  using Factories = std::vector<std::pair<const TypeDescriptor*, InspectableTypes::Factory>>;
  const std::vector<InspectableProperty> first = {Entry(model, "A", true)};
  const std::vector<InspectableProperty> second = {Entry(model, "B", false), Entry(model, "A", true)};
  InspectableTypes::Add(first, Factories{{&model, [] { return DynamicValue(std::int32_t{1}); }}}, {});
  InspectableTypes::Add(second, Factories{{&model, [] { return DynamicValue(std::int32_t{2}); }}}, {});

  // The later factory wins, so Create gives 2 and not 1.
  EXPECT_EQ(InspectableTypes::Create(model), DynamicValue(std::int32_t{2}));
  const auto* declared = InspectableTypes::DeclaredBy(model);
  ASSERT_NE(declared, nullptr);
  // Properties add up instead: A, then B and a second A, in the order of the calls. Find returns
  // the first A, at index 0, so the repeated entry does not hide it.
  ASSERT_EQ(declared->size(), 3u);
  EXPECT_EQ((*declared)[1].Name(), "B");
  EXPECT_EQ(InspectableTypes::Find(model, "A"), &(*declared)[0]);
}

TEST(InspectableTypes, SetValueWithoutSetterNamesTheProperty) {
  static const TypeDescriptor owner = TypeDescriptor::Class("Gauge", nullptr);
  const auto entry = Entry(owner, "Reading", false);
  EXPECT_EQ(entry.ToString(), "Gauge.Reading");
  try {
    // The target is none, so the missing setter must be reported without a usable target.
    entry.SetValue(DynamicValue(), DynamicValue(2.0f));
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Gauge.Reading has no public setter.");
  }
}

}  // namespace
}  // namespace tirsane
