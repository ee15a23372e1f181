/*
 * Converts between JSON objects and MarkupNode trees, recursing into the children in both
 * directions. Read walks the members in the order given instead of looking each one up, so a
 * repeated member is handled each time it appears. Write uses a fixed order and leaves out empty
 * parts, which Read then leaves at their empty defaults.
 */
#include "markup/documents/MarkupNodeConverter.h"

#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "base/Text.h"
#include "markup/documents/LenientObject.h"

namespace markup {

namespace {

constexpr const char* kNotANode = "A form node must be an object.";

}  // namespace

MarkupNode MarkupNodeConverter::Read(const base::JsonValue& value) {
  if (value.Kind() != base::JsonValueKind::Object) throw base::JsonException(kNotANode);
  MarkupNode node;
  for (const auto& member : value.Members()) {
    const std::string name = base::ToLowerInvariant(member.Name);
    const base::JsonValue& v = member.Value;
    if (name == "type") {
      node.Type = v.IsNull() ? std::string() : LenientObject::String("type", v);
    } else if (name == "name") {
      if (v.IsNull())
        node.Name.reset();
      else
        node.Name = LenientObject::String("name", v);
    } else if (name == "properties") {
      // Null is refused here and for "bind", unlike for "name" and "children".
      if (v.Kind() != base::JsonValueKind::Object)
        throw base::JsonException("'properties' must be an object.");
      // Repeated "properties" objects merge: "Text": 1 followed by "text": 2 leaves one entry,
      // "Text", holding 2.
      for (const auto& property : v.Members()) node.Properties.Set(property.Name, property.Value);
    } else if (name == "bind") {
      if (v.Kind() != base::JsonValueKind::Object)
        throw base::JsonException("'bind' must be an object of property \u2192 attribute.");
      for (const auto& binding : v.Members())
        node.Bind.Set(binding.Name, binding.Value.IsNull()
                                        ? std::string()
                                        : LenientObject::String(binding.Name, binding.Value));
    } else if (name == "children") {
      // Null changes nothing, so children read from an earlier member stay.
      if (v.IsNull()) continue;
      if (v.Kind() != base::JsonValueKind::Array)
        throw base::JsonException("'children' must be an array of nodes.");
      // Filling a separate list makes a repeated "children" replace the earlier one. A null child
      // is refused by the check at the top of Read.
      std::vector<MarkupNode> children;
      children.reserve(v.Items().size());
      for (const auto& child : v.Items()) children.push_back(Read(child));
      node.Children = std::move(children);
    }
  }
  // Checked after the loop because "type" may come last; this catches a missing, null or empty
  // one.
  if (node.Type.empty()) throw base::JsonException("A form node is missing its 'type'.");
  return node;
}

void MarkupNodeConverter::Write(base::JsonWriter& writer, const MarkupNode& node) {
  writer.WriteStartObject();
  writer.WritePropertyName("type");
  // Written even when empty, though Read refuses such a node.
  writer.WriteString(node.Type);
  // An empty name is treated as none, so "name": "" is not written back.
  if (node.Name && !node.Name->empty()) {
    writer.WritePropertyName("name");
    writer.WriteString(*node.Name);
  }
  if (!node.Properties.Empty()) {
    writer.WritePropertyName("properties");
    writer.WriteStartObject();
    for (const auto& [key, value] : node.Properties) {
      writer.WritePropertyName(key);
      writer.WriteValue(value);
    }
    writer.WriteEndObject();
  }
  if (!node.Bind.Empty()) {
    writer.WritePropertyName("bind");
    writer.WriteStartObject();
    for (const auto& [key, attribute] : node.Bind) {
      writer.WritePropertyName(key);
      writer.WriteString(attribute);
    }
    writer.WriteEndObject();
  }
  if (!node.Children.empty()) {
    writer.WritePropertyName("children");
    writer.WriteStartArray();
    for (const auto& child : node.Children) Write(writer, child);
    writer.WriteEndArray();
  }
  writer.WriteEndObject();
}

}  // namespace markup
