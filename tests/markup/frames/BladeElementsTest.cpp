/*
 * Checks three parts of drawing a blade: the factory that builds components by name, the element
 * MainViewFrame makes for a section of a given kind, and the placing of the empty-state texts. The
 * section tests cast the returned element to the expected control, so the control type is part of
 * what is checked. The empty state takes its region from a callback and places its texts when
 * Layout runs, so a text change is followed by Layout before bounds are read.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BladeComponentFactory.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {
namespace {

// Returns the base type so that the lambdas below match what a builder must return; the test casts
// back to Label to read the text.
std::shared_ptr<tirsane::UiElement> Labelled(std::string text) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  return label;
}

// Registering a name again replaces the earlier builder without an error. A blank name and a null
// builder are refused with different exception types.
TEST(BladeComponentFactoryTest, NamesAreCaseSensitiveAndTheLaterBuilderWins) {
  BladeComponentFactory factory;
  factory
      .Register("PostalCodeList",
                [](const tirsane::Item&, const MainViewSection&) { return Labelled("first"); })
      .Register("PostalCodeList",
                [](const tirsane::Item&, const MainViewSection&) { return Labelled("second"); });
  const MainViewSection section;
  auto made = std::dynamic_pointer_cast<tirsane::Label>(factory.Create("PostalCodeList", {}, section));
  EXPECT_EQ(made->Text(), "second");
  EXPECT_TRUE(factory.IsRegistered("PostalCodeList"));
  EXPECT_FALSE(factory.IsRegistered("postalcodelist"));
  try {
    factory.Create("postalcodelist", {}, section);
    // Reached only if Create returns normally; without it a missing exception would go unnoticed.
    ADD_FAILURE();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "No blade component 'postalcodelist' is registered.");
  }
  EXPECT_THROW(
      factory.Register("  ", [](const tirsane::Item&, const MainViewSection&) { return Labelled(""); }),
      base::ArgumentException);
  EXPECT_THROW(factory.Register("Map", nullptr), base::ArgumentNullException);
}

// Describes a direct child as "row:column text", for example "2:1 Rotterdam", in child order.
// Children that are not text blocks are passed over.
std::vector<std::string> Texts(const tirsane::UiElement& parent) {
  std::vector<std::string> texts;
  for (const auto& child : parent.Children())
    if (auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(child))
      texts.push_back(std::to_string(block->GridRow()) + ":" + std::to_string(block->GridColumn()) + " " +
                      block->Text());
  return texts;
}

TEST(BladeSectionBodyTest, EachKindDrawsItsMembers) {
  BladeSection rows("Legs", BladeSectionKind::Rows, true);
  rows.Columns = {"Leg", "From"};
  // One entry is shorter and one longer than the two columns. The missing cell is drawn as an
  // empty text at 1:1, and Duisburg is left out because it has no column. With the headings in row
  // 0, the two entries give three grid rows.
  rows.Rows = {{"1"}, {"2", "Rotterdam", "Duisburg"}};
  auto grid = std::dynamic_pointer_cast<tirsane::Grid>(MainViewFrame::SectionBody(rows));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Columns().size(), 2u);
  EXPECT_EQ(grid->Rows().size(), 3u);
  EXPECT_EQ(Texts(*grid),
            (std::vector<std::string>{"0:0 Leg", "0:1 From", "1:0 1", "1:1 ", "2:0 2", "2:1 Rotterdam"}));

  // Without entries a section says its empty note, or nothing.
  struct Case {
    BladeSection section;
    std::string text;
    float size;
  };
  BladeSection emptyRows("Legs", BladeSectionKind::Rows, true);
  BladeSection emptyStanzas("History", BladeSectionKind::Stanzas, true);
  BladeSection notedStanzas = emptyStanzas;
  notedStanzas.EmptyNote = "Nothing happened yet.";
  BladeSection component("Route", BladeSectionKind::Component, true);
  // Without content a component section falls back to this note, drawn at 11.5 like an empty note,
  // while a section of kind Note uses 12.
  component.Note = "RouteMap is not drawn.";
  BladeSection note("Remark", BladeSectionKind::Note, false);
  note.Note = "Customs hold possible.";
  for (const Case& c :
       {Case{emptyRows, "", 11.5f}, Case{emptyStanzas, "", 11.5f},
        Case{notedStanzas, "Nothing happened yet.", 11.5f}, Case{component, "RouteMap is not drawn.", 11.5f},
        Case{note, "Customs hold possible.", 12}}) {
    auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(MainViewFrame::SectionBody(c.section));
    ASSERT_TRUE(block) << c.section.ToString();
    EXPECT_EQ(block->Text(), c.text);
    EXPECT_EQ(block->FontSize(), c.size);
  }

  BladeSection stanzas("History", BladeSectionKind::Stanzas, true);
  stanzas.Lines = {"Booked", "Released"};
  auto stack = std::dynamic_pointer_cast<tirsane::StackPanel>(MainViewFrame::SectionBody(stanzas));
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->Children().size(), 2u);

  component.Content = Labelled("map");
  // Compares pointers: the given element is returned itself, neither wrapped nor copied, and takes
  // precedence over the note.
  EXPECT_EQ(MainViewFrame::SectionBody(component), component.Content);

  BladeSection pairs("Details", BladeSectionKind::Pairs, true);
  // The last member of a pair marks it as derived, which shows up as the row's hint; the other row
  // has no hint at all.
  pairs.Pairs = {{"Customer", "Vos Logistics", false}, {"Age", "4 days", true}};
  auto facts = std::dynamic_pointer_cast<tirsane::KeyValueGrid>(MainViewFrame::SectionBody(pairs));
  ASSERT_TRUE(facts);
  EXPECT_TRUE(facts->IsReadOnly());
  ASSERT_EQ(facts->Rows().size(), 2u);
  EXPECT_TRUE(facts->Rows()[0]->IsLocked);
  EXPECT_FALSE(facts->Rows()[0]->Hint);
  EXPECT_EQ(facts->Rows()[1]->Hint, "derived");
}

TEST(BladeEmptyStateTest, CentresTheVisibleTextsOverTheRegion) {
  // The vertical centre is 50 + 400 / 2 = 250. The texts keep 16 free on both sides, so they start
  // at 100 + 16 = 116 and are 300 − 32 = 268 wide.
  const auto region = tirsane::gfx::Rect::FromXYWH(100, 50, 300, 400);
  BladeEmptyState empty([region] { return region; });
  // The small rectangle must not matter: after Layout the bounds equal the region from the
  // callback.
  tirsane::UiElement::Place(empty, tirsane::gfx::Rect::FromXYWH(0, 0, 10, 10));
  empty.Title()->SetText("No order selected");
  empty.Layout();
  EXPECT_EQ(empty.Bounds(), region);
  // Count and body have no text yet and are hidden, so the title alone is centred.
  EXPECT_FALSE(empty.Count()->IsVisible());
  EXPECT_FALSE(empty.Body()->IsVisible());
  const auto& title = empty.Title()->Bounds();
  EXPECT_EQ(title.Left, 116);
  EXPECT_EQ(title.Width(), 268);
  EXPECT_FLOAT_EQ(title.Top + title.Height() / 2, 250);

  empty.Count()->SetText("40 orders");
  empty.Body()->SetText("Pick an order on the left to read it.");
  empty.Layout();
  const auto& count = empty.Count()->Bounds();
  const auto& body = empty.Body()->Bounds();
  // The visible texts stack as title, count and body with gaps of 4. The stack is centred as one
  // block, so its middle stays at 250 and the title moves up to make room.
  EXPECT_FLOAT_EQ(count.Top, empty.Title()->Bounds().Bottom + 4);
  EXPECT_FLOAT_EQ(body.Top, count.Bottom + 4);
  EXPECT_FLOAT_EQ((empty.Title()->Bounds().Top + body.Bottom) / 2, 250);
}

}  // namespace
}  // namespace markup
