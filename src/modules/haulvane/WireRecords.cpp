// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"
#include "modules/haulvane/contracts/appointments/NeedsRow.h"
#include "modules/haulvane/contracts/areas/CityCode.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMember.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"
#include "modules/haulvane/contracts/areas/ZonePickRow.h"
#include "modules/haulvane/contracts/billing/BillingOutcome.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/charges/RatingInput.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"
#include "modules/haulvane/contracts/drivers/DriverDraft.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/drivers/DriverSaved.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/contracts/lanes/LaneSaved.h"
#include "modules/haulvane/contracts/lines/LineTerminal.h"
#include "modules/haulvane/contracts/lines/LinkedTerminal.h"
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"
#include "modules/haulvane/contracts/lines/PerDiemTier.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"
#include "modules/haulvane/contracts/lines/ShippingLineDraft.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/lines/ShippingLineSaved.h"
#include "modules/haulvane/contracts/map/CityLocation.h"
#include "modules/haulvane/contracts/map/CityPin.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/MapSelection.h"
#include "modules/haulvane/contracts/map/MapSelectionFact.h"
#include "modules/haulvane/contracts/map/PortPin.h"
#include "modules/haulvane/contracts/map/TerminalPin.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"
#include "modules/haulvane/contracts/operations/BoardTrip.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/orders/OrderSave.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"
#include "modules/haulvane/contracts/parties/ContactAffiliation.h"
#include "modules/haulvane/contracts/parties/ContactNomination.h"
#include "modules/haulvane/contracts/parties/ContactRecord.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationAddress.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/contracts/places/CatalogueRow.h"
#include "modules/haulvane/contracts/places/CityPostalCode.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/places/PlaceTally.h"
#include "modules/haulvane/contracts/places/PostalCity.h"
#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteContainerLine.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/quotes/QuoteSave.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"
#include "modules/haulvane/contracts/rates/RatePrice.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"
#include "modules/haulvane/contracts/rates/RateReturn.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/RateSaved.h"
#include "modules/haulvane/contracts/rates/ScalePrice.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffRateLine.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/contracts/rates/TariffSaved.h"
#include "modules/haulvane/contracts/roads/HazmatRoute.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/roads/RailCrossing.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/roads/RoadFeatureField.h"
#include "modules/haulvane/contracts/roads/TruckNetworkSegment.h"
#include "modules/haulvane/contracts/roads/TruckParking.h"
#include "modules/haulvane/contracts/roads/WeighStation.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"
#include "modules/haulvane/contracts/rows/ContactReach.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/rows/MapReach.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"
#include "modules/haulvane/contracts/rows/TerminalCataloguePage.h"
#include "modules/haulvane/contracts/rows/YardSaved.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalPage.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"
#include "modules/haulvane/contracts/terminals/LineCall.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/contracts/terminals/TerminalSaved.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripChoice.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripEdit.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/yards/YardBlockSize.h"
#include "modules/haulvane/contracts/yards/YardBlockView.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/contracts/yards/YardTile.h"
#include "modules/haulvane/contracts/zones/CodeHolders.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "modules/haulvane/contracts/zones/ZoneMembership.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"
#include "modules/haulvane/contracts/zones/ZoneSaved.h"

// Each line compiles the member table of one record, so a record whose header declares its table
// as compiled once needs its line here, and only here. The names are written in full because no
// namespace is opened. The lines follow the order of the includes above, folder by folder, which
// makes a missing entry easy to spot. This first group covers contracts/appointments.
QX_WIRE_DESCRIBE(modules::haulvane::Appointment);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentBoard);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentConfirmed);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentMoved);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentRequested);
QX_WIRE_DESCRIBE(modules::haulvane::NeedsRow);
// The areas folder. ZonePickRow, last in the group, belongs here and not with the zone records at
// the end, because its header sits in areas.
QX_WIRE_DESCRIBE(modules::haulvane::CityCode);
QX_WIRE_DESCRIBE(modules::haulvane::CityListing);
QX_WIRE_DESCRIBE(modules::haulvane::CityView);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaAnchor);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaCity);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaCounty);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaListing);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaMarket);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaMember);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaPreview);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaRule);
QX_WIRE_DESCRIBE(modules::haulvane::ZonePickRow);
// The billing folder, a group of two: the outcome and the row.
QX_WIRE_DESCRIBE(modules::haulvane::BillingOutcome);
QX_WIRE_DESCRIBE(modules::haulvane::BillingRow);
// The bookings folder. BookingSave and BookingSaved differ by one letter but are separate records
// with a table each, and the same pairing returns for orders and quotes.
QX_WIRE_DESCRIBE(modules::haulvane::Booking);
QX_WIRE_DESCRIBE(modules::haulvane::BookingContainer);
QX_WIRE_DESCRIBE(modules::haulvane::BookingContainerLine);
QX_WIRE_DESCRIBE(modules::haulvane::BookingOrder);
QX_WIRE_DESCRIBE(modules::haulvane::BookingRow);
QX_WIRE_DESCRIBE(modules::haulvane::BookingSave);
QX_WIRE_DESCRIBE(modules::haulvane::BookingSaved);
// The charges folder. QuoteCharges is not among these; its header is under rows.
QX_WIRE_DESCRIBE(modules::haulvane::Charge);
QX_WIRE_DESCRIBE(modules::haulvane::ChargeCodeSummary);
QX_WIRE_DESCRIBE(modules::haulvane::ChargeLineInput);
QX_WIRE_DESCRIBE(modules::haulvane::RatedLine);
QX_WIRE_DESCRIBE(modules::haulvane::RatingInput);
// The containers folder. ContainerRow is listed further down with the rows group, where its header
// lives.
QX_WIRE_DESCRIBE(modules::haulvane::Container);
QX_WIRE_DESCRIBE(modules::haulvane::ContainerSaved);
// The dispatch folder. TripCompleted and TripTaken are described here and not with the trips,
// following their headers.
QX_WIRE_DESCRIBE(modules::haulvane::BoardRow);
QX_WIRE_DESCRIBE(modules::haulvane::DutyRow);
QX_WIRE_DESCRIBE(modules::haulvane::TripCompleted);
QX_WIRE_DESCRIBE(modules::haulvane::TripTaken);
// The drivers folder. HaulvaneDriver comes last because the group is sorted by name, as its
// includes are.
QX_WIRE_DESCRIBE(modules::haulvane::DriverDraft);
QX_WIRE_DESCRIBE(modules::haulvane::DriverRow);
QX_WIRE_DESCRIBE(modules::haulvane::DriverSaved);
QX_WIRE_DESCRIBE(modules::haulvane::HaulvaneDriver);
// The equipment folder: the row, the saved answer and the unit each get their own table.
QX_WIRE_DESCRIBE(modules::haulvane::EquipmentRow);
QX_WIRE_DESCRIBE(modules::haulvane::EquipmentSaved);
QX_WIRE_DESCRIBE(modules::haulvane::EquipmentUnit);
// The lanes folder, sorted as its includes are.
QX_WIRE_DESCRIBE(modules::haulvane::Lane);
QX_WIRE_DESCRIBE(modules::haulvane::LaneRow);
QX_WIRE_DESCRIBE(modules::haulvane::LaneSaved);
// The lines folder, which is about shipping lines. ShippingLineSave is missing from this run
// because its header is under rows; ShippingLineSaved is the one found here.
QX_WIRE_DESCRIBE(modules::haulvane::LineTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::LinkedTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::PerDiemSchedule);
QX_WIRE_DESCRIBE(modules::haulvane::PerDiemTier);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLine);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineDraft);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineRow);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineSaved);
// The map folder. CityLocation and ZoneHolding are described here and not with the areas or zones
// groups, again following their headers.
QX_WIRE_DESCRIBE(modules::haulvane::CityLocation);
QX_WIRE_DESCRIBE(modules::haulvane::CityPin);
QX_WIRE_DESCRIBE(modules::haulvane::MapPins);
QX_WIRE_DESCRIBE(modules::haulvane::MapSelection);
QX_WIRE_DESCRIBE(modules::haulvane::MapSelectionFact);
QX_WIRE_DESCRIBE(modules::haulvane::PortPin);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalPin);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneHolding);
// The operations folder. BoardTrip is a different record from the BoardRow of the dispatch group,
// and OperationsStatus is listed under rows.
QX_WIRE_DESCRIBE(modules::haulvane::BoardTrip);
QX_WIRE_DESCRIBE(modules::haulvane::OperationsSnapshot);
// The orders folder, with both OrderSave and OrderSaved; dropping either as a seeming duplicate
// would leave that record without its compiled table.
QX_WIRE_DESCRIBE(modules::haulvane::Order);
QX_WIRE_DESCRIBE(modules::haulvane::OrderRow);
QX_WIRE_DESCRIBE(modules::haulvane::OrderSave);
QX_WIRE_DESCRIBE(modules::haulvane::OrderSaved);
// The parties folder, holding contacts and organizations together. OrganizationRow, ContactChoice
// and ContactReach are in the rows group instead.
QX_WIRE_DESCRIBE(modules::haulvane::ContactAffiliation);
QX_WIRE_DESCRIBE(modules::haulvane::ContactNomination);
QX_WIRE_DESCRIBE(modules::haulvane::ContactRecord);
QX_WIRE_DESCRIBE(modules::haulvane::ContactRow);
QX_WIRE_DESCRIBE(modules::haulvane::ContactSummary);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationAddress);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationSummary);
QX_WIRE_DESCRIBE(modules::haulvane::PartyContact);
QX_WIRE_DESCRIBE(modules::haulvane::RecordParty);
// The places folder. CatalogueRow here is not the CatalogueTerminalRow of the terminals group.
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueRow);
QX_WIRE_DESCRIBE(modules::haulvane::CityPostalCode);
QX_WIRE_DESCRIBE(modules::haulvane::IsoCountry);
QX_WIRE_DESCRIBE(modules::haulvane::LocodeEntry);
QX_WIRE_DESCRIBE(modules::haulvane::LocodePage);
QX_WIRE_DESCRIBE(modules::haulvane::LocodeQuery);
QX_WIRE_DESCRIBE(modules::haulvane::Place);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceCataloguePage);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceSaved);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceTally);
QX_WIRE_DESCRIBE(modules::haulvane::PostalCity);
// The quotes folder. Containers and their lines have quote records of their own, separate from the
// matching booking records, so a member added to one side does not appear in the other's table.
QX_WIRE_DESCRIBE(modules::haulvane::Quote);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteContainer);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteContainerLine);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteRow);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteSave);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteSaved);
// The rates folder, tariffs included. RateChoices and RateEndpointNames are left to the rows
// group, so RateEndpoint here and RateEndpointNames there are two records.
QX_WIRE_DESCRIBE(modules::haulvane::Rate);
QX_WIRE_DESCRIBE(modules::haulvane::RateEndpoint);
QX_WIRE_DESCRIBE(modules::haulvane::RatePrice);
QX_WIRE_DESCRIBE(modules::haulvane::RateResolution);
QX_WIRE_DESCRIBE(modules::haulvane::RateReturn);
QX_WIRE_DESCRIBE(modules::haulvane::RateRow);
QX_WIRE_DESCRIBE(modules::haulvane::RateSaved);
QX_WIRE_DESCRIBE(modules::haulvane::ScalePrice);
QX_WIRE_DESCRIBE(modules::haulvane::Tariff);
QX_WIRE_DESCRIBE(modules::haulvane::TariffDraft);
QX_WIRE_DESCRIBE(modules::haulvane::TariffRateLine);
QX_WIRE_DESCRIBE(modules::haulvane::TariffRow);
QX_WIRE_DESCRIBE(modules::haulvane::TariffSaved);
// The roads folder. RoadFeature and RoadFeatureField have tables of their own beside those of the
// specific records, such as LowBridge and WeighStation.
QX_WIRE_DESCRIBE(modules::haulvane::HazmatRoute);
QX_WIRE_DESCRIBE(modules::haulvane::LowBridge);
QX_WIRE_DESCRIBE(modules::haulvane::RailCrossing);
QX_WIRE_DESCRIBE(modules::haulvane::RoadFeature);
QX_WIRE_DESCRIBE(modules::haulvane::RoadFeatureField);
QX_WIRE_DESCRIBE(modules::haulvane::TruckNetworkSegment);
QX_WIRE_DESCRIBE(modules::haulvane::TruckParking);
QX_WIRE_DESCRIBE(modules::haulvane::WeighStation);
// The rows folder, which cuts across the other subjects: contacts, containers, lines, quotes,
// rates and yards all have records here. When a record seems absent from its subject's group, look
// here before adding a line, since a second line would describe it twice.
QX_WIRE_DESCRIBE(modules::haulvane::ContactChoice);
QX_WIRE_DESCRIBE(modules::haulvane::ContactReach);
QX_WIRE_DESCRIBE(modules::haulvane::ContainerRow);
QX_WIRE_DESCRIBE(modules::haulvane::LineChoice);
QX_WIRE_DESCRIBE(modules::haulvane::MapReach);
QX_WIRE_DESCRIBE(modules::haulvane::OperationsStatus);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationRow);
QX_WIRE_DESCRIBE(modules::haulvane::PayeeChoice);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteCharges);
QX_WIRE_DESCRIBE(modules::haulvane::RateChoices);
QX_WIRE_DESCRIBE(modules::haulvane::RateEndpointNames);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaReach);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineSave);
// Easily confused with CatalogueTerminalPage in the next group; the two are distinct records from
// different folders.
QX_WIRE_DESCRIBE(modules::haulvane::TerminalCataloguePage);
// The saved answer for yards sits here because its header is under rows, so the yards group
// further down has none.
QX_WIRE_DESCRIBE(modules::haulvane::YardSaved);
// The terminals folder. LineTerminal and LinkedTerminal belong to the lines group, and TerminalPin
// to the map group.
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminalPage);
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminalRow);
QX_WIRE_DESCRIBE(modules::haulvane::LineCall);
QX_WIRE_DESCRIBE(modules::haulvane::Terminal);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalRow);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalSaved);
// The trips folder. TripChoice and TripChoices are two records that differ by one letter, and both
// need their line.
QX_WIRE_DESCRIBE(modules::haulvane::Trip);
QX_WIRE_DESCRIBE(modules::haulvane::TripChoice);
QX_WIRE_DESCRIBE(modules::haulvane::TripChoices);
QX_WIRE_DESCRIBE(modules::haulvane::TripDraft);
QX_WIRE_DESCRIBE(modules::haulvane::TripEdit);
QX_WIRE_DESCRIBE(modules::haulvane::TripEnd);
QX_WIRE_DESCRIBE(modules::haulvane::TripRow);
// The yards folder, from the yard itself to its blocks, positions and tiles. YardBoard is separate
// from the AppointmentBoard described at the top.
QX_WIRE_DESCRIBE(modules::haulvane::Yard);
QX_WIRE_DESCRIBE(modules::haulvane::YardBlockSize);
QX_WIRE_DESCRIBE(modules::haulvane::YardBlockView);
QX_WIRE_DESCRIBE(modules::haulvane::YardBoard);
QX_WIRE_DESCRIBE(modules::haulvane::YardPosition);
QX_WIRE_DESCRIBE(modules::haulvane::YardRow);
QX_WIRE_DESCRIBE(modules::haulvane::YardTile);
// The zones folder, the last group. A new folder sorted after it would continue from here, with
// its includes added in the same place above.
QX_WIRE_DESCRIBE(modules::haulvane::CodeHolders);
QX_WIRE_DESCRIBE(modules::haulvane::Zone);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneListing);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneMembership);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneRow);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneSaved);
