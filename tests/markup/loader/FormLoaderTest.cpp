/*
 * Feeds JSON form documents through FormJson::Deserialize and FormLoader::Load and inspects the
 * FormInstance that comes back: its form, named elements, bindings and theme tokens. Load returns
 * the instance and Failure returns the text of a refusal. Building can go on after loading: line
 * grid cells are made once the grid has rows, and their bindings are then added to the instance.
 * The last test handles Form directly, without the loader.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "markup/documents/FormJson.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/Form.h"
#include "markup/loader/FormLoader.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {
namespace {

using tirsane::TypeOf;

// The loader is a temporary that is gone when the instance is used, so later work such as building
// grid cells can't depend on the loader object.
FormInstance Load(const std::string& json) {
  return FormLoader().Load(FormJson::Deserialize(json));
}

std::string Failure(const std::string& json) {
  // An exception of another type isn't caught here and fails the test, so a matching text also
  // proves the type.
  try {
    Load(json);
  } catch (const MarkupException& e) {
    return e.Message();
  }
  return "(loaded)";
}

TEST(FormLoaderTest, TheFormIsTheRootFormOrANewOneAroundTheRoot) {
  FormInstance framed = Load(R"({"root": {"type": "Form", "children": [{"type": "Label", "name": "a"}]}})");
  EXPECT_EQ(framed.Content(), framed.GetForm());
  EXPECT_EQ(framed.GetForm()->Content(), framed.Named().Find("a") ? *framed.Named().Find("a") : nullptr);

  FormInstance bare = Load(R"({"root": {"type": "StackPanel"}})");
  ASSERT_NE(dynamic_cast<tirsane::StackPanel*>(bare.Content().get()), nullptr);
  // A root that isn't a Form gets one wrapped around it: Content() stays the root element, and
  // GetForm() is its new parent.
  EXPECT_NE(bare.Content(), bare.GetForm());
  EXPECT_EQ(bare.GetForm()->Content(), bare.Content());
  EXPECT_EQ(bare.Content()->Parent(), bare.GetForm().get());
}

TEST(FormLoaderTest, RefusalsNameTheNodeAndProperty) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"root": {"type": "StackPanel", "children": [{"type": "Label", "name": "Title"},
                   {"type": "Grid", "children": [{"type": "Label", "name": "title"}]}]}})",
       "Two elements are named 'title'."},
      {R"({"root": {"type": "Form", "children": [{"type": "Label"}, {"type": "Label"}]}})",
       "Form: A Form holds one content element; a second child has nowhere to go."},
      {R"({"root": {"type": "Label", "properties": {"colour": "#FFF"}}})", "Label has no property 'colour'."},
      {R"({"root": {"type": "Label", "properties": {"color": "#FFFFF"}}})",
       "'#FFFFF' is not a color (expected #AARRGGBB hex or $token:Name)."},
      {R"({"root": {"type": "RecordHeader"}})",
       "Control type 'RecordHeader' is not registered. Register it on the ControlRegistry (RegisterAssembly "
       "for a "
       "whole assembly)."},
      {R"({"root": null})", "This form has no root element."},
  };
  // Names must be unique across the whole tree without regard to case, so 'title' inside the Grid
  // collides with 'Title' outside it. '#FFFFF' fails because five digits match no color form.
  for (const auto& c : cases) EXPECT_EQ(Failure(c.json), c.message) << c.json;

  // The prefix gives the type, the name in quotes if there is one, and the property in its
  // declared spelling, FontSize for 'fontsize'. Comparing rfind(prefix, 0) with 0 is a starts-with
  // test, which leaves the wording of the inner error open.
  std::string wrapped =
      Failure(R"({"root": {"type": "TextBlock", "name": "title", "properties": {"fontsize": "abc"}}})");
  EXPECT_EQ(wrapped.rfind("TextBlock 'title'.FontSize: ", 0), 0u) << wrapped;
  std::string unnamed = Failure(R"({"root": {"type": "Button", "properties": {"variant": "Huge"}}})");
  EXPECT_EQ(unnamed.rfind("Button.Variant: 'Huge' is not a value of ButtonVariant", 0), 0u) << unnamed;
}

TEST(FormLoaderTest, AutoSizingFollowsTheControlAndItsBounds) {
  FormInstance form = Load(R"({"root": {"type": "Grid", "children": [
      {"type": "Label", "name": "free", "properties": {"autoSize": false, "text": "x"}},
      {"type": "Label", "name": "placed", "properties": {"autoSize": false, "Bounds": "0,0,80,20"}},
      {"type": "TextArea", "name": "notes"},
      {"type": "TextArea", "name": "fixedNotes", "properties": {"bounds": "0,0,80,40"}},
      {"type": "StackPanel", "name": "outer", "children": [{"type": "StackPanel", "name": "inner"}]}]}})");
  // With no bounds, the written autoSize false is overridden; 'placed' below has bounds and keeps
  // it.
  EXPECT_TRUE(form.Find<tirsane::Label>("free")->AutoSize());
  EXPECT_TRUE(form.Find<tirsane::TextArea>("notes")->AutoSize());
  EXPECT_FALSE(form.Find<tirsane::TextArea>("fixedNotes")->AutoSize());
  auto placed = form.Find<tirsane::Label>("placed");
  EXPECT_FALSE(placed->AutoSize());
  EXPECT_EQ(placed->Bounds(), tirsane::gfx::Rect::FromLTRB(0, 0, 80, 20));
  // Neither stack has bounds: the one in the Grid doesn't size itself, the one inside another
  // stack does. The lookup of 'INNER' also shows that Find ignores case.
  EXPECT_FALSE(form.Find<tirsane::StackPanel>("outer")->AutoSize());
  EXPECT_TRUE(form.Find<tirsane::StackPanel>("INNER")->AutoSize());
}

// A line grid's child nodes are its columns: "header" and "width" belong to the column, the rest makes
// each cell's controls, whose names stay out of the form's and whose bindings join the form's.
TEST(FormLoaderTest, LineGridChildrenAreColumns) {
  // 't' and 'T' would be refused as duplicates among the form's own names; inside a column's cell
  // they are accepted.
  FormInstance form = Load(R"({"root": {"type": "StackPanel", "children": [
      {"type": "LineGrid", "name": "lines", "children": [
          {"type": "TextBox", "name": "qty",
           "properties": {"HEADER": "Quantity", "Width": 80, "text": "1"}},
          {"type": "StackPanel", "name": "done", "children": [
              {"type": "Label", "name": "t", "bind": {"Text": "note"}}, {"type": "Label", "name": "T"}]}]},
      {"type": "LineGrid", "name": "blank", "children": [
          {"type": "Label", "properties": {"header": null, "width": "wide"}}]}]}})");
  auto grid = form.Find<tirsane::LineGrid>("lines");
  ASSERT_EQ(grid->Columns().size(), 2u);
  EXPECT_EQ(grid->Columns()[0]->Header, "Quantity");
  EXPECT_EQ(grid->Columns()[0]->Width, (tirsane::GridLength{80, tirsane::GridUnitType::Pixel}));
  // No header was given, so the column's name stands in, and the width falls back to one star
  // share.
  EXPECT_EQ(grid->Columns()[1]->Header, "done");
  EXPECT_EQ(grid->Columns()[1]->Width, tirsane::GridLength::Star(1));
  auto blank = form.Find<tirsane::LineGrid>("blank");
  ASSERT_EQ(blank->Columns().size(), 1u);
  // An explicit null header gives empty text, and a width that can't be parsed falls back to one
  // star instead of refusing the document.
  EXPECT_EQ(blank->Columns()[0]->Header, "");
  EXPECT_EQ(blank->Columns()[0]->Width, tirsane::GridLength::Star(1));
  for (const char* name : {"qty", "done", "t"}) EXPECT_EQ(form.Named().Find(name), nullptr) << name;
  EXPECT_EQ(form.Named().Size(), 2u);
  for (const auto& child : grid->Children()) EXPECT_EQ(dynamic_cast<tirsane::TextBox*>(child.get()), nullptr);

  // Each line gets cells of its own; names repeat across lines and differ by case within one.
  EXPECT_TRUE(form.Bindings().empty());
  // Cells exist once there are rows: two rows give the 'qty' column two text boxes.
  grid->SetRows({tirsane::Item("a"), tirsane::Item("b")});
  grid->Rebuild();
  std::vector<tirsane::TextBox*> boxes;
  // A std::function rather than a plain lambda, because the body has to call itself by name.
  std::function<void(const tirsane::UiElement&)> collect = [&](const tirsane::UiElement& element) {
    for (const auto& child : element.Children()) {
      if (auto* box = dynamic_cast<tirsane::TextBox*>(child.get())) boxes.push_back(box);
      collect(*child);
    }
  };
  collect(*grid);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0], boxes[1]);
  EXPECT_EQ(boxes[0]->Text(), "1");
  // The bindings inside each cell join the form's.
  ASSERT_EQ(form.Bindings().size(), 2u);
  // The 't' labels of both rows have the same binding, so the first entry will do whatever order
  // the map uses. The key written as 'Text' is found as 'text'.
  EXPECT_EQ(*form.Bindings().begin()->second.Find("text"), "note");
  EXPECT_EQ(form.Named().Size(), 2u);
}

TEST(FormLoaderTest, NamedBindingsAndTokens) {
  FormInstance form = Load(R"({"root": {"type": "Grid", "name": "root",
      "properties": {"background": "$token:Surface", "rows": ["auto", "*"]},
      "children": [{"type": "TextBlock", "name": "title", "bind": {"Text": "caption"},
                    "properties": {"FONTSIZE": 20, "text": "Hello"}}]}})");
  auto title = form.Find<tirsane::TextBlock>("Title");
  EXPECT_EQ(title->FontSize(), 20);
  EXPECT_EQ(title->Text(), "Hello");
  auto grid = form.Find<tirsane::Grid>("root");
  // The token is resolved to the current theme's color at load, and its text is kept in
  // TokenProperties under the property's declared name, so 'background' in the JSON becomes
  // 'Background'.
  EXPECT_EQ(grid->Background(), tirsane::Theme::Current()->Colors.Surface);
  EXPECT_EQ(grid->Rows().size(), 2u);
  ASSERT_TRUE(form.TokenProperties().contains(grid.get()));
  EXPECT_EQ(*form.TokenProperties().at(grid.get()).Find("BACKGROUND"), "$token:Surface");
  EXPECT_EQ(form.TokenProperties().at(grid.get()).begin()->first, "Background");
  ASSERT_TRUE(form.Bindings().contains(title.get()));
  EXPECT_EQ(*form.Bindings().at(title.get()).Find("text"), "caption");
  EXPECT_FALSE(form.Bindings().contains(grid.get()));

  auto refusal = [&](const char* name, auto probe) {
    try {
      probe(name);
    } catch (const MarkupException& e) {
      return e.Message();
    }
    return std::string("(found)");
  };
  EXPECT_EQ(refusal("title", [&](const char* n) { form.Find<tirsane::Button>(n); }),
            "Element 'title' is a TextBlock, not a Button.");
  EXPECT_EQ(refusal("x", [&](const char* n) { form.Find<tirsane::Button>(n); }),
            "This form has no element named 'x'.");
  EXPECT_EQ(FormInstance::TokenColor("$token:Accent"), tirsane::Theme::Current()->Colors.Accent);
  // Token names are case-sensitive, unlike element and property names; an unknown one gives an
  // empty result here, not an exception.
  EXPECT_FALSE(FormInstance::TokenColor("$token:accent"));
}

TEST(FormTest, HoldsOneContentPlacedOverItsBounds) {
  auto form = std::make_shared<Form>();
  auto first = std::make_shared<tirsane::StackPanel>();
  form->AddMarkupChild(first);
  EXPECT_EQ(form->Content(), first);
  // AddMarkupChild refuses to replace content, and the failed call leaves the first element in
  // place; SetContent is the call that replaces.
  EXPECT_THROW(form->AddMarkupChild(std::make_shared<tirsane::StackPanel>()),
               base::InvalidOperationException);
  EXPECT_EQ(form->Content(), first);
  form->SetContent(first);
  EXPECT_EQ(form->Children().size(), 3u);  // the content, the animation island and the reveal
  auto second = std::make_shared<tirsane::Grid>();
  form->SetContent(second);
  ASSERT_EQ(form->Children().size(), 3u);
  EXPECT_EQ(form->Children()[0], second);
  EXPECT_EQ(form->MarkupChildren(), std::vector<std::shared_ptr<tirsane::UiElement>>{second});
  form->SetBounds(tirsane::gfx::Rect::FromXYWH(10, 20, 300, 200));
  form->Layout();
  EXPECT_EQ(second->Bounds(), tirsane::gfx::Rect::FromXYWH(10, 20, 300, 200));
  // Content that aligns itself keeps its requested size.
  second->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 50));
  second->SetHorizontalAlignment(tirsane::Alignment::End);
  second->SetVerticalAlignment(tirsane::Alignment::Center);
  form->Layout();
  // End puts the left edge at 10 + 300 - 100 = 210; Center puts the top at 20 + (200 - 50) / 2 =
  // 95.
  EXPECT_EQ(second->Bounds(), tirsane::gfx::Rect::FromXYWH(210, 95, 100, 50));
}

}  // namespace
}  // namespace markup
