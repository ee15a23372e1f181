/*
 * Carries a workflow connection to and from JSON and renders it as text. Write and Read belong
 * together: what Write leaves out, Read restores from the defaults of a fresh edge, so changing a
 * default in the struct means changing the matching condition in Write.
 */
#include "modules/chat/contracts/WorkflowEdge.h"

#include "base/JsonException.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "modules/chat/contracts/WorkflowText.h"

namespace modules::chat {
namespace {

using base::wire::ReadState;
using base::wire::ValueKind;

}  // namespace

std::string WorkflowEdge::ToString() const {
  // An absent When prints the same as an empty one.
  return base::RecordText("WorkflowEdge")
      .Add("Id", Id)
      .Add("From", From)
      .Add("To", To)
      .Add("When", When.value_or(std::string()))
      .Add("Order", Order)
      .Build();
}

void WorkflowEdgeConverter::Write(base::wire::WriteState& state, const WorkflowEdge& edge) {
  base::JsonWriter& writer = state.Writer;
  writer.WriteStartObject();
  writer.WritePropertyName("id");
  writer.WriteString(edge.Id);
  writer.WritePropertyName("from");
  writer.WriteString(edge.From);
  writer.WritePropertyName("to");
  writer.WriteString(edge.To);
  // An empty condition is left out like an absent one, so it reads back as absent.
  if (edge.When && !edge.When->empty()) {
    writer.WritePropertyName("when");
    writer.WriteString(*edge.When);
  }
  if (edge.Order != 0) {
    writer.WritePropertyName("order");
    writer.WriteNumber(edge.Order);
  }
  writer.WriteEndObject();
}

void WorkflowEdgeConverter::Read(ReadState& state, const base::JsonValue& json, WorkflowEdge& edge) {
  if (json.Kind() != base::JsonValueKind::Object)
    throw base::JsonException("A workflow edge must be an object.");
  // Clears whatever the caller's edge held, so that a member the JSON lacks ends up at its default
  // and not at an old value.
  edge = WorkflowEdge{};
  state.Enter();
  for (const base::JsonMember& member : json.Members()) {
    // Lower-casing makes "From" and "FROM" match "from". A name that matches none of the five is
    // passed over, and when a name repeats, the later value is read over the earlier.
    const std::string name = base::ToLowerInvariant(member.Name.View());
    // Paired with the Pop that ends each pass, which runs for unknown names too.
    state.PushMember(member.Name.View());
    if (name == "id")
      ReadWorkflowText(state, member.Value, edge.Id);
    else if (name == "from")
      ReadWorkflowText(state, member.Value, edge.From);
    else if (name == "to")
      ReadWorkflowText(state, member.Value, edge.To);
    else if (name == "when")
      ValueKind<std::optional<std::string>>::Read(state, member.Value, edge.When);
    else if (name == "order")
      ValueKind<std::int32_t>::Read(state, member.Value, edge.Order);
    state.Pop();
  }
  state.Leave();
  // Checked after the loop because members may come in any order. An empty id counts as missing,
  // while empty "from" and "to" are accepted here.
  if (edge.Id.empty()) throw base::JsonException("A workflow edge is missing its 'id'.");
}

// Advances the seed once per call, so successive samples differ: seed 4 becomes 5 and gives "e5"
// from "step5" to "step6" with Order 5.
void WorkflowEdgeConverter::Sample(WorkflowEdge& edge, int& seed) {
  const std::string n = std::to_string(++seed);
  edge.Id = "e" + n;
  edge.From = "step" + n;
  edge.To = "step" + std::to_string(seed + 1);
  edge.When = "=Local.count > " + n;
  edge.Order = seed;
}

}  // namespace modules::chat
