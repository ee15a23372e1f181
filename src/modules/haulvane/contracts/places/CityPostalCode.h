#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One pairing of a postal code with a city from the postal-code directory.
struct CityPostalCode {
  QX_WIRE_RECORD(CityPostalCode);
  QX_MEMBER(base::wire::NullableText, Country);
  QX_MEMBER(base::wire::NullableText, PostalCode);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(base::wire::NullableText, City);
  QX_MEMBER(base::wire::NullableText, CityLsad);  // city, town, census-designated place ...
  QX_MEMBER(base::wire::NullableText, PlaceGeoid);
  QX_MEMBER(std::optional<bool>, IsCdp);  // none when the directory does not say
  QX_MEMBER(base::wire::NullableText, Method,
            WhenMissing(std::string())) = std::string();  // how the directory paired them
  QX_MEMBER(std::optional<double>, OverlapPct);           // none when not measured
  QX_MEMBER(base::wire::NullableText, Edition, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityPostalCode);
