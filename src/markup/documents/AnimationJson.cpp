/*
 * Builds an animation document from JSON by descending from the document through its layers and
 * tracks to the keys, with one reader function per level. Each reader starts from a
 * default-constructed value and fills in the members it finds. Errors are thrown as exceptions, so
 * a failure at any depth abandons the whole document.
 */
#include "markup/documents/AnimationJson.h"

#include <array>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "markup/documents/LenientObject.h"
#include "markup/documents/MarkupNodeConverter.h"

namespace markup {

namespace {

using base::JsonValue;

std::int32_t ReadEasing(const JsonValue& value) {
  if (value.Kind() == base::JsonValueKind::String) {
    // The order must follow the AnimationEasing values, because the index of the matching name is
    // returned as the number: "easeOut" is at index 2, which is EaseOut. Case does not matter.
    static constexpr std::array<std::string_view, 4> names{"linear", "easeIn", "easeOut", "easeInOut"};
    const std::string_view text = LenientObject::String("easing", value);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (base::EqualsOrdinalIgnoreCase(text, names[i])) return static_cast<std::int32_t>(i);
    throw base::JsonException("'easing' names no easing: \"" + std::string(text) +
                              "\" (linear, easeIn, easeOut or easeInOut).");
  }
  // The number is not checked against the enum, so 9 is returned as it stands, while an unknown
  // name throws.
  std::int32_t number = 0;
  if (value.Kind() != base::JsonValueKind::Number || !value.TryGetInt32(number))
    throw base::JsonException("'easing' must be an easing name or a whole number.");
  return number;
}

AnimationKey ReadKey(const JsonValue& value) {
  LenientObject o = LenientObject::Member("keys", value);
  AnimationKey key;
  o.Float("time", key.Time);
  o.Float("value", key.Value);
  // A key without an easing keeps the default, EaseInOut.
  if (const JsonValue* easing = o.Find("easing"); easing != nullptr) key.Easing = ReadEasing(*easing);
  return key;
}

AnimationTrack ReadTrack(const JsonValue& value) {
  LenientObject o = LenientObject::Member("tracks", value);
  AnimationTrack track;
  o.Text("channel", track.Channel);
  // Read into an optional first because Keys is a plain vector: when the list yields nothing, the
  // track just keeps its empty one.
  std::optional<std::vector<AnimationKey>> keys;
  o.List<AnimationKey>("keys", keys, ReadKey);
  if (keys) track.Keys = std::move(*keys);
  return track;
}

AnimationLayer ReadLayer(const JsonValue& value) {
  LenientObject o = LenientObject::Member("layers", value);
  AnimationLayer layer;
  o.Text("name", layer.Name);
  o.Bool("hidden", layer.Hidden);
  o.Bool("locked", layer.Locked);
  if (const JsonValue* element = o.Find("element"); element != nullptr) {
    // A written null clears the element explicitly, and only other values reach the node
    // converter. A missing member leaves the layer's default.
    if (element->IsNull())
      layer.Element.reset();
    else
      layer.Element = MarkupNodeConverter::Read(*element);
  }
  // Layers nest: the function hands itself over as the reader of the inner list. The depth of this
  // recursion is bounded by the nesting limit of the JSON.
  o.List<AnimationLayer>("layers", layer.Layers, ReadLayer);
  o.List<AnimationTrack>("tracks", layer.Tracks, ReadTrack);
  return layer;
}

}  // namespace

AnimationDocument AnimationJson::Deserialize(std::string_view json) {
  const JsonValue value = base::JsonReader::Parse(json);
  // The text "null" is valid JSON and gets through the parser, so it is turned away here with a
  // message of its own.
  if (value.IsNull()) throw base::JsonException("The document is not an animation.");
  LenientObject o(value, "The document must be a JSON object.");
  AnimationDocument document;
  o.Int32("version", document.Version);
  o.Float("duration", document.Duration);
  o.Float("width", document.Width);
  o.Float("height", document.Height);
  // A null list reads as no layers.
  std::optional<std::vector<AnimationLayer>> layers;
  o.List<AnimationLayer>("layers", layers, ReadLayer);
  if (layers) document.Layers = std::move(*layers);
  return document;
}

}  // namespace markup
