/*
 * Tests components built from library documents and fed through named inputs. An input binds to a
 * property of a control inside the component, and the tests write it as text, as a value or as
 * JSON, then look at the bound control. The two Try calls report failure in their result, while
 * SetInput throws a MarkupException. Successful writes are counted by Writes(), which the tests
 * use to show that failed writes and defaults do not count. The rest covers loading from a form,
 * the inspector's rows and theme changes.
 */
#include "markup/catalog/MarkupCatalog.h"
#include "markup/components/ComponentInstance.h"

#include <gtest/gtest.h>

#include "base/JsonReader.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/components/ComponentLibraryTestApi.h"
#include "markup/documents/FormJson.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/FormLoader.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Label.h"
#include "tirsane/shell/Breadcrumb.h"
#include "tirsane/theme/Theme.h"

namespace markup {
namespace {

using Documents = std::vector<std::pair<std::string, std::string>>;

using tirsane::DynamicValue;

// Gives null when the registry makes something other than a component instance, so a wrong type
// shows up at the caller.
std::shared_ptr<ComponentInstance> Make(std::string_view name) {
  return std::dynamic_pointer_cast<ComponentInstance>(ControlRegistry::Platform()->CreateInstance(name));
}

TEST(ComponentInstanceTest, RecordHeaderAppendsImplicitInputsAndAppliesDefaults) {
  auto header = Make("RecordHeader");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->ComponentName(), "RecordHeader");
  std::vector<std::string> inputs;
  // Each input becomes one line of name, binding and type, with a star on the implicit ones. The
  // four declared inputs come first and the three implicit ones follow them.
  for (const auto& input : header->Inputs())
    inputs.push_back(input.Name + (input.Implicit ? "*" : "") + " " + input.BindsTo + " " +
                     input.Type.value_or(""));
  EXPECT_EQ(inputs, (std::vector<std::string>{
                        "title titleLabel.Text string", "subtitle subtitleLabel.Text string",
                        "dirty dirtyLabel.Text string", "state stateBadge.Text string",
                        "crumbs* crumbs.Items Breadcrumb", "commandBar* commandBar.PrimaryItems CommandBar",
                        "statusBadge* statusBadge.Current Status"}));
  EXPECT_EQ(header->Inputs()[6].Description,
            "implicit \u2014 a StatusBadge is a placeholder: the host passes a Status into it");
  // The default has reached the label, yet the write count is still 0.
  EXPECT_EQ(header->Component().Find<tirsane::Label>("dirtyLabel")->Text(), "no changes");
  EXPECT_EQ(header->Writes(), 0);
  EXPECT_EQ(header->EventNames(), (std::vector<std::string>{"backRequested", "crumbClicked", "commandInvoked",
                                                            "statusChangeRequested"}));
  EXPECT_EQ(header->Children().size(), 1u);
  EXPECT_EQ(header->Children()[0], header->Content());
}

TEST(ComponentInstanceTest, TextInputsConvertByThePropertyType) {
  auto view = Make("viewheader");
  auto primary = view->Component().Find<tirsane::Button>("primaryButton");
  // The button is hidden while its text is empty: writing "New" shows it, and writing an empty
  // text hides it again.
  EXPECT_FALSE(primary->IsVisible());
  auto written = view->TrySetInputFromText("primaryAction", "New");
  EXPECT_TRUE(written.Written) << written.Error;
  EXPECT_TRUE(primary->IsVisible());
  EXPECT_EQ(view->Writes(), 1);
  EXPECT_TRUE(view->TrySetInputFromText("PRIMARYACTION", "").Written);
  EXPECT_FALSE(primary->IsVisible());

  auto footer = Make("RecordFooter");
  auto save = footer->Component().Find<tirsane::Button>("saveButton");
  EXPECT_TRUE(footer->TrySetInputFromText("canSave", "false").Written);
  EXPECT_FALSE(save->IsEnabled());
  struct Case {
    const char* name;
    const char* text;
    bool written;
    const char* error;
  };
  // Booleans may have spaces around them and any case, but "yes" is not one. The failures come
  // after the successful write of true, so the button must still be enabled afterwards.
  for (const Case& c : {Case{"canSave", " TRUE ", true, ""},
                        Case{"canSave", "yes", false, "String 'yes' was not recognized as a valid Boolean."},
                        Case{"x", "1", false, "input 'x' does not resolve"}}) {
    auto result = footer->TrySetInputFromText(c.name, c.text);
    EXPECT_EQ(result.Written, c.written) << c.text;
    EXPECT_EQ(result.Error, c.error);
  }
  EXPECT_TRUE(save->IsEnabled());
  // Counts "false" and " TRUE "; the two refused texts add nothing.
  EXPECT_EQ(footer->Writes(), 2);

  auto pane = Make("PropertyPane");
  auto sections = pane->TrySetInputFromText("sections", "a");
  EXPECT_FALSE(sections.Written);
  // The middle of the sentence names the input's type, so only its two ends are compared.
  EXPECT_TRUE(sections.Error.starts_with("inputs of type ")) << sections.Error;
  EXPECT_TRUE(sections.Error.ends_with(" need JSON, not text")) << sections.Error;
  auto level = pane->TrySetInputFromText("noticeLevel", "error");
  EXPECT_TRUE(level.Written) << level.Error;
  // Only noticeLevel counts, since the text for sections was refused.
  EXPECT_EQ(pane->Writes(), 1);
}

TEST(ComponentInstanceTest, ValuesSetOrRefillTheListAProperty) {
  auto header = Make("RecordHeader");
  auto bar = header->Component().Find<tirsane::CommandBar>("commandBar");
  // An item already in the bar shows that writing a list replaces the contents: if the items were
  // appended, "stale" would still be among the keys.
  bar->PrimaryItems().push_back(std::make_shared<tirsane::CommandBarItem>("stale", "Stale"));
  const auto& listType =
      tirsane::TypeDescriptor::Collection("list", tirsane::TypeOf<tirsane::CommandBarItem>());
  auto commands = DynamicValue::List(std::make_shared<tirsane::catalog_detail::SnapshotList>(
      std::vector<DynamicValue>{
          DynamicValue::Reference(std::make_shared<tirsane::CommandBarItem>("edit", "Edit")),
          DynamicValue::Reference(std::make_shared<tirsane::CommandBarItem>("delete", "Delete"))},
      listType));
  auto filled = header->TrySetInputValue("commandBar", commands);
  EXPECT_TRUE(filled.Written) << filled.Error;
  std::vector<std::string> keys;
  for (const auto& item : bar->PrimaryItems()) keys.push_back(item->Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"edit", "delete"}));
  // A single value is not wrapped into a list of one; it is refused, and the bar keeps its two
  // items.
  auto single = header->TrySetInputValue("commandBar", DynamicValue("Edit"));
  EXPECT_FALSE(single.Written);
  EXPECT_EQ(single.Error, "input 'commandBar' is a list; " +
                              std::string(tirsane::TypeOf<std::string>().Name()) + " is not");
  EXPECT_TRUE(header->TrySetInputValue("title", DynamicValue("ORD-1")).Written);
  // A number is not turned into text for a string property, so the count stays at 2: the list and
  // the title.
  auto wrong = header->TrySetInputValue("title", DynamicValue(3));
  EXPECT_FALSE(wrong.Written);
  EXPECT_EQ(header->Writes(), 2);
}

TEST(ComponentInstanceTest, SetInputFailsWithTheContractsSentences) {
  auto header = Make("RecordHeader");
  header->SetInput("TITLE", base::JsonReader::Parse(R"("ORD-7")"));
  EXPECT_EQ(header->Component().Find<tirsane::Label>("titleLabel")->Text(), "ORD-7");
  // A JSON array of strings fills the list property in the same order.
  header->SetInput("crumbs", base::JsonReader::Parse(R"(["Orders", "ORD-7"])"));
  EXPECT_EQ(header->Component().Find<tirsane::Breadcrumb>("crumbs")->Items(),
            (std::vector<std::string>{"Orders", "ORD-7"}));
  EXPECT_EQ(header->Writes(), 2);
  try {
    header->SetInput("x", base::JsonReader::Parse("1"));
    // FAIL() returns from the test without throwing, so the handler below sees only what SetInput
    // throws.
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_EQ(e.Message(), "RecordHeader has no input 'x'.");
  }

  // The file name loose-header becomes the control name LooseHeader. Its label has no name, so
  // titleLabel.Text leads nowhere, and the second binding has one part too many. Neither stops the
  // component from being created; the unresolved default is skipped, and the error appears only
  // when the input is set.
  ComponentLibraryTestApi library(
      Documents{{"loose-header", R"({"root": {"type": "Grid", "children": [{"type": "Label"}]},
      "inputs": [{"name": "title", "bindsTo": "titleLabel.Text", "default": "never applied"},
                 {"name": "dotted", "bindsTo": "root.Text.More"}]})"}});
  // A registry of its own, filled while the test library is in place, keeps the made-up component
  // out of the shared platform registry.
  auto registry = MarkupCatalog::CreateDefault();
  MarkupCatalog::RegisterPlatformComponents(registry);
  auto loose = std::dynamic_pointer_cast<ComponentInstance>(registry->CreateInstance("LooseHeader"));
  ASSERT_TRUE(loose);
  try {
    loose->SetInput("title", base::JsonReader::Parse(R"("x")"));
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_EQ(e.Message(), "LooseHeader.title binds to 'titleLabel.Text', which does not resolve.");
  }
  EXPECT_FALSE(loose->ResolveInput(loose->Inputs()[1]));
}

TEST(ComponentInstanceTest, FormNodePropertiesReachInputsAndTheInstanceItself) {
  FormDocument document = FormJson::Deserialize(R"({"root": {"type": "StackPanel", "children": [
      {"type": "RecordHeader", "name": "header", "properties": {"title": "ORD-9", "autoSize": true}}]}})");
  FormInstance form = FormLoader(ControlRegistry::Platform()).Load(document);
  auto header = form.Find<ComponentInstance>("header");
  EXPECT_TRUE(header->AutoSize());
  // Only title is an input and counted as a write; autoSize is a property of the instance itself
  // and is set on it directly.
  EXPECT_EQ(header->Writes(), 1);
  EXPECT_EQ(header->Component().Find<tirsane::Label>("titleLabel")->Text(), "ORD-9");
}

// What the inspector and markup see of an instance: its rows in order, read and written through the
// tables.
TEST(ComponentInstanceTest, InspectorRowsReadTheInstance) {
  ControlRegistry::Platform();
  auto header = Make("RecordHeader");
  header->TrySetInputFromText("title", "ORD-3");
  const auto* rows = tirsane::InspectableTypes::DeclaredBy(tirsane::TypeOf<ComponentInstance>());
  ASSERT_NE(rows, nullptr);
  std::vector<std::string> names;
  // An equals sign marks a row with a setter, and AutoSize is the only one.
  for (const auto& row : *rows) names.push_back(std::string(row.Name()) + (row.HasSetter() ? "=" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Writes", "ComponentName", "Content", "Inputs", "Outputs",
                                             "Events", "Component", "EventNames", "AutoSize="}));
  const DynamicValue target = DynamicValue::Reference(header);
  // The one write is the title set above, and the 7 inputs further down are the four declared and
  // three implicit ones.
  EXPECT_EQ((*rows)[0].GetValue(target), DynamicValue(1));
  EXPECT_EQ((*rows)[1].GetValue(target), DynamicValue("RecordHeader"));
  EXPECT_EQ((*(*rows)[3].GetValue(target).AsList())->Count(), 7u);
  // The accessor is found although the name is in lower case.
  auto autoSize = PropertyAccessor::Find(tirsane::TypeOf<ComponentInstance>(), "autosize");
  ASSERT_TRUE(autoSize && autoSize->Set);
  autoSize->Set(target, DynamicValue(true));
  EXPECT_TRUE(header->AutoSize());
}

TEST(ComponentInstanceTest, ThemeSwitchRecoloursTokensAtTheNextLayout) {
  auto original = tirsane::Theme::Current();
  auto header = Make("RecordHeader");
  auto subtitle = header->Component().Find<tirsane::Label>("subtitleLabel");
  header->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 800, 80));
  header->Layout();
  EXPECT_EQ(subtitle->Color(), original->Colors.TextMuted);
  auto light = tirsane::ThemeData::Light();
  // If both themes had the same muted colour, the checks below could not tell a recoloured label
  // from an untouched one. This is asserted before the switch, so leaving early here does not
  // change the current theme.
  ASSERT_NE(light->Colors.TextMuted, original->Colors.TextMuted);
  tirsane::Theme::SetCurrent(light);
  // Switching the theme alone changes nothing yet; the label takes the new colour when the header
  // is laid out again.
  EXPECT_EQ(subtitle->Color(), original->Colors.TextMuted);
  header->Layout();
  EXPECT_EQ(subtitle->Color(), light->Colors.TextMuted);
  // The current theme is shared by the whole process, so the original is put back for the tests
  // that follow.
  tirsane::Theme::SetCurrent(original);
  header->Layout();
  EXPECT_EQ(subtitle->Color(), original->Colors.TextMuted);
}

}  // namespace
}  // namespace markup
