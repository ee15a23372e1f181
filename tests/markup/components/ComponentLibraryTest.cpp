/*
 * Checks the component library from the spelling of a name to the content of the document it leads
 * to. Names are first folded to an id or an identifier, then the library loads a new document for
 * a shipped id or refuses the name. The last test flattens each loaded document into short strings
 * and compares them, in order, with tables kept here, so a change to an embedded document needs
 * the matching row changed too. The tests share no state, and they read the embedded documents,
 * not ones a test supplies.
 */
#include "markup/components/ComponentLibrary.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "markup/components/ComponentNames.h"
#include "markup/components/Identifiers.h"

namespace markup {
namespace {

// Covers three conversions that feed one another's callers: a name to a shipped id, a path to a
// component name, and free text to a Pascal-case identifier.
TEST(ComponentNamesTest, IdsMarkupNamesAndIdentifiers) {
  struct Case {
    const char* name;
    // Holds nullopt when the name leads to no shipped component. A well-formed id such as
    // "page-header" is still refused, so the lookup depends on the shipped set and not on the
    // spelling alone.
    std::optional<std::string> id;
  };
  // Letter case, underscores and missing separators all fold to the hyphenated id: "VIEW_HEADER"
  // and "view-header" give the same result, and "recordheader" still finds "record-header".
  for (const Case& c : {Case{"ViewHeader", "view-header"}, Case{"view-header", "view-header"},
                        Case{"VIEW_HEADER", "view-header"}, Case{"record_header", "record-header"},
                        Case{"recordheader", "record-header"}, Case{"RECORD-HEADER", "record-header"},
                        Case{"header", std::nullopt}, Case{"page-header", std::nullopt}})
    EXPECT_EQ(ComponentLibrary::ComponentIdOf(c.name), c.id) << c.name;

  // The folder part goes at either kind of slash, then the ".component.json" ending in any of the
  // cases listed, and the rest becomes Pascal case: "C:\\forms\\view-header.component.json" leaves
  // "view-header" and gives "ViewHeader". A name that is nothing but the ending is kept, so it
  // gives "ComponentJson" and not an empty name.
  for (auto [path, name] :
       {std::pair{"explorer-pane.Component.json", "ExplorerPane"},
        std::pair{".component.json", "ComponentJson"}, std::pair{"record-header", "RecordHeader"},
        std::pair{"/opt/app/components/record-header.component.json", "RecordHeader"},
        std::pair{"C:\\forms\\view-header.component.json", "ViewHeader"}})
    EXPECT_EQ(ComponentNames::For(path), name) << path;

  // Only the first letter of each part is raised and the rest is left alone, so "myFORM" becomes
  // "MyFORM". A part may start with a digit, and text made only of separators gives "". The last
  // row is UTF-8: the two bytes C3 A9 become C3 89, which shows that casing works on whole
  // characters and not on single bytes.
  for (auto [text, pascal] :
       {std::pair{"view-header", "ViewHeader"}, std::pair{"property_pane", "PropertyPane"},
        std::pair{"2fa setup", "2faSetup"}, std::pair{"myFORM", "MyFORM"}, std::pair{"--", ""},
        std::pair{"\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9\xC3\x89t\xC3\xA9"}})
    EXPECT_EQ(Identifiers::Pascal(text), pascal) << text;
}

TEST(ComponentLibraryTest, ShipsTheFiveComponentsAndLoadsAFreshDocumentEachTime) {
  // The vectors compare by position, so the ids must come back in alphabetical order. The refusal
  // message in the next test lists them in the same order.
  EXPECT_EQ(ComponentLibrary::Shipped(),
            (std::vector<std::string>{"explorer-pane", "property-pane", "record-footer", "record-header",
                                      "view-header"}));
  // The two spellings reach the same component, so the checks below compare two loads of one
  // document.
  FormDocument first = ComponentLibrary::Load("record-footer");
  FormDocument second = ComponentLibrary::Load("RecordFooter");
  std::vector<std::string> defaults;
  // Inputs is optional and is dereferenced here because this component declares some. Of its two
  // inputs, hint has no default and is skipped, which leaves the single entry "canSave=true".
  for (const auto& input : *first.Inputs)
    if (input.Default) defaults.push_back(input.Name + "=" + base::JsonWriter::Serialize(*input.Default));
  EXPECT_EQ(defaults, std::vector<std::string>{"canSave=true"});
  // Emptying the first tree must not touch the second. If loads shared nodes, a caller that edits
  // its document would change what later callers get; here the second root still has its label,
  // command bar and two buttons.
  first.Root->Children.clear();
  EXPECT_EQ(second.Root->Children.size(), 4u);
}

TEST(ComponentLibraryTest, RefusesNamesItDoesNotShip) {
  // Json answers an unknown name with nullopt, while Load raises for the same name, so callers of
  // Json have to test the result.
  EXPECT_EQ(ComponentLibrary::Json("page-header"), std::nullopt);
  try {
    ComponentLibrary::Load("page-header");
    // Reached only when nothing was thrown. Without it the test would pass even if Load accepted
    // the name.
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_TRUE(e.Message().starts_with("No system component named 'page-header"));
    // The end of the message lists every shipped id, so adding or renaming a component changes
    // this text as well as the list in the test above.
    EXPECT_TRUE(e.Message().ends_with(
        "' \u2014 shipped: explorer-pane, property-pane, record-footer, record-header, view-header"))
        << e.Message();
  }
  // An empty name counts as a wrong argument and not as an unknown component, so even Json raises
  // here instead of returning nullopt.
  try {
    ComponentLibrary::Json("");
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "component");
  }
}

// The embedded documents as the team's tables give them: each element of the root grid with its type and
// the properties it sets, and the contract.
TEST(ComponentLibraryTest, EmbeddedDocumentsHoldTheTables) {
  // Each row is written in the notation the loop below builds. An element is "name Type
  // property,property", an input is "name>target:type=default", and outputs and events are
  // "name<source". For example, "canSave>saveButton.IsEnabled:bool=true" is a bool input bound to
  // the save button with a default of true.
  struct Expected {
    const char* id;
    std::vector<std::string> elements;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<std::string> events;
  };
  // Order counts everywhere: the root comes first, then its children as the document lists them,
  // and the properties in the order the node yields them. An empty brace pair stands for a
  // component with no outputs.
  const Expected expected[] = {
      {"explorer-pane",
       {"root Grid rows,columns,background,rowSpacing,columnSpacing,padding",
        "titleLabel Label fontSize,bold,color,verticalAlignment,gridRow,gridColumn",
        "tree TreeView gridRow,gridColumn", "footNote Label fontSize,color,gridRow,gridColumn"},
       {"title>titleLabel.Text:string", "nodes>tree.Nodes:node[]", "selected>tree.SelectedId:id"},
       {"selectedId<tree.SelectedId", "expanded<tree.ExpandedIds"},
       {"select<tree.SelectedNodeChanged", "contextMenu<tree.ContextRequested"}},
      {"property-pane",
       {"root Grid rows,columns,autoSize,background,rowSpacing,columnSpacing,padding",
        "identLabel Label fontSize,bold,verticalAlignment,gridRow,gridColumn",
        "badge Badge horizontalAlignment,verticalAlignment,gridRow,gridColumn",
        "metaLabel Label fontSize,color,gridRow,gridColumn,gridColumnSpan",
        "noticeBar InfoBar gridRow,gridColumn,gridColumnSpan,severity,wrapMessage,isClosable,isOpen,fontSize",
        "actionBar CommandBar autoSize,fitsCell,verticalAlignment,gridRow,gridColumn,gridColumnSpan",
        "sectionsGrid KeyValueGrid gridRow,gridColumn,gridColumnSpan,isReadOnly",
        "linksList ListView gridRow,gridColumn,gridColumnSpan,itemHeight",
        "bodyTitle Label fontSize,bold,gridRow,gridColumn,gridColumnSpan",
        "bodyText TextBlock fontSize,selectable,gridRow,gridColumn,gridColumnSpan"},
       {"title>identLabel.Text:string", "badge>badge.Text:string", "meta>metaLabel.Text:string",
        "notice>noticeBar.Message:string", "noticeTitle>noticeBar.Title:string",
        "noticeLevel>noticeBar.Severity:InfoBarSeverity", "sections>sectionsGrid.Rows:section[]",
        "links>linksList.Items:link[]", "actions>actionBar.PrimaryItems:CommandBar",
        "overflowActions>actionBar.SecondaryItems:MenuItem[]", "bodyTitle>bodyTitle.Text:string",
        "body>bodyText.Text:string"},
       {},
       {"linkActivated<linksList.ItemInvoked", "action<actionBar.ItemInvoked"}},
      {"record-footer",
       {"root Grid rows,columns,background,rowSpacing,columnSpacing,padding",
        "hintLabel Label fontSize,color,gridRow,gridColumn,verticalAlignment",
        "commandBar CommandBar autoSize,gridRow,gridColumn,verticalAlignment",
        "cancelButton Button text,variant,gridRow,gridColumn,horizontalAlignment,verticalAlignment",
        "saveButton Button text,variant,gridRow,gridColumn,horizontalAlignment,verticalAlignment"},
       {"hint>hintLabel.Text:string", "canSave>saveButton.IsEnabled:bool=true"},
       {},
       {"save<saveButton.Clicked", "cancel<cancelButton.Clicked", "commandInvoked<commandBar.ItemInvoked"}},
      {"record-header",
       {"root Grid rows,columns,background,rowSpacing,columnSpacing,padding",
        "backButton Button glyph,variant,text,tooltip,gridRow,gridColumn,gridRowSpan,horizontalAlignment,"
        "verticalAlignment",
        "crumbs Breadcrumb fontSize,gridRow,gridColumn,gridColumnSpan",
        "titleLabel Label fontSize,bold,gridRow,gridColumn",
        "subtitleLabel Label fontSize,color,gridRow,gridColumn",
        "dirtyLabel Label "
        "fontSize,color,gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment",
        "stateBadge Badge gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment",
        "commandBar CommandBar autoSize,gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment",
        "statusBadge StatusBadge gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment"},
       {"title>titleLabel.Text:string", "subtitle>subtitleLabel.Text:string",
        "dirty>dirtyLabel.Text:string=\"no changes\"", "state>stateBadge.Text:string"},
       {},
       {"backRequested<backButton.Clicked", "crumbClicked<crumbs.ItemClicked",
        "commandInvoked<commandBar.ItemInvoked", "statusChangeRequested<statusBadge.TransitionRequested"}},
      {"view-header",
       {"root Grid rows,columns,rowSpacing,columnSpacing,padding",
        "titleLabel Label fontSize,bold,gridRow,gridColumn",
        "countsLabel Label fontSize,color,gridRow,gridColumn",
        "commandBar CommandBar autoSize,gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment",
        "primaryButton Button variant,gridRow,gridColumn,gridRowSpan,horizontalAlignment,verticalAlignment"},
       {"title>titleLabel.Text:string", "counts>countsLabel.Text:string",
        "primaryAction>primaryButton.Text:string=\"\""},
       {},
       {"primary<primaryButton.Clicked", "commandInvoked<commandBar.ItemInvoked"}},
  };
  // Gives one element's name, type and property names, such as "tree TreeView gridRow,gridColumn".
  // Property values are left out; the checks after the loop sample a few of them.
  auto describe = [](const MarkupNode& node) {
    std::string text = node.Name.value_or("") + " " + node.Type + " ";
    bool first = true;
    for (const auto& [key, value] : node.Properties) {
      text += (first ? "" : ",") + key;
      first = false;
    }
    return text;
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    FormDocument document = ComponentLibrary::Load(e.id);
    EXPECT_EQ(document.Version, 1);
    // Passes only if all three parts are absent, since a single one that is set makes the whole
    // condition true.
    EXPECT_FALSE(document.Entity || document.Layout || document.Logic);
    std::vector<std::string> elements{describe(*document.Root)};
    for (const auto& child : document.Root->Children) {
      // Only direct children are listed, so this check keeps the list complete: an element nested
      // deeper would otherwise not show up in the comparison.
      EXPECT_TRUE(child.Children.empty());
      elements.push_back(describe(child));
    }
    EXPECT_EQ(elements, e.elements);
    std::vector<std::string> inputs, outputs, events;
    // An absent list is read as an empty one, so it compares equal to an empty row. Defaults are
    // written as JSON, which keeps the quotes: an input with an empty string as default ends in
    // =\"\", while one without a default ends after its type.
    for (const auto& input : document.Inputs.value_or(std::vector<ComponentInput>{}))
      inputs.push_back(input.Name + ">" + input.BindsTo + ":" + input.Type.value_or("") +
                       (input.Default ? "=" + base::JsonWriter::Serialize(*input.Default) : ""));
    for (const auto& output : document.Outputs.value_or(std::vector<ComponentOutput>{}))
      outputs.push_back(output.Name + "<" + output.ReadsFrom);
    for (const auto& event : document.Events.value_or(std::vector<ComponentEvent>{}))
      events.push_back(event.Name + "<" + event.RaisedBy);
    EXPECT_EQ(inputs, e.inputs);
    EXPECT_EQ(outputs, e.outputs);
    EXPECT_EQ(events, e.events);
  }
  // A few values as the tables write them.
  FormDocument header = ComponentLibrary::Load("record-header");
  // Child 0 is backButton in the table above. This is a reference into header, so header has to
  // stay alive while it is used.
  const MarkupNode& back = header.Root->Children[0];
  EXPECT_EQ(back.Properties.Find("glyph")->GetString(), "arrow_back");
  // The text is set but empty, which the table of property names cannot tell apart from any other
  // value.
  EXPECT_EQ(back.Properties.Find("text")->GetString(), "");
  // Track sizes are held as JSON strings, numbers included, so the pane's first row below reads
  // "22" with quotes.
  EXPECT_EQ(base::JsonWriter::Serialize(*header.Root->Properties.Find("columns")),
            R"(["auto","*","auto","auto","auto","auto"])");
  FormDocument pane = ComponentLibrary::Load("property-pane");
  EXPECT_EQ(base::JsonWriter::Serialize(*pane.Root->Properties.Find("rows")),
            R"(["22","16","auto","28","auto","auto","auto","auto"])");
  // Child 3 is noticeBar; its position follows the order of the elements in the table.
  EXPECT_EQ(pane.Root->Children[3].Properties.Find("severity")->GetString(), "warning");
}

}  // namespace
}  // namespace markup
