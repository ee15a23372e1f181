#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/map/CityPin.h"
#include "modules/haulvane/contracts/map/PortPin.h"
#include "modules/haulvane/contracts/map/TerminalPin.h"

namespace modules::haulvane {

// Everything the network map pins, with the install's sentences about them.
struct MapPins {
  QX_WIRE_RECORD(MapPins);
  QX_MEMBER(base::wire::RecordList<PortPin>, Ports);
  QX_MEMBER(base::wire::RecordList<TerminalPin>, Terminals);
  QX_MEMBER(base::wire::RecordList<CityPin>, Cities);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Notes);  // shown after the map page's own notes
  QX_COMPUTED(Any);

  // Some pin to show; notes alone do not count, nor do lists that arrived null.
  bool Any() const;

  // Four empty lists, one shared value: what the map starts from before its first read completes.
  static const MapPins& Empty();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::MapPins);
