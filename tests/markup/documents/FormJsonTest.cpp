/*
 * Checks how form JSON becomes a FormDocument, which input is refused and with what message, and
 * how a node is written back as text. Null is treated differently by position: it can mean no
 * value, be skipped, or be refused, and the tests pin this down member by member. Reading also
 * moves outputs that are raised by an event into the events list. Node properties and bindings
 * ignore the case of their keys, while region inputs keep it.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "markup/documents/FormJson.h"
#include "markup/documents/MarkupNodeConverter.h"

namespace markup {
namespace {

// Returns the refusal's message, or "(read)" if the form was accepted, so a test can compare the
// exact sentence or merely ask whether there was one.
std::string FormFailure(const std::string& json) {
  try {
    FormJson::Deserialize(json);
  } catch (const base::JsonException& e) {
    return e.Message();
  }
  return "(read)";
}

std::string Written(const MarkupNode& node) {
  std::string out;
  base::JsonWriter writer(out);
  MarkupNodeConverter::Write(writer, node);
  return out;
}

// A new document has a root node with an empty type, not a missing root. The other sections are
// unset, which differs from being present but empty.
TEST(FormDocumentTest, FreshObjectsHoldTheirInitialValues) {
  FormDocument document;
  EXPECT_EQ(document.Version, 1);
  ASSERT_TRUE(document.Root.has_value());
  EXPECT_EQ(document.Root->Type, "");
  EXPECT_FALSE(document.Entity || document.Inputs || document.Outputs || document.Events || document.Layout ||
               document.Logic);
  FormAction action;
  EXPECT_EQ(action.Kind, "custom");
  EXPECT_TRUE(action.Inputs.empty() && action.Outputs.empty() && action.Args.empty());
  FormEvent event;
  EXPECT_FALSE(event.Handler || event.Action);
  ComponentInput input;
  EXPECT_FALSE(input.Implicit || input.Default);
}

// The second Set finds the entry regardless of case and replaces its value, but the key stays
// "Text". One entry remains, holding "b".
TEST(FormDocumentTest, NodeMapsKeepTheFirstSpellingOfAKey) {
  MarkupNode node;
  node.Properties.Set("Text", base::JsonValue::String("a"));
  node.Properties.Set("text", base::JsonValue::String("b"));
  ASSERT_EQ(node.Properties.Size(), 1u);
  EXPECT_EQ(node.Properties.begin()->first, "Text");
  EXPECT_EQ(node.Properties.Find("TEXT")->GetString(), "b");
  node.Bind.Set("Text", "a");
  node.Bind.Set("text", "b");
  EXPECT_EQ(node.Bind.Size(), 1u);
  EXPECT_EQ(*node.Bind.Find("text"), "b");
}

// A missing, empty or null type gives the same sentence. A null child is refused, although a null
// children member is ignored elsewhere in these tests. In the second loop, 4294967296 is 2 to the
// power 32, which does not fit in 32 bits and must be refused instead of wrapping to 0.
TEST(FormJsonTest, RefusalsCarryTheirSentence) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"null", "The document is not a form."},
      {R"({"root": []})", "A form node must be an object."},
      {R"({"root": "Grid"})", "A form node must be an object."},
      {R"({"root": 3})", "A form node must be an object."},
      {R"({"root": {"type": "Grid", "children": [null]}})", "A form node must be an object."},
      {R"({"root": {"type": "Grid", "children": {}}})", "'children' must be an array of nodes."},
      {R"({"root": {"type": "Grid", "properties": null}})", "'properties' must be an object."},
      {R"({"root": {"type": "Grid", "bind": null}})",
       "'bind' must be an object of property \u2192 attribute."},
      {R"({"root": {"name": "x"}})", "A form node is missing its 'type'."},
      {R"({"root": {"type": ""}})", "A form node is missing its 'type'."},
      {R"({"root": {"type": null}})", "A form node is missing its 'type'."},
  };
  for (const auto& c : cases) EXPECT_EQ(FormFailure(c.json), c.message) << c.json;
  // Quoted and fractional versions, comments and trailing commas are the JSON layer's refusals.
  for (const char* json : {R"({"version": "1"})", R"({"version": 1.5})", R"({"version": null})",
                           R"({"version": 4294967296})", R"({"root": {"type": "A"},})", "{} // x", "{} {}"})
    EXPECT_NE(FormFailure(json), "(read)") << json;
}

TEST(FormJsonTest, EmptyObjectIsAVersionOneDocumentWithAnEmptyRoot) {
  FormDocument document = FormJson::Deserialize("{}");
  EXPECT_EQ(document.Version, 1);
  ASSERT_TRUE(document.Root);
  EXPECT_EQ(document.Root->Type, "");
  EXPECT_FALSE(document.Inputs || document.Outputs || document.Events || document.Layout || document.Logic);
  // Leaving root out keeps the default empty node, while an explicit null removes it.
  EXPECT_FALSE(FormJson::Deserialize(R"({"root": null})").Root.has_value());
  EXPECT_EQ(FormJson::Deserialize(R"({"VERSION": 2})").Version, 2);
}

// Repeated properties objects merge: Text becomes "b" under its first spelling and Padding is
// added, which makes two. Repeated children arrays replace each other, so Label is gone and Button
// comes first, and the final null changes nothing. The unknown member columns is skipped and does
// not turn into a property.
TEST(FormJsonTest, NodeMembersMergeReplaceAndSkipAsTheyShould) {
  FormDocument document = FormJson::Deserialize(R"({
    "$schema": "x", "_derived": {"a": [1]},
    "root": {"Type": "Grid", "NAME": "root", "columns": ["*"],
             "properties": {"Text": "a", "text": "b"}, "properties": {"Padding": 4},
             "bind": {"Text": "caption"},
             "children": [{"type": "Label"}], "children": [{"type": "Button"}, {"type": "TextBox"}],
             "children": null}})");
  const MarkupNode& root = *document.Root;
  EXPECT_EQ(root.Type, "Grid");
  EXPECT_EQ(root.Name, "root");
  ASSERT_EQ(root.Properties.Size(), 2u);
  EXPECT_EQ(root.Properties.begin()->first, "Text");
  EXPECT_EQ(root.Properties.Find("text")->GetString(), "b");
  EXPECT_FALSE(root.Properties.Contains("columns"));
  EXPECT_EQ(*root.Bind.Find("TEXT"), "caption");
  ASSERT_EQ(root.Children.size(), 2u);
  EXPECT_EQ(root.Children[0].Type, "Button");
}

TEST(FormJsonTest, PropertyValuesAreWrittenBackAsTheyWereRead) {
  // Written without spaces and in the writer's member order, because the result is compared
  // character by character. The value 1.10 shows that a number keeps its own text; passing through
  // a floating-point value would lose the trailing zero.
  const std::string node =
      R"({"type":"Grid","name":"g","properties":{"a":11.5,"b":17,"c":true,"d":"$token:Surface",)"
      R"("e":["auto","*"],"f":1.10,"g":null,"h":{"x":[]}},"bind":{"Text":"t"},"children":[{"type":"Label"}]})";
  EXPECT_EQ(Written(MarkupNodeConverter::Read(base::JsonReader::Parse(node))), node);
  MarkupNode bare;
  bare.Type = "Label";
  // The name is set but empty, and the writer leaves it out, along with the empty properties,
  // bindings and children.
  bare.Name = "";
  EXPECT_EQ(Written(bare), R"({"type":"Label"})");
}

TEST(FormJsonTest, ContractListsSectionsAndMaps) {
  FormDocument document = FormJson::Deserialize(R"({
    "entity": "order",
    "inputs": [{"name": "canSave", "bindsTo": "saveButton.IsEnabled", "type": "bool", "default": false,
                "implicit": true}, null, {"name": "hint", "default": null}],
    "layout": {"pattern": "entity-main-form", "regionInputs": {"main": {"a": "1"}, "Main": {"b": null}},
               "slot": "body"},
    "logic": {"connectors": ["crm", null], "events": [{"control": "b", "event": "Clicked", "handler": null}],
              "actions": [{"name": "save"}, {"name": "load", "kind": null, "args": {"k": "v"}}]}})");
  EXPECT_EQ(document.Entity, "order");
  ASSERT_TRUE(document.Inputs);
  // The null entry is skipped, so hint is at index 1.
  ASSERT_EQ(document.Inputs->size(), 2u);
  const ComponentInput& canSave = (*document.Inputs)[0];
  EXPECT_EQ(canSave.BindsTo, "saveButton.IsEnabled");
  // Tests that a default is present, not that it is true; the value itself is false, as the next
  // line checks.
  ASSERT_TRUE(canSave.Default);
  EXPECT_EQ(canSave.Default->Kind(), base::JsonValueKind::False);
  // The input says "implicit": true, yet the flag stays false: it is not taken from the JSON.
  EXPECT_FALSE(canSave.Implicit);
  // A default of null counts as no default.
  EXPECT_FALSE((*document.Inputs)[1].Default);
  ASSERT_TRUE(document.Layout);
  // "main" and "Main" stay two regions, and a null value inside a region becomes an empty string.
  EXPECT_EQ(document.Layout->RegionInputs.size(), 2u);
  EXPECT_EQ(document.Layout->RegionInputs.at("main").at("a"), "1");
  EXPECT_EQ(document.Layout->RegionInputs.at("Main").at("b"), "");
  ASSERT_TRUE(document.Logic);
  EXPECT_EQ(document.Logic->Connectors, std::vector<std::string>{"crm"});
  // An action without a kind gets "custom", but an explicit null leaves the kind unset.
  EXPECT_EQ(document.Logic->Actions[0].Kind, "custom");
  EXPECT_FALSE(document.Logic->Actions[1].Kind);
  EXPECT_EQ(document.Logic->Actions[1].Args.at("k"), "v");
  EXPECT_NE(FormFailure(R"({"entity": 3})"), "(read)");
  EXPECT_NE(FormFailure(R"({"layout": {"regionInputs": {"main": "x"}}})"), "(read)");
}

// Of the four outputs, selectedId stays because it has no raisedBy, and blank stays because its
// raisedBy holds only spaces. The output changed moves to the events with its description. Changed
// is then dropped, since an event of that name exists when case is ignored, so two outputs and one
// event remain.
TEST(FormJsonTest, OutputsRaisedByAnEventMoveToTheEvents) {
  FormDocument moved = FormJson::Deserialize(R"({
    "outputs": [{"name": "selectedId", "readsFrom": "tree.SelectedId"},
                {"name": "changed", "raisedBy": "tree.Changed", "description": "d"},
                {"name": "Changed", "raisedBy": "tree.Other"}, {"name": "blank", "raisedBy": "  "}]})");
  ASSERT_TRUE(moved.Outputs && moved.Events);
  ASSERT_EQ(moved.Outputs->size(), 2u);
  EXPECT_EQ((*moved.Outputs)[1].Name, "blank");
  ASSERT_EQ(moved.Events->size(), 1u);
  EXPECT_EQ((*moved.Events)[0].RaisedBy, "tree.Changed");
  EXPECT_EQ((*moved.Events)[0].Description, "d");

  // An event that was declared itself wins over an output of the same name. Once the last output
  // is taken away the list becomes unset, not empty.
  FormDocument dropped = FormJson::Deserialize(R"({
    "outputs": [{"name": "changed", "raisedBy": "tree.Changed"}],
    "events": [{"name": "CHANGED", "raisedBy": "x.Y"}]})");
  EXPECT_FALSE(dropped.Outputs);
  ASSERT_EQ(dropped.Events->size(), 1u);
  EXPECT_EQ((*dropped.Events)[0].RaisedBy, "x.Y");
}

TEST(FormJsonTest, DeepNestingIsRefusedWithASentence) {
  std::string bomb(100000, '[');
  bomb += std::string(100000, ']');
  EXPECT_NE(FormFailure(bomb), "(read)");
  std::string nodes = R"({"root":)";
  // One node adds two levels, its object and its children array, so 40 of them make 80, plus the
  // outer object and the innermost Label.
  for (int i = 0; i < 40; ++i) nodes += R"({"type":"StackPanel","children":[)";
  nodes += R"({"type":"Label"})";
  for (int i = 0; i < 40; ++i) nodes += "]}";
  nodes += "}";
  EXPECT_NE(FormFailure(nodes), "(read)");  // deeper than 64 levels
}

}  // namespace
}  // namespace markup
