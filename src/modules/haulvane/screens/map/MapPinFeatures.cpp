/*
 * Turns each list of a MapPins record into point features for the layers that MapPage::Show fills.
 * The three methods share one shape: a null list gives an empty result, null entries are skipped,
 * and missing text becomes an empty string instead of dropping the pin. They keep no state, so
 * every call builds new features. The kinds "port", "terminal" and "city" are keys that
 * MapPage::KindWord turns into words.
 */
#include "modules/haulvane/screens/map/MapPinFeatures.h"

#include "tirsane/maps/PointFeature.h"

namespace modules::haulvane {

using tirsane::maps::MapTone;
using tirsane::maps::PinShape;
using tirsane::maps::PointFeature;

tirsane::maps::MapFeatures MapPinFeatures::Ports(const MapPins& pins) {
  tirsane::maps::MapFeatures out;
  if (!pins.Ports) return out;
  for (const auto& port : *pins.Ports) {
    if (!port) continue;
    const std::string locode = port->Locode.value_or("");
    const std::string name = port->Name.value_or("");
    auto feature = std::make_shared<PointFeature>(locode, "port",
                                                  tirsane::maps::GeoPoint{port->Latitude, port->Longitude});
    feature->SetLabel(locode);
    feature->SetMono(true);
    const auto caveat = port->Caveat();
    // The caveat is added only when there is one, so the tooltip does not end in a stray
    // separator.
    feature->SetTooltip(locode + " · " + name + (caveat ? " · " + *caveat : ""));
    feature->SetPin(PinShape::Diamond);
    feature->SetTone(MapTone::Accent);
    // Any value but the two named reads as the city's point, so a pin of unknown origin is not
    // presented as the port's own position.
    const std::string placedBy = port->PlacedBy == "terminals" ? "its terminals"
                                 : port->PlacedBy == "locode"  ? "its UN/LOCODE point (about a kilometre)"
                                                               : "its city's point, not the port";
    feature->SetFields({{"LOCODE", locode, true}, {"Name", name, false}, {"Placed by", placedBy, false}});
    out.push_back(std::move(feature));
  }
  return out;
}

tirsane::maps::MapFeatures MapPinFeatures::Terminals(const MapPins& pins) {
  tirsane::maps::MapFeatures out;
  if (!pins.Terminals) return out;
  for (const auto& terminal : *pins.Terminals) {
    if (!terminal) continue;
    const std::string name = terminal->Name.value_or("");
    const std::string port = terminal->PortLocode.value_or("");
    const std::string code = terminal->Code.value_or("");
    auto feature =
        std::make_shared<PointFeature>(terminal->Id.value_or(""), "terminal",
                                       tirsane::maps::GeoPoint{terminal->Latitude, terminal->Longitude});
    // A port "USABC" with code "T1" gives the label "USABC·T1" and the tooltip "USABC·T1 · name".
    // Without a code the name serves as both, and the label is not set in mono.
    if (!code.empty()) {
      // No spaces round this "·": the pair reads as one code.
      const std::string coded = port + "·" + code;
      feature->SetLabel(coded);
      feature->SetMono(true);
      feature->SetTooltip(coded + " · " + name);
    } else {
      feature->SetLabel(name);
      feature->SetTooltip(name);
    }
    feature->SetPin(PinShape::Square);
    feature->SetTone(MapTone::AccentText);
    feature->SetFields({{"Terminal", name, false}, {"Port", port, true}});
    out.push_back(std::move(feature));
  }
  return out;
}

tirsane::maps::MapFeatures MapPinFeatures::Cities(const MapPins& pins) {
  tirsane::maps::MapFeatures out;
  if (!pins.Cities) return out;
  for (const auto& city : *pins.Cities) {
    if (!city) continue;
    const std::string name = city->Name.value_or("");
    const std::string state = city->State.value_or("");
    auto feature = std::make_shared<PointFeature>(city->PlaceGeoid.value_or(""), "city",
                                                  tirsane::maps::GeoPoint{city->Latitude, city->Longitude});
    feature->SetLabel(name);
    // A census-designated place is marked twice, by " · CDP" here and by the hollow pin, so the
    // two tests of IsCdp must agree.
    feature->SetTooltip(name + ", " + state + (city->IsCdp ? " · CDP" : ""));
    feature->SetPin(city->IsCdp ? PinShape::HollowDot : PinShape::Dot);
    feature->SetTone(MapTone::Text);
    feature->SetFields({{"City", name, false}, {"State", state, false}});
    out.push_back(std::move(feature));
  }
  return out;
}

}  // namespace modules::haulvane
