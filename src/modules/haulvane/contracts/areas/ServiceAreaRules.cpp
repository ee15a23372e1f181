#include "modules/haulvane/contracts/areas/ServiceAreaRules.h"

#include <cmath>
#include <string>

#include "base/Exceptions.h"

namespace modules::haulvane {

ServiceAreaRule ServiceAreaRules::RadiusRule(const ServiceAreaAnchor* anchor, std::int32_t miles) {
  base::ThrowIfNull(anchor, "anchor");
  return ServiceAreaRule{.Kind = ServiceAreaRuleKind::Radius,
                         .Key = base::wire::TextOf(anchor->Id) + ":" + std::to_string(miles),
                         .Label = anchor->Label,
                         .Miles = miles,
                         .Anchor = anchor->Id,
                         .AnchorKind = anchor->Kind,
                         .AddedAt = std::nullopt,
                         .AddedBy = std::string()};
}

double ServiceAreaRules::MilesBetween(double latitude1, double longitude1, double latitude2,
                                      double longitude2) {
  // The order of operations is kept as the install computes, so both sides agree to the last bit.
  constexpr double pi = 3.141592653589793;
  const double deltaLatitude = (latitude2 - latitude1) * pi / 180;
  const double deltaLongitude = (longitude2 - longitude1) * pi / 180;
  const double a = std::sin(deltaLatitude * 0.5);
  const double b = std::sin(deltaLongitude * 0.5);
  const double c1 = std::cos(pi * latitude1 / 180);
  const double c2 = std::cos(pi * latitude2 / 180);
  const double h = std::sqrt(a * a + b * (c1 * c2 * b));
  // Held at 1 against rounding; NaN stays NaN, as std::min would not keep it.
  return std::asin(h > 1.0 ? 1.0 : h) * 7917.5226;
}

}  // namespace modules::haulvane
