/*
 * Tests how names in markup lead to controls and their properties, ignoring case. MarkupProperties
 * finds one property of a type, MarkupPropertyTable lists them all, and ControlRegistry creates
 * controls from registered rows or factories. ControlRegistry::Default is shared by the tests, so
 * those that register something work on a registry of their own. Failures are checked by exception
 * type together with the message or parameter name.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <string>

#include "base/Exceptions.h"
#include "base/InvalidCastException.h"
#include "markup/catalog/MarkupCatalog.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/components/ComponentInstance.h"
#include "markup/documents/MarkupException.h"
#include "markup/frames/MountPlaceholder.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "markup/loader/MarkupProperties.h"
#include "markup/loader/MarkupPropertyTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyRow.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {
namespace {

using tirsane::TypeOf;

TEST(MarkupPropertyTableTest, DescribeFindsByNameIgnoringCase) {
  const MarkupProperty* fontSize = MarkupProperties::Describe(&TypeOf<tirsane::TextBlock>(), "fontsize");
  ASSERT_NE(fontSize, nullptr);
  EXPECT_EQ(fontSize->Name(), "FontSize");
  // The markup spelling starts with a small letter, while Name keeps the declared one.
  EXPECT_EQ(fontSize->MarkupName(), "fontSize");
  EXPECT_EQ(fontSize->ToString(), "TextBlock.FontSize");
  EXPECT_NE(MarkupProperties::Describe(&TypeOf<tirsane::TextBlock>(), "GRIDROW"), nullptr);  // inherited
  // An empty name is an error, not a failed lookup. FAIL leaves the test if nothing is thrown.
  try {
    MarkupProperties::Describe(&TypeOf<tirsane::TextBlock>(), "");
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "name");
  }
  try {
    MarkupProperties::Describe(nullptr, "Text");
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "type");
  }
}

TEST(MarkupPropertyTableTest, ListsMergeSortAndCache) {
  // LookupBox redeclares its ComboBox base's SelectedIndex: only its own is listed.
  const auto& lookup = MarkupPropertyTable::All(TypeOf<tirsane::LookupBox>());
  // Counts the entries of that name, since a merge that kept both declarations would list it
  // twice.
  int selected = 0;
  for (const auto& property : lookup)
    if (property.Name() == "SelectedIndex") {
      ++selected;
      // Types are compared by address, as each is described by one object.
      EXPECT_EQ(&property.OwnerType(), &TypeOf<tirsane::LookupBox>());
    }
  EXPECT_EQ(selected, 1);
  const auto& stack = MarkupPropertyTable::All(TypeOf<tirsane::StackPanel>());
  ASSERT_FALSE(stack.empty());
  // Strictly less, so this proves the sorting and the absence of repeated names together.
  for (std::size_t i = 1; i < stack.size(); ++i) EXPECT_LT(stack[i - 1].Name(), stack[i].Name());
  const MarkupProperty* padding = MarkupProperties::Describe(&TypeOf<tirsane::StackPanel>(), "padding");
  ASSERT_NE(padding, nullptr);
  EXPECT_EQ(&padding->OwnerType(), &TypeOf<tirsane::StackPanel>());
  // "Bold" before "Color" on a label.
  const auto& label = MarkupPropertyTable::All(TypeOf<tirsane::Label>());
  auto at = [&](const char* name) {
    for (std::size_t i = 0; i < label.size(); ++i)
      if (label[i].Name() == name) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(at("Bold"), at("Color"));
  // A form's own rows (its reveal) make it known; asked twice, the same list.
  EXPECT_TRUE(MarkupPropertyTable::Knows(TypeOf<Form>()));
  EXPECT_TRUE(MarkupPropertyTable::Knows(TypeOf<tirsane::Label>()));
  // Comparing addresses, not contents, shows that the list is kept and not built again.
  EXPECT_EQ(&MarkupPropertyTable::All(TypeOf<Form>()), &MarkupPropertyTable::All(TypeOf<Form>()));
  EXPECT_NE(MarkupProperties::Describe(&TypeOf<Form>(), "background"), nullptr);
  // A type without rows gets an empty list, and that answer is kept as well.
  const auto& none = MarkupPropertyTable::All(TypeOf<std::string>());
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(&none, &MarkupPropertyTable::All(TypeOf<std::string>()));
}

TEST(MarkupPropertyTableTest, WritingWithoutASetterNamesOwnerAndProperty) {
  // Takes a read-only ComboBox row from the toolkit's table instead of naming one, so the test
  // does not depend on a particular property.
  const tirsane::PropertyRow* readOnly = nullptr;
  for (const auto& row : tirsane::ToolkitControlTable::Properties())
    if (!row.Settable && row.Owner == &TypeOf<tirsane::ComboBox>()) readOnly = &row;
  ASSERT_NE(readOnly, nullptr);
  MarkupProperty property = MarkupProperty::FromRow(*readOnly);
  tirsane::ComboBox box;
  try {
    property.SetValue(&box, tirsane::DynamicValue(1));
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "ComboBox." + std::string(readOnly->Name) + " has no public setter.");
  }
  EXPECT_THROW(property.GetValue(nullptr), base::ArgumentNullException);
}

TEST(ControlRegistryTest, CreatesAFreshControlForEveryName) {
  auto& registry = *ControlRegistry::Default();
  auto a = registry.CreateInstance("label");
  auto b = registry.CreateInstance("LABEL");
  auto c = registry.CreateInstance("Label");
  ASSERT_NE(dynamic_cast<tirsane::Label*>(a.get()), nullptr);
  // All three are still held here, so different addresses mean different controls.
  EXPECT_TRUE(a != b && b != c && a != c);
  EXPECT_NE(dynamic_cast<Form*>(registry.CreateInstance("form").get()), nullptr);
  EXPECT_TRUE(registry.IsRegistered("STACKPANEL"));
  EXPECT_FALSE(registry.IsRegistered("RecordHeader"));
  try {
    registry.CreateInstance("RecordHeader");
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_EQ(
        e.Message(),
        "Control type 'RecordHeader' is not registered. Register it on the ControlRegistry (RegisterAssembly "
        "for a whole assembly).");
  }
}

TEST(ControlRegistryTest, MountPlaceholdersAreCreatedEmptyAndTheirTextIsAProperty) {
  auto& registry = *ControlRegistry::Default();
  auto first = std::dynamic_pointer_cast<MountPlaceholder>(registry.CreateInstance("MountPlaceholder"));
  auto second = std::dynamic_pointer_cast<MountPlaceholder>(registry.CreateInstance("mountplaceholder"));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Text(), "");
  // The registry can tell the registered type from an instance.
  EXPECT_EQ(&ControlRegistry::Default()->ClassOf(*first), &TypeOf<MountPlaceholder>());

  EXPECT_TRUE(MarkupPropertyTable::Knows(TypeOf<MountPlaceholder>()));
  const MarkupProperty* text = MarkupProperties::Describe(&TypeOf<MountPlaceholder>(), "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(&text->OwnerType(), &TypeOf<MountPlaceholder>());
  text->SetValue(first.get(), tirsane::DynamicValue("orders.grid \u2014 not a published mount"));
  EXPECT_EQ(first->Text(), "orders.grid \u2014 not a published mount");
  // Written through the property, the text must show both on the control and when read back
  // through the property.
  EXPECT_EQ(*text->GetValue(first.get()).TryGet<std::string>(), first->Text());
  EXPECT_THROW(text->SetValue(first.get(), tirsane::DynamicValue(3)), base::InvalidCastException);
  // A number is not turned into text, and the refused write leaves the old text in place.
  EXPECT_EQ(first->Text(), "orders.grid \u2014 not a published mount");
}

TEST(ControlRegistryTest, FactoriesShadowRowsAndBadRowsStopTheTable) {
  auto registry = MarkupCatalog::CreateDefault();
  EXPECT_NE(registry.get(), ControlRegistry::Default().get());
  // The factory returns this one object, so getting it back proves that the factory was asked
  // before the table's own "Label" row.
  auto made = std::make_shared<tirsane::TextBlock>();
  registry->RegisterFactory("label", [made] { return made; });
  EXPECT_EQ(registry->CreateInstance("Label"), made);
  // The shared registry still makes a plain label, so the factory stayed in its own registry.
  EXPECT_NE(dynamic_cast<tirsane::Label*>(ControlRegistry::Default()->CreateInstance("Label").get()),
            nullptr);

  ControlRegistry own;
  // The first row is valid and the second names a type that is not an element.
  const tirsane::ControlRow rows[] = {
      {"Stack", &TypeOf<tirsane::StackPanel>(), [] { return std::shared_ptr<tirsane::UiElement>(); }},
      {"Text", &TypeOf<std::string>(), nullptr},
  };
  try {
    own.RegisterTable(rows);
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "rows");
    // The text compared is 25 characters long; whatever follows it in the message is left open.
    EXPECT_EQ(e.Message().substr(0, 25), "string is not a UiElement");
  }
  // Rows are taken in order, so "Stack" stays registered although the row after it stopped the
  // table.
  EXPECT_TRUE(own.IsRegistered("stack"));
}

TEST(ControlRegistryTest, InspectorDataIsHandedOverOnce) {
  // Called twice on purpose: if the rows were handed over again, the declared count would exceed
  // the table's own count below.
  MarkupCatalog::CreateDefault();
  MarkupCatalog::CreateDefault();
  for (const auto* type : {&TypeOf<Form>(), &TypeOf<ComponentInstance>(), &TypeOf<MountPlaceholder>()}) {
    const auto* declared = tirsane::InspectableTypes::DeclaredBy(*type);
    ASSERT_NE(declared, nullptr);
    auto rows = MarkupControlTable::Inspectable();
    // The expected number is counted from the table by owner, so adding rows there needs no change
    // here.
    EXPECT_EQ(declared->size(),
              static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(),
                                                     [&](const auto& row) { return &row.Owner() == type; })));
  }
}

}  // namespace
}  // namespace markup
