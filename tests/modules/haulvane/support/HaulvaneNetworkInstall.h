#pragma once

#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// The firm's reference lists (HaulvaneFirm, HaulvaneWork) as its install answers them: its six ports and
// ten terminals, eight shipping lines, the lanes with their rates and tariffs, the rate zones, the
// drivers, the six hired units and the yard.
struct HaulvaneNetworkData {
  base::wire::RecordList<modules::haulvane::Place> Places;
  base::wire::RecordList<modules::haulvane::TerminalRow> Terminals;
  base::wire::RecordList<modules::haulvane::ShippingLineRow> ShippingLines;
  base::wire::RecordList<modules::haulvane::LaneRow> Lanes;
  base::wire::RecordList<modules::haulvane::RateRow> Rates;
  base::wire::RecordList<modules::haulvane::TariffRow> Tariffs;
  modules::haulvane::ZoneListing Zones;
  base::wire::RecordList<modules::haulvane::DriverRow> Drivers;
  base::wire::RecordList<modules::haulvane::EquipmentRow> Equipment;
  base::wire::RecordList<modules::haulvane::YardRow> Yards;

  static HaulvaneNetworkData Sample();
};

// Scripts the list reads of the places, terminals, lines, lanes, rates, tariffs, zones, drivers,
// equipment and yards pages on `install`.
void ScriptHaulvaneNetwork(test_support::ScriptedInstall& install,
                           const HaulvaneNetworkData& data = HaulvaneNetworkData::Sample());

}  // namespace haulvane_test
