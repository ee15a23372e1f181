#include "markup/catalog/MarkupCatalog.h"
#include "markup/catalog/MarkupControlTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/InvalidCastException.h"
#include "markup/animation/AnimationView.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "markup/loader/MarkupPropertyTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/reveal/WipeDirection.h"

namespace markup {
namespace {

using tirsane::TypeOf;

std::vector<std::string> RowNames(const tirsane::TypeDescriptor& owner) {
  std::vector<std::string> names;
  for (const auto& row : MarkupControlTable::Properties())
    if (row.Owner == &owner) names.emplace_back(row.Name);
  return names;
}

TEST(MarkupControlTableTest, RegistryMakesANewAnimationViewAndFormForTheirNames) {
  const auto& registry = ControlRegistry::Default();
  auto first = registry->CreateInstance("animationview");
  auto second = registry->CreateInstance("AnimationView");
  ASSERT_NE(dynamic_cast<AnimationView*>(first.get()), nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(dynamic_cast<Form*>(registry->CreateInstance("Form").get()), nullptr);
}

TEST(MarkupControlTableTest, PropertyRowsOfTheViewAndTheForm) {
  EXPECT_EQ(RowNames(TypeOf<AnimationView>()),
            (std::vector<std::string>{"AutoPlay", "Loop", "Source", "Speed"}));
  EXPECT_EQ(RowNames(TypeOf<Form>()),
            (std::vector<std::string>{"ContentWipeDirection", "ContentWipeStyle", "RevealOnLoad"}));
  EXPECT_TRUE(MarkupPropertyTable::Knows(TypeOf<AnimationView>()));

  AnimationView view;
  const auto rows = MarkupControlTable::Properties();
  const auto speed = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name == "Speed"; });
  ASSERT_NE(speed, rows.end());
  EXPECT_THROW(speed->Setter(&view, tirsane::DynamicValue(std::string("fast"))), base::InvalidCastException);
  EXPECT_EQ(view.Speed(), 1);
  speed->Setter(&view, tirsane::DynamicValue(2.0f));
  EXPECT_EQ(view.Speed(), 2);

  const auto source =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name == "Source"; });
  source->Setter(&view, tirsane::DynamicValue(std::string("missing.animation.json")));
  EXPECT_EQ(view.Source(), "missing.animation.json");

  Form form(0);
  const auto style =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name == "ContentWipeStyle"; });
  style->Setter(&form, tirsane::DynamicValue::Of(tirsane::reveal::WipeStyle::Pixelate));
  EXPECT_EQ(form.ContentWipeStyle(), tirsane::reveal::WipeStyle::Pixelate);
  EXPECT_THROW(style->Setter(&form, tirsane::DynamicValue(std::int32_t{9})), base::InvalidCastException);
}

TEST(MarkupControlTableTest, InspectorRowsAndEnumerationValues) {
  MarkupCatalog::CreateDefault();
  std::vector<std::string> names, readOnly;
  for (const auto& row : MarkupControlTable::Inspectable()) {
    if (&row.Owner() != &TypeOf<AnimationView>()) continue;
    names.emplace_back(row.Name());
    if (!row.HasSetter()) readOnly.emplace_back(row.Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Source", "AutoPlay", "Loop", "Speed", "Time", "IsPlaying",
                                             "Registry", "Document"}));
  EXPECT_EQ(readOnly, (std::vector<std::string>{"Time", "IsPlaying"}));

  const auto values = MarkupControlTable::EnumValues();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].first, &TypeOf<tirsane::reveal::WipeDirection>());
  ASSERT_EQ(values[0].second.size(), 9u);
  EXPECT_EQ(values[0].second[8], tirsane::DynamicValue::Of(tirsane::reveal::WipeDirection::Random));
  EXPECT_EQ(values[1].second.size(), 6u);

  Form form(3);
  std::size_t formRows = 0;
  for (const auto& row : MarkupControlTable::Inspectable()) {
    if (&row.Owner() != &TypeOf<Form>()) continue;
    ++formRows;
    row.Getter()(tirsane::DynamicValue::Reference(std::shared_ptr<Form>(&form, [](Form*) {})));
  }
  EXPECT_EQ(formRows, 10u);
}

}  // namespace
}  // namespace markup
