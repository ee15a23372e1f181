/*
 * Writes, reads, prints and samples one workflow step as JSON. Write leaves out members that hold
 * nothing, and Read starts from a fresh node, so an omitted member comes back with its default.
 * Read goes through the members in document order, passing settings to ReadSettings and nullable
 * text to ReadWorkflowText, and checks the id only at the end. Sample fills a node with values
 * that are awkward to carry.
 */
#include "modules/chat/contracts/WorkflowNode.h"

#include "base/JsonException.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "modules/chat/contracts/WorkflowText.h"

namespace modules::chat {
namespace {

using base::wire::ReadState;
using base::wire::ValueKind;

// Names go through Set, which ignores letter case: members "A" and then "a" leave one setting,
// spelled "A", with the later value.
void ReadSettings(ReadState& state, const base::JsonValue& json, WorkflowProperties& properties) {
  if (json.Kind() != base::JsonValueKind::Object)
    throw base::JsonException("'properties' must be an object.");
  state.Enter();
  // A copy of each value, so the step keeps nothing of the document it was read from.
  for (const base::JsonMember& member : json.Members()) properties.Set(member.Name.View(), member.Value);
  state.Leave();
}

}  // namespace

// Settings are shown by name only, as in "[agentId, Extra]"; their values do not appear in the
// text.
std::string WorkflowNode::ToString() const {
  std::string settings;
  for (const auto& [name, value] : Properties) {
    if (!settings.empty()) settings += ", ";
    settings += name;
  }
  std::string x, y;
  ValueKind<double>::Text(x, X);
  ValueKind<double>::Text(y, Y);
  return base::RecordText("WorkflowNode")
      .Add("Id", Id)
      .Add("Kind", Kind)
      .Add("Title", Title.value_or(std::string()))
      .Add("Properties", "[" + settings + "]")
      .Add("X", x)
      .Add("Y", y)
      .Build();
}

void WorkflowNodeConverter::Write(base::wire::WriteState& state, const WorkflowNode& node) {
  base::JsonWriter& writer = state.Writer;
  writer.WriteStartObject();
  writer.WritePropertyName("id");
  writer.WriteString(node.Id);
  writer.WritePropertyName("kind");
  writer.WriteString(node.Kind);
  // An empty title is left out like a missing one, so both read back as none.
  if (node.Title && !node.Title->empty()) {
    writer.WritePropertyName("title");
    writer.WriteString(*node.Title);
  }
  if (!node.Properties.empty()) {
    writer.WritePropertyName("properties");
    writer.WriteStartObject();
    for (const auto& [name, value] : node.Properties) {
      writer.WritePropertyName(name);
      writer.WriteValue(value);
    }
    writer.WriteEndObject();
  }
  // Zero is the default of a fresh node, so leaving it out loses nothing; the same holds for y.
  if (node.X != 0) {
    writer.WritePropertyName("x");
    writer.WriteNumber(node.X);
  }
  if (node.Y != 0) {
    writer.WritePropertyName("y");
    writer.WriteNumber(node.Y);
  }
  writer.WriteEndObject();
}

void WorkflowNodeConverter::Read(ReadState& state, const base::JsonValue& json, WorkflowNode& node) {
  if (json.Kind() != base::JsonValueKind::Object)
    throw base::JsonException("A workflow node must be an object.");
  // Clears whatever the caller's node held, since members absent from the JSON are not touched
  // below.
  node = WorkflowNode{};
  state.Enter();
  for (const base::JsonMember& member : json.Members()) {
    // Lowered once here, so each name compared below has to be written in lower case.
    const std::string name = base::ToLowerInvariant(member.Name.View());
    // The state gets the member's own spelling, and the Pop below must match this push for skipped
    // members too.
    state.PushMember(member.Name.View());
    if (name == "id")
      ReadWorkflowText(state, member.Value, node.Id);
    else if (name == "kind")
      ReadWorkflowText(state, member.Value, node.Kind);
    else if (name == "title")
      ValueKind<std::optional<std::string>>::Read(state, member.Value, node.Title);
    else if (name == "properties")
      ReadSettings(state, member.Value, node.Properties);
    else if (name == "x")
      ValueKind<double>::Read(state, member.Value, node.X);
    else if (name == "y")
      ValueKind<double>::Read(state, member.Value, node.Y);
    state.Pop();
  }
  state.Leave();
  // Checked after the loop because the id may stand anywhere in the object. A null id has become
  // empty text by now and is refused as well.
  if (node.Id.empty()) throw base::JsonException("A workflow node is missing its 'id'.");
}

// The seed moves on by one per node: from 0 it gives "step1", "agent-1", x 1.5 and y -1.25.
void WorkflowNodeConverter::Sample(WorkflowNode& node, int& seed) {
  const std::string n = std::to_string(++seed);
  node.Id = "step" + n;
  node.Kind = "agent";
  node.Title = "Step <" + n + "> & \"é\"";
  node.Properties = WorkflowProperties();
  node.Properties.Set("agentId", base::JsonValue::String("agent-" + n));
  // Kept exactly as written: an object of an array with a number whose trailing zero must survive.
  std::vector<base::JsonMember> extra;
  extra.push_back(
      {base::JsonName("list"),
       base::JsonValue::Array({base::JsonValue::Number(1), base::JsonValue::NumberFromText("2.50")})});
  node.Properties.Set("Extra", base::JsonValue::Object(std::move(extra)));
  // Halves and quarters are exact in binary, so a round trip can be compared with == without
  // rounding trouble.
  node.X = seed + 0.5;
  node.Y = -(seed + 0.25);
}

}  // namespace modules::chat
