#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IAppointmentReads.h"
#include "modules/haulvane/contracts/ports/IBookingContainerReads.h"
#include "modules/haulvane/contracts/ports/IBookingReads.h"
#include "modules/haulvane/contracts/ports/IChargeReads.h"
#include "modules/haulvane/contracts/ports/ICityLocations.h"
#include "modules/haulvane/contracts/ports/IContainerReads.h"
#include "modules/haulvane/contracts/ports/ICountryDirectory.h"
#include "modules/haulvane/contracts/ports/IDriverReads.h"
#include "modules/haulvane/contracts/ports/IEquipmentReads.h"
#include "modules/haulvane/contracts/ports/IHazmatRouteLayer.h"
#include "modules/haulvane/contracts/ports/ILaneReads.h"
#include "modules/haulvane/contracts/ports/ILineTerminalReads.h"
#include "modules/haulvane/contracts/ports/ILocodeDirectory.h"
#include "modules/haulvane/contracts/ports/ILowBridgeLayer.h"
#include "modules/haulvane/contracts/ports/IOrderReads.h"
#include "modules/haulvane/contracts/ports/IPlaceReads.h"
#include "modules/haulvane/contracts/ports/IPostalCodeDirectory.h"
#include "modules/haulvane/contracts/ports/IQuoteContainerReads.h"
#include "modules/haulvane/contracts/ports/IQuoteReads.h"
#include "modules/haulvane/contracts/ports/IRailCrossingLayer.h"
#include "modules/haulvane/contracts/ports/IRateReads.h"
#include "modules/haulvane/contracts/ports/IServiceAreaRuleReads.h"
#include "modules/haulvane/contracts/ports/IShippingLineReads.h"
#include "modules/haulvane/contracts/ports/ITariffReads.h"
#include "modules/haulvane/contracts/ports/ITerminalCatalogue.h"
#include "modules/haulvane/contracts/ports/ITerminalReads.h"
#include "modules/haulvane/contracts/ports/ITripReads.h"
#include "modules/haulvane/contracts/ports/ITruckNetworkLayer.h"
#include "modules/haulvane/contracts/ports/ITruckParkingLayer.h"
#include "modules/haulvane/contracts/ports/IWeighStationLayer.h"
#include "modules/haulvane/contracts/ports/IYardPositionReads.h"
#include "modules/haulvane/contracts/ports/IYardReads.h"
#include "modules/haulvane/contracts/ports/IZoneReads.h"

namespace modules::haulvane {

// The relay clients of the ports nothing in this program calls yet: each holds the install's relay client
// (a missing one throws ArgumentNullException naming "relay") and declares no operations.

class AppointmentReadsRelayClient final : public IAppointmentReads {
 public:
  explicit AppointmentReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class BookingContainerReadsRelayClient final : public IBookingContainerReads {
 public:
  explicit BookingContainerReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class BookingReadsRelayClient final : public IBookingReads {
 public:
  explicit BookingReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class ChargeReadsRelayClient final : public IChargeReads {
 public:
  explicit ChargeReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class CityLocationsRelayClient final : public ICityLocations {
 public:
  explicit CityLocationsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class ContainerReadsRelayClient final : public IContainerReads {
 public:
  explicit ContainerReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class CountryDirectoryRelayClient final : public ICountryDirectory {
 public:
  explicit CountryDirectoryRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class DriverReadsRelayClient final : public IDriverReads {
 public:
  explicit DriverReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class EquipmentReadsRelayClient final : public IEquipmentReads {
 public:
  explicit EquipmentReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class HazmatRouteLayerRelayClient final : public IHazmatRouteLayer {
 public:
  explicit HazmatRouteLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class LaneReadsRelayClient final : public ILaneReads {
 public:
  explicit LaneReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class LineTerminalReadsRelayClient final : public ILineTerminalReads {
 public:
  explicit LineTerminalReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class LocodeDirectoryRelayClient final : public ILocodeDirectory {
 public:
  explicit LocodeDirectoryRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class LowBridgeLayerRelayClient final : public ILowBridgeLayer {
 public:
  explicit LowBridgeLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class OrderReadsRelayClient final : public IOrderReads {
 public:
  explicit OrderReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class PlaceReadsRelayClient final : public IPlaceReads {
 public:
  explicit PlaceReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class PostalCodeDirectoryRelayClient final : public IPostalCodeDirectory {
 public:
  explicit PostalCodeDirectoryRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class QuoteContainerReadsRelayClient final : public IQuoteContainerReads {
 public:
  explicit QuoteContainerReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class QuoteReadsRelayClient final : public IQuoteReads {
 public:
  explicit QuoteReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class RailCrossingLayerRelayClient final : public IRailCrossingLayer {
 public:
  explicit RailCrossingLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class RateReadsRelayClient final : public IRateReads {
 public:
  explicit RateReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class ServiceAreaRuleReadsRelayClient final : public IServiceAreaRuleReads {
 public:
  explicit ServiceAreaRuleReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class ShippingLineReadsRelayClient final : public IShippingLineReads {
 public:
  explicit ShippingLineReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TariffReadsRelayClient final : public ITariffReads {
 public:
  explicit TariffReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TerminalCatalogueRelayClient final : public ITerminalCatalogue {
 public:
  explicit TerminalCatalogueRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TerminalReadsRelayClient final : public ITerminalReads {
 public:
  explicit TerminalReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TripReadsRelayClient final : public ITripReads {
 public:
  explicit TripReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TruckNetworkLayerRelayClient final : public ITruckNetworkLayer {
 public:
  explicit TruckNetworkLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class TruckParkingLayerRelayClient final : public ITruckParkingLayer {
 public:
  explicit TruckParkingLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class WeighStationLayerRelayClient final : public IWeighStationLayer {
 public:
  explicit WeighStationLayerRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class YardPositionReadsRelayClient final : public IYardPositionReads {
 public:
  explicit YardPositionReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
      : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class YardReadsRelayClient final : public IYardReads {
 public:
  explicit YardReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

class ZoneReadsRelayClient final : public IZoneReads {
 public:
  explicit ZoneReadsRelayClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
