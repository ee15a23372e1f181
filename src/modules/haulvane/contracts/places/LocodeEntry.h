#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/ComposedLabel.h"
#include "modules/haulvane/contracts/places/LocodeFunctions.h"

namespace modules::haulvane {

// One location of the UN/LOCODE list.
struct LocodeEntry {
  QX_WIRE_RECORD(LocodeEntry);
  QX_MEMBER(base::wire::NullableText, Locode);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Country);      // as IsoCountry's code
  QX_MEMBER(base::wire::NullableText, Subdivision);  // state or province as the list gives it
  QX_MEMBER(std::optional<double>, Latitude);        // none when the list has no coordinates
  QX_MEMBER(std::optional<double>, Longitude);
  QX_MEMBER(LocodeFunctions, Functions) = LocodeFunctions::None;
  QX_COMPUTED(IsPort);
  QX_COMPUTED(ComposedLabel);

  bool IsPort() const { return HasFlag(Functions, LocodeFunctions::Port); }
  std::string ComposedLabel() const { return JoinLabel(Locode, Name); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LocodeEntry);
