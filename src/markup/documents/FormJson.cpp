/*
 * Parses JSON text into a value tree and builds a FormDocument from it section by section. Each
 * reader function turns one object into one struct and looks its members up through a
 * LenientObject. List and Section take these readers as callbacks and deal with missing and null
 * members before calling them. An exception from a reader leaves Deserialize at once, so the
 * migration at the end sees only a document that was read to its end.
 */
#include "markup/documents/FormJson.h"

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "markup/documents/ComponentContractRules.h"
#include "markup/documents/LenientObject.h"
#include "markup/documents/MarkupNodeConverter.h"

namespace markup {

namespace {

using base::JsonValue;

ComponentInput ReadInput(const JsonValue& value) {
  LenientObject o = LenientObject::Member("inputs", value);
  ComponentInput input;
  o.Text("name", input.Name);
  o.Text("bindsTo", input.BindsTo);
  o.Text("type", input.Type);
  // The default is stored as raw JSON of whatever kind and is not compared with the declared type.
  if (const JsonValue* fallback = o.Find("default"); fallback != nullptr && !fallback->IsNull())
    input.Default = *fallback;
  o.Text("description", input.Description);
  return input;
}

ComponentOutput ReadOutput(const JsonValue& value) {
  LenientObject o = LenientObject::Member("outputs", value);
  ComponentOutput output;
  o.Text("name", output.Name);
  o.Text("readsFrom", output.ReadsFrom);
  o.Text("type", output.Type);
  o.Text("description", output.Description);
  o.Text("raisedBy", output.RaisedBy);
  return output;
}

ComponentEvent ReadEvent(const JsonValue& value) {
  LenientObject o = LenientObject::Member("events", value);
  ComponentEvent event;
  o.Text("name", event.Name);
  o.Text("raisedBy", event.RaisedBy);
  o.Text("description", event.Description);
  return event;
}

FormLayout ReadLayout(const JsonValue& value) {
  LenientObject o = LenientObject::Member("layout", value);
  FormLayout layout;
  o.Text("pattern", layout.Pattern);
  if (const JsonValue* regions = o.Find("regionInputs"); regions != nullptr && !regions->IsNull()) {
    if (regions->Kind() != base::JsonValueKind::Object)
      throw base::JsonException("'regionInputs' must be an object.");
    for (const auto& region : regions->Members()) {
      // The subscript creates the region or returns the one already there. Clearing it makes a
      // repeated region replace the earlier one instead of merging, and a null region remains as
      // an entry without inputs.
      auto& inputs = layout.RegionInputs[region.Name];
      inputs.clear();
      if (region.Value.IsNull()) continue;
      if (region.Value.Kind() != base::JsonValueKind::Object)
        throw base::JsonException("'" + region.Name + "' must be an object of strings.");
      for (const auto& input : region.Value.Members())
        inputs[input.Name] =
            input.Value.IsNull() ? std::string() : LenientObject::String(input.Name, input.Value);
    }
  }
  o.Text("slot", layout.Slot);
  return layout;
}

FormEvent ReadLogicEvent(const JsonValue& value) {
  LenientObject o = LenientObject::Member("events", value);
  FormEvent event;
  o.Text("control", event.Control);
  o.Text("event", event.Event);
  o.Text("handler", event.Handler);
  o.Text("action", event.Action);
  return event;
}

FormAction ReadAction(const JsonValue& value) {
  LenientObject o = LenientObject::Member("actions", value);
  FormAction action;
  o.Text("name", action.Name);
  // A missing "kind" keeps the struct's "custom", while a null one makes it absent.
  o.Text("kind", action.Kind);
  o.Text("connector", action.Connector);
  o.Text("connectorId", action.ConnectorId);
  o.Text("endpointId", action.EndpointId);
  o.Text("endpoint", action.Endpoint);
  o.TextMap("inputs", action.Inputs);
  o.TextMap("outputs", action.Outputs);
  o.TextMap("args", action.Args);
  return action;
}

FormLogic ReadLogic(const JsonValue& value) {
  LenientObject o = LenientObject::Member("logic", value);
  FormLogic logic;
  o.TextList("connectors", logic.Connectors);
  // List fills an optional, but FormLogic holds plain vectors, so a local carries the result.
  // Missing and null both end as an empty vector here.
  std::optional<std::vector<FormEvent>> events;
  o.List<FormEvent>("events", events, ReadLogicEvent);
  if (events) logic.Events = std::move(*events);
  std::optional<std::vector<FormAction>> actions;
  o.List<FormAction>("actions", actions, ReadAction);
  if (actions) logic.Actions = std::move(*actions);
  return logic;
}

// The single-object counterpart of LenientObject::List: a missing member leaves the target alone,
// null clears it, and `read` is never called with null.
template <class T>
void Section(const LenientObject& o, std::string_view name, std::optional<T>& target,
             T (*read)(const JsonValue&)) {
  const JsonValue* value = o.Find(name);
  if (value == nullptr) return;
  if (value->IsNull())
    target.reset();
  else
    target = read(*value);
}

}  // namespace

FormDocument FormJson::Deserialize(std::string_view json) {
  // This tree must stay alive until the last read, because each LenientObject keeps only a pointer
  // into it.
  const JsonValue value = base::JsonReader::Parse(json);
  if (value.IsNull()) throw base::JsonException("The document is not a form.");
  LenientObject o(value, "The document must be a JSON object.");
  FormDocument document;
  o.Int32("version", document.Version);
  o.Text("entity", document.Entity);
  // A missing root keeps the default node, whose Type is empty; a root that is given must pass
  // Read, which refuses an empty type.
  if (const JsonValue* root = o.Find("root"); root != nullptr) {
    if (root->IsNull())
      document.Root.reset();
    else
      document.Root = MarkupNodeConverter::Read(*root);
  }
  o.List<ComponentInput>("inputs", document.Inputs, ReadInput);
  o.List<ComponentOutput>("outputs", document.Outputs, ReadOutput);
  o.List<ComponentEvent>("events", document.Events, ReadEvent);
  Section<FormLayout>(o, "layout", document.Layout, ReadLayout);
  Section<FormLogic>(o, "logic", document.Logic, ReadLogic);
  // Must follow the reading of both outputs and events, since it moves entries from one to the
  // other and compares names with the events already declared.
  ComponentContractRules::Migrate(&document);
  return document;
}

}  // namespace markup
