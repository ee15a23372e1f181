/*
 * Tests the control table against the controls it describes, first with fixed lists of row names
 * for AnimationView and Form, then with loops over every row. The loops take whatever the table
 * holds, so a new row or control is tested without a change here. Controls come from their
 * factories, are wrapped as references and are read and written through the rows' accessors. The
 * last test does the writing from a second thread, on controls a scene has already drawn.
 */
#include "markup/catalog/MarkupCatalog.h"
#include "markup/catalog/MarkupControlTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/InvalidCastException.h"
#include "markup/animation/AnimationView.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "markup/loader/MarkupPropertyTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/reveal/WipeDirection.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace markup {
namespace {

using tirsane::TypeOf;

// Owners are matched by descriptor address, and names keep the order of the table.
std::vector<std::string> RowNames(const tirsane::TypeDescriptor& owner) {
  std::vector<std::string> names;
  for (const auto& row : MarkupControlTable::Properties())
    if (row.Owner == &owner) names.emplace_back(row.Name);
  return names;
}

TEST(MarkupControlTableTest, RegistryMakesANewAnimationViewAndFormForTheirNames) {
  const auto& registry = ControlRegistry::Default();
  // The lookup ignores case, and each call makes a separate object.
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
  // Searches by row name alone, so it relies on the first row called Speed belonging to
  // AnimationView; the setter is handed a view directly.
  const auto speed = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name == "Speed"; });
  ASSERT_NE(speed, rows.end());
  // A value of the wrong type is refused before anything is stored, so the speed is still 1.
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
  // A plain integer 9 is refused as a style instead of being stored.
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
  // This order is the table's own, unlike the property rows above, which are sorted by name.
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
    // The form lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // values read are dropped: the point is that every getter runs on a form without throwing.
    row.Getter()(tirsane::DynamicValue::Reference(std::shared_ptr<Form>(&form, [](Form*) {})));
  }
  EXPECT_EQ(formRows, 10u);
}

// True only if f throws Exception or a type derived from it. Any other exception is swallowed and
// gives false, as does a normal return, so one bad row fails its own expectation and the loop goes
// on to the next.
template <class Exception, class F>
bool Throws(F&& f) {
  try {
    f();
  } catch (const Exception&) {
    return true;
  } catch (...) {
    return false;
  }
  return false;
}

// Every row checks its target before its body runs; a property row has its inspectable twin; a control
// made by its factory reads through every one of its rows.
TEST(MarkupControlTableTest, EveryRowKeepsTheAccessorContract) {
  const auto inspectable = MarkupControlTable::Inspectable();
  const auto classes = MarkupControlTable::Classes();
  // A text block serves as the wrong target for every row, so no row in the table may belong to it
  // or to a base class of it.
  const auto unrelated = tirsane::DynamicValue::Reference(std::make_shared<tirsane::TextBlock>());
  for (const auto& row : inspectable) {
    SCOPED_TRACE(row.ToString());
    EXPECT_NE(std::find(classes.begin(), classes.end(), &row.Owner()), classes.end());
    EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.GetValue(unrelated); }));
    // An empty target and a target of the wrong type are told apart by their exceptions.
    EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.GetValue(tirsane::DynamicValue()); }));
    if (row.HasSetter()) {
      EXPECT_TRUE(
          Throws<base::InvalidCastException>([&] { row.SetValue(unrelated, tirsane::DynamicValue()); }));
    }
  }

  const auto properties = MarkupControlTable::Properties();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    const auto& row = properties[i];
    const std::string where = row.Owner->Name() + "." + std::string(row.Name);
    SCOPED_TRACE(where);
    if (i > 0) {
      const auto& before = properties[i - 1];
      // Strictly less, on owner name and then row name, proves both the sorting and that no owner
      // has the same property twice. For example, AnimationView.AutoPlay comes before
      // AnimationView.Loop, which comes before Form.RevealOnLoad.
      EXPECT_LT(std::make_pair(before.Owner->NameView(), before.Name),
                std::make_pair(row.Owner->NameView(), row.Name));
    }
    EXPECT_TRUE(row.Settable && row.Setter);
    auto twin = std::find_if(inspectable.begin(), inspectable.end(),
                             [&](const auto& p) { return &p.Owner() == row.Owner && p.Name() == row.Name; });
    ASSERT_NE(twin, inspectable.end());
    EXPECT_EQ(&twin->PropertyType(), row.PropertyType);
    EXPECT_EQ(twin->Description(), row.Description);
    EXPECT_TRUE(twin->HasSetter());
    // Property rows take a bare element pointer where inspectable rows take a wrapped value, so
    // the null and wrong-type checks are repeated for them.
    EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.Getter(nullptr); }));
    EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.Getter(unrelated.AsElement().get()); }));
  }

  for (const auto& control : MarkupControlTable::Controls()) {
    SCOPED_TRACE(std::string(control.Name));
    auto element = control.Factory();
    ASSERT_NE(control.Type->CastElement(element.get()), nullptr);
    const auto target = tirsane::DynamicValue::Reference(element);
    std::size_t rows = 0;
    for (const auto& row : inspectable) {
      if (&row.Owner() != control.Type) continue;
      ++rows;
      const auto value = row.GetValue(target);
      // Writes back the value just read and expects to read an equal one. Rows of function type
      // are only read.
      if (row.HasSetter() && row.PropertyType().Kind() != tirsane::TypeKind::Function) {
        row.SetValue(target, value);
        EXPECT_EQ(row.GetValue(target), value) << row.ToString();
      }
    }
    // Without this, a control with no rows of its own would pass having tested nothing.
    EXPECT_GT(rows, 0u);
  }
}

// Each control markup adds, drawn once by a scene, then set through each of its own settable rows from a
// second thread: every change is named by the guard, as the toolkit's are.
TEST(MarkupControlTableTest, EveryChangeOfADrawnControlFromAnotherThreadIsReported) {
  // Declared first, so the guard is destroyed after the scene and the controls it watches.
  tirsane::ElementThreadGuardTestApi guard;
  tirsane::UiScene scene;
  scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
  auto root = std::make_shared<tirsane::Panel>();
  scene.SetRoot(root);
  auto surface = tirsane::gfx::Surface::Create(200, 120);
  std::vector<std::string> silent;
  std::size_t changes = 0;
  for (const auto& control : MarkupControlTable::Controls()) {
    auto element = control.Factory();
    root->AddChild(element);
    // The control must be in the scene and drawn once before the writes, as the test is about
    // controls already in use.
    scene.Render(surface->Canvas(), 0.016f);
    const auto target = tirsane::DynamicValue::Reference(element);
    for (const auto& row : MarkupControlTable::Inspectable()) {
      if (&row.Owner() != control.Type || !row.HasSetter()) continue;
      // Read on this thread and written back unchanged from the other, so even a write that alters
      // nothing has to be reported.
      const auto value = row.GetValue(target);
      const std::size_t before = guard.Sentences().size();
      ++changes;
      // Joined at once, so the write is finished before the sentences are counted, and the
      // captured references are still valid.
      std::thread([&] { row.SetValue(target, value); }).join();
      // Rows that raised no report are collected, so a failure lists all of them together.
      if (guard.Sentences().size() == before) silent.push_back(row.ToString());
    }
  }
  EXPECT_GT(changes, 0u);
  EXPECT_EQ(silent, std::vector<std::string>{});
}

}  // namespace
}  // namespace markup
