/*
 * Reads the module's carried map contract once and answers lookups of its layers and panel
 * sections from that result. Read calls Parse on first use and keeps either the parsed contract or
 * the failure; Layer, Layers and Sections all go through it. The references they return point into
 * that static result and stay valid until the program ends.
 */
#include "modules/haulvane/screens/map/MapContract.h"

#include <exception>

#include "base/Exceptions.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "base/Text.h"
#include "markup/contracts/CarriedContracts.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace modules::haulvane {

namespace {

// Absent and of another type both come back as no value, so optional entries such as glyph stay
// distinct from an empty string.
std::optional<std::string> MapContractString(const base::JsonValue& object, std::string_view name) {
  const base::JsonValue* value = object.Find(name);
  if (!value || value->Kind() != base::JsonValueKind::String) return std::nullopt;
  return std::string(value->GetString());
}

// Either the parsed contract or the failure of reading it, decided once.
struct MapContractReading {
  MapContract::Parsed Contract;
  std::exception_ptr Failure;
};

}  // namespace

const MapContract::Parsed& MapContract::Read() {
  // A function-local static is initialised once even when first uses race.
  static const MapContractReading reading = [] {
    MapContractReading result;
    try {
      result.Contract = Parse(HaulvaneContracts::Carried().Read(FileName));
    } catch (...) {
      // Kept rather than let out, because a static whose initialiser throws is initialised again
      // at the next use; this way the file is read once and each later call fails with the same
      // exception.
      result.Failure = std::current_exception();
    }
    return result;
  }();
  if (reading.Failure) std::rethrow_exception(reading.Failure);
  return reading.Contract;
}

const MapContractLayer& MapContract::Layer(const std::string& id) {
  // The first layer wins if two share an id.
  for (const auto& layer : Read().Layers)
    if (layer.Id == id) return layer;
  throw base::KeyNotFoundException(std::string(FileName) + " has no layer '" + id + "'.");
}

const std::vector<MapContractLayer>& MapContract::Layers() {
  return Read().Layers;
}

const std::vector<std::string>& MapContract::Sections() {
  return Read().Sections;
}

std::string MapContract::Text(const base::JsonValue& object, std::string_view name) {
  return MapContractString(object, name).value_or("");
}

MapContract::Parsed MapContract::Parse(std::string_view text) {
  Parsed parsed;
  const base::JsonValue root = base::JsonReader::Parse(text);
  // Members() refuses a root of another kind with the reader's wrong-type error.
  (void)root.Members();
  if (const base::JsonValue* layers = root.Find("layers");
      layers && layers->Kind() == base::JsonValueKind::Array) {
    for (const base::JsonValue& entry : layers->Items()) {
      (void)entry.Members();
      MapContractLayer layer;
      layer.Id = Text(entry, "id");
      // An entry whose id is absent, empty or not a string cannot be looked up, so it is left out
      // without an error.
      if (layer.Id.empty()) continue;
      const base::JsonValue* toggle = entry.Find("toggle");
      // Only a JSON true counts; an absent toggle or the string true leaves it off.
      layer.Toggle = toggle && toggle->Kind() == base::JsonValueKind::True;
      if (const base::JsonValue* legend = entry.Find("legend");
          legend && legend->Kind() == base::JsonValueKind::Array) {
        for (const base::JsonValue& row : legend->Items()) {
          (void)row.Members();
          layer.Legend.push_back({MapContractString(row, "swatch"), Text(row, "text")});
        }
      }
      layer.Label = Text(entry, "label");
      layer.Source = Text(entry, "source");
      layer.Glyph = MapContractString(entry, "glyph");
      layer.One = Text(entry, "one");
      layer.Many = Text(entry, "many");
      parsed.Layers.push_back(std::move(layer));
    }
  }
  if (const base::JsonValue* panel = root.Find("layerPanel")) {
    (void)panel->Members();
    const std::string sections = Text(*panel, "sections");
    // Titles follow the first colon: Order: Land · Roads · gives Land and Roads, as the empty last
    // piece is dropped. With no colon there are no sections.
    const auto colon = sections.find(':');
    if (colon != std::string::npos) {
      for (const std::string& piece : base::Split(std::string_view(sections).substr(colon + 1), U'·')) {
        std::string title = base::Trim(piece);
        if (!title.empty()) parsed.Sections.push_back(std::move(title));
      }
    }
  }
  return parsed;
}

}  // namespace modules::haulvane
