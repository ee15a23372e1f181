/*
 * Holds the expected wire shape of the haulage records as a constant table of strings and hands it
 * out as a read-only span. Nothing here interprets the strings: the catalogue tests split them
 * into members, find each record by name among the kinds HaulvaneRelayJson declares and among the
 * written samples, and compare names, order, JSON forms and defaults. A mistake in a line
 * therefore compiles and only shows when those tests run. When a record's wire members change, its
 * line has to change with them, because the sample's member names must equal the line's stored
 * members followed by its written-only ones.
 */
#include "modules/haulvane/contracts/HaulvaneCatalogueLines.h"

namespace modules::haulvane::test {
namespace {

// ParseMembers cuts at each comma plus space, then at the first space, then at "=", and last
// strips a trailing "?", so the question mark belongs before any default and a default cannot
// contain a comma followed by a space. "status enum=3" gives name status, kind enum, default 3,
// which {} must read back as. Plain "text" reads back as null, while text="" reads back as an
// empty string. Adjacent literals join with nothing between them, so a piece broken inside a
// member or after a comma keeps its trailing space. An empty third string means no written-only
// members.
const CatalogueLine kLines[] = {
    {"Appointment",
     "ref text, terminalId text, date date, window time, containerNum text, kind enum, status enum, "
     "changedAt instant?",
     "end time, note text"},
    {"AppointmentBoard",
     "date date, terminals list, slots slots, needs list, missed list, terminalWindows map", "columns list"},
    {"AppointmentConfirmed", "appointment record, container record, trip record, refusal text", ""},
    {"AppointmentMoved", "appointment record, trip record, refusal text", ""},
    {"AppointmentRequested", "appointment record, refusal text", ""},
    {"BillingOutcome", "invoiceId text, count int, net decimal, records list, refusal text", "raised bool"},
    {"BillingRow",
     "charge record, customerOrganizationId text, customerRef text, code text, customerName text=\"\", "
     "codeName text=\"\"",
     "from text"},
    {"BoardRow",
     "order record, current record, tripCount int, status enum?, numbers list, customer text, driverName "
     "text, reefer bool",
     "trip record, held bool, tripOf text, driverLine text"},
    {"BoardTrip", "orderRef text, route text, leg text, container text, window text, held bool", ""},
    {"Booking",
     "ref text, customerRef text, customerOrganizationId text, laneCode text, invoiceWhen enum=1, "
     "fromQuoteRef text, steamshipLineOrganizationId text=\"\", vessel text=\"\", mbl text=\"\", eta date?, "
     "status enum, changedAt instant?, parties list, ownerObjectId text",
     "partyList list"},
    {"BookingContainer", "bookingRef text, seq int, size text, number text=\"\", lineId text",
     "id text, numbered bool"},
    {"BookingContainerLine", "lineId text, size text, number text", ""},
    {"BookingOrder", "order record, current record, status enum?, numbers list", ""},
    {"BookingRow",
     "booking record, customer record, steamshipLine record, lane record, containerLines int, numbered int, "
     "chargeCount int, pendingCount int, invoicedCount int, value decimal, notYetInvoiced decimal, "
     "sharesCustRef bool, openOrders int",
     ""},
    {"BookingSave", "booking record, create bool, containers list, charges list", ""},
    {"BookingSaved", "booking record, refusal text", "stored bool"},
    {"CatalogueRow", "entry record, inList bool", ""},
    {"CatalogueTerminal",
     "id text, locode text, code text, name text, operator text, address text=\"\", latitude number?, "
     "longitude number?",
     ""},
    {"CatalogueTerminalPage", "entries list, total long", ""},
    {"CatalogueTerminalRow", "entry record, inList bool, addsPort bool", ""},
    {"Charge",
     "id text, ownerKind enum, ownerRef text, line int, chargeCodeId text, scope enum, direction enum, "
     "amount decimal, state enum, provenance text=\"Unrated\", movedFrom text, description text=\"\", qty "
     "decimal=1, unit text=\"\", rate decimal, invoiceId text, payeeId text=\"\", containerLineId text=\"\"",
     ""},
    {"ChargeCodeSummary",
     "id text, code text, name text, isRetired bool, incomeAccount text=\"\", expenseAccount text=\"\"", ""},
    {"ChargeLineInput",
     "id text, chargeCodeId text, description text, qty decimal, unit text, rate decimal, direction enum, "
     "payeeId text=\"\", scope enum, containerLineId text=\"\", provenance text",
     ""},
    {"CityCode", "postalCode text, heldBy text", ""},
    {"CityListing", "rows list, inside int, rules int, edition text, note text", ""},
    {"CityLocation", "placeGeoid text, name text, state text, latitude number, longitude number, isCdp bool",
     ""},
    {"CityPin", "placeGeoid text, name text, state text, latitude number, longitude number, isCdp bool", ""},
    {"CityPostalCode",
     "country text, postalCode text, state text, city text, cityLsad text, placeGeoid text, isCdp bool?, "
     "method text=\"\", overlapPct number?, edition text=\"\"",
     ""},
    {"CityView", "city record, reasons list, excluded bool, codes list",
     "heldCodes int, onlyByItsOwnRule bool"},
    {"CodeHolders", "code text, holders list", ""},
    {"ContactAffiliation", "organizationId text, organizationName text, role text, isPrimary bool", ""},
    {"ContactChoice", "id text, name text, title text", ""},
    {"ContactNomination", "record text, role text", ""},
    {"ContactReach", "phone text, email text", ""},
    {"ContactRecord", "contact record, actsFor list", ""},
    {"ContactRow", "contact record, at record, organization record, nominations list", ""},
    {"ContactSummary", "id text, name text, email text, phone text, isArchived bool", ""},
    {"Container",
     "num text, size text, steamshipLineOrganizationId text=\"\", mbl text=\"\", customerOrganizationId "
     "text=\"\", terminalId text=\"\", lastFreeDay date?, perDiem decimal, chassis text=\"\", genset "
     "text=\"\", status enum=1, changedAt instant?, priorStatus enum?, outGatedOn date?, returnBy date?",
     ""},
    {"ContainerRow",
     "container record, line record, customer record, terminal record, lfdDays int?, orders list", ""},
    {"ContainerSaved", "container record, refusal text", "stored bool"},
    {"HaulvaneDriver",
     "organizationId text, first text=\"\", last text=\"\", cdl text=\"\", twic text=\"\", endorsements "
     "text=\"\", domicileLocode text=\"\", tripsPerDay int?, subcontracted bool, settlement text=\"\", "
     "insurer text=\"\", insuranceExpiry date?, contactId text=\"\", changedAt instant?, tradingName "
     "text=\"\", offDutyOn date?",
     ""},
    {"DriverDraft",
     "organizationId text, newOrganizationName text, first text=\"\", last text=\"\", tradingName text=\"\", "
     "cdl text=\"\", twic text=\"\", endorsements text=\"\", domicileLocode text=\"\", tripsPerDay "
     "text=\"\", subcontracted bool, settlement text=\"\", insurer text=\"\", insuranceExpiry date?, "
     "contactId text=\"\", isNew bool=true",
     ""},
    {"DriverRow",
     "driver record, organization record, domicile text, trips list, minutesLeft int, contact record, "
     "insuranceLapsed bool, offToday bool",
     "registeredName text, name text"},
    {"DriverSaved", "driver record, refusal text, createdOrganizationId text", "stored bool"},
    {"DutyRow", "driver record, today list, openToday int", "id text, atCapacity bool, reefer bool"},
    {"EquipmentRow", "unit record, days int?, underContainers list", ""},
    {"EquipmentSaved", "unit record, refusal text", "stored bool"},
    {"EquipmentUnit",
     "num text, kind text, pool text, status enum=3, onHireSince date?, rate decimal, lastInspection date?, "
     "lastKnown text=\"\", inShopSince date?, changedAt instant?, returnBy date?",
     "onHire bool"},
    {"HazmatRoute",
     "id text, routeId text, designation enum, classes list, routeName text, restrictionText text, "
     "jurisdiction text, bounds bounds, geometryJson text",
     "feature record, severity enum"},
    {"IsoCountry", "code text, name text", "composedLabel text"},
    {"Lane",
     "code text, name text, portLocode text, originTerminalId text, destinationKind enum, destinationRef "
     "text, miles int?",
     "serviceType text"},
    {"LaneRow", "lane record, origin record, destination record, port record, activeRates int",
     "originName text, destinationName text"},
    {"LaneSaved", "lane record, refusal text", "stored bool"},
    {"LineCall", "line text, services text, empties text, freeTime text", ""},
    {"LineChoice", "organizationId text, name text, scac text=\"\"", ""},
    {"LineTerminal",
     "lineOrganizationId text, terminalId text, services text=\"\", empties text=\"\", freeTime text=\"\", "
     "chassisPool text=\"\", appointmentSystem text=\"\", dualTransactions bool?",
     "id text"},
    {"LinkedTerminal", "terminalId text, name text, firms text, port text", ""},
    {"LocodeEntry",
     "locode text, name text, country text, subdivision text, latitude number?, longitude number?, functions "
     "enum",
     "isPort bool, composedLabel text"},
    {"LocodePage", "entries list, total long", ""},
    {"LocodeQuery", "text text, firstCountry text, country text, kind enum, excluding list", ""},
    {"LowBridge",
     "id text, structureNumber text, route text, featureIntersected text, facilityCarried text, "
     "clearanceUnderFt number, posting text, bounds bounds, geometryJson text",
     "severity enum, feature record"},
    {"MapPins", "ports list, terminals list, cities list, notes list", "any bool"},
    {"MapReach", "hasPins bool, hasLayers bool", ""},
    {"MapSelection", "kind text, title text, facts list", ""},
    {"MapSelectionFact", "label text, value text", ""},
    {"NeedsRow", "container record, terminal text, line text, lastFreeDayDue bool", ""},
    {"OperationsSnapshot",
     "today date, containerNumbersMissing int?, unratedChargeLines int?, unbilledOnQuotes decimal?, "
     "unbilledOnBookings decimal?, unbilledOnOrders decimal?, ordersOnBoard int?, tripsWithoutDriver int?, "
     "needingDriver list, atOrPastLastFreeDay int?, held int?, chassisOffHireDue int?",
     "unbilledScale decimal"},
    {"OperationsStatus", "yard text, onDuty int?, withoutDriver int?", ""},
    {"Order",
     "ref text, bookingRef text, customerOrganizationId text, laneCode text, containerLineId text=\"\", "
     "secondContainerLineId text=\"\", changedAt instant?, parties list, ownerObjectId text",
     "partyList list, isTwin bool, lineIds list"},
    {"OrderRow",
     "order record, customer record, lane record, chargeCount int, pendingCount int, tripCount int, value "
     "decimal, notYetInvoiced decimal, currentTrip record, tripRows list, status enum?, containerNumbers "
     "list",
     "tripList list, numbers list"},
    {"OrderSave", "order record, charges list, removedTrips list, raisedTrips list, editedTrips list", ""},
    {"OrderSaved", "order record, refusal text", "stored bool"},
    {"OrganizationAddress",
     "line1 text=\"\", line2 text=\"\", city text=\"\", state text=\"\", postalCode text=\"\", country "
     "text=\"\"",
     ""},
    {"OrganizationRow",
     "organization record, classes list, people list, line record, lineTerminals int, operated list, driver "
     "record",
     "operatedTerminals list"},
    {"OrganizationSummary",
     "id text, name text, status enum, address record, roles list, tradingName text, taxId text, phone text",
     "isVendor bool"},
    {"PartyContact", "id text, name text, title text, phone text, email text", ""},
    {"PayeeChoice", "id text, name text", ""},
    {"PerDiemSchedule", "freeDays int, tiers list", ""},
    {"PerDiemTier", "sizeGroup text, fromDay int, toDay int?, dailyRate decimal", ""},
    {"Place", "locode text, name text, kind enum, authority text=\"\", country text=\"\", timeZone text=\"\"",
     "composedLabel text"},
    {"PlaceCataloguePage", "rows list, total long, inYourList int", ""},
    {"PlaceSaved", "place record, refusal text, referenceEntry record", "stored bool"},
    {"PortPin", "locode text, name text, latitude number, longitude number, placedBy text=\"terminals\"",
     "caveat text"},
    {"PostalCity", "country text, state text, city text, placeGeoid text, codes list, edition text=\"\"",
     "postalCodes int"},
    {"Quote",
     "ref text, customerRef text, kind enum, customerOrganizationId text, validUntil date?, laneCode text, "
     "equipment text, containersExpected int, status enum, bookingRef text, changedAt instant?, parties "
     "list, ownerObjectId text",
     "partyList list"},
    {"QuoteCharges", "own list, movedAway list", ""},
    {"QuoteContainer", "quoteRef text, seq int, size text, qty int=1, note text=\"\"", "id text"},
    {"QuoteContainerLine", "size text, qty int, note text", ""},
    {"QuoteRow",
     "quote record, customer record, lane record, chargeCount int, pendingCount int, value decimal, "
     "notYetInvoiced decimal, containerLines int, pastValid bool",
     ""},
    {"QuoteSave", "quote record, create bool, containers list, charges list", ""},
    {"QuoteSaved", "quote record, refusal text", "stored bool"},
    {"RailCrossing",
     "id text, crossingId text, open bool, public bool?, warningDevice text, railroad text, street text, "
     "bounds bounds, geometryJson text",
     "feature record"},
    {"Rate",
     "id text, tariffId text, chargeCode text, origin record, destination record, price record, from date?, "
     "to date?, return record, changedAt instant?",
     ""},
    {"RateChoices", "tariffs list, charges list, ports list, terminals list, zones list", ""},
    {"RatedLine", "key text, rate decimal?, provenance text, refusal text, candidates list",
     "needsPick bool"},
    {"RateEndpoint", "type enum, ref text, state text=\"\"", "complete bool, key text"},
    {"RateEndpointNames", "ports map, terminals map, zones map", ""},
    {"RatePrice", "basis enum, flat decimal?, scale list, perMile decimal?, minimum decimal?",
     "scaleList list"},
    {"RateResolution",
     "rateId text, tariffId text, rank int, matchedEnd record, basis enum, amount decimal, origin record, "
     "destination record, from date?, to date?",
     ""},
    {"RateReturn", "type enum, ref text=\"\"", ""},
    {"RateRow",
     "rate record, tariff record, originLabel text, destinationLabel text, returnLabel text=\"\", partyName "
     "text=\"\"",
     "party text"},
    {"RateSaved", "rate record, refusal text", "stored bool"},
    {"RatingInput", "key text, chargeCodeId text, qty decimal, size text", ""},
    {"RecordParty", "role text, organizationId text, contactId text=\"\"", ""},
    {"RoadFeature",
     "id text, kind text, label text, fields list, severity enum, bounds bounds, geometryJson text", ""},
    {"RoadFeatureField", "label text, value text, mono bool", ""},
    {"ScalePrice", "equipment text, amount decimal", ""},
    {"ServiceAreaAnchor", "kind text, id text, label text, latitude number?, longitude number?",
     "isPlaced bool"},
    {"ServiceAreaCity",
     "placeGeoid text, name text, state text, county text, countyGeoid text, cbsa text, cbsaTitle text, "
     "latitude number, longitude number, isCdp bool, locode text",
     "label text"},
    {"ServiceAreaCounty", "geoid text, name text, state text", ""},
    {"ServiceAreaListing", "rules list, cities list, excluded list, note text, excludedReasons map",
     "footer text"},
    {"ServiceAreaMarket", "cbsa text, title text", ""},
    {"ServiceAreaMember", "city record, reasons list", ""},
    {"ServiceAreaPreview", "adds int, alreadyInside int, stayExcluded int, refusal text", "text text"},
    {"ServiceAreaReach", "canStore bool, canResolve bool", ""},
    {"ServiceAreaRule",
     "kind enum, key text, label text, miles int?, anchor text=\"\", anchorKind text=\"\", addedAt instant?, "
     "addedBy text=\"\"",
     "id text, what text, reason text"},
    {"ShippingLine", "organizationId text, scac text, deskContactId text=\"\", perDiem record", ""},
    {"ShippingLineDraft",
     "organizationId text, newOrganizationName text, scac text, deskContactId text=\"\", isNew bool=true, "
     "perDiem record",
     ""},
    {"ShippingLineRow",
     "line record, organization record, deskContact record, deskContactStale bool, terminals list", ""},
    {"ShippingLineSave", "draft record, terminalIds list", ""},
    {"ShippingLineSaved", "line record, refusal text, createdOrganizationId text", "stored bool"},
    {"Tariff",
     "id text, direction enum, partyOrganizationId text, market text=\"\", note text=\"\", from date?, to "
     "date?, status enum=1, changedAt instant?",
     "isStandard bool"},
    {"TariffDraft",
     "id text, direction enum?, partyOrganizationId text, market text, from date?, to date?, note text", ""},
    {"TariffRateLine", "rate record, pair text", ""},
    {"TariffRow", "tariff record, party text, lines list", "rates int"},
    {"TariffSaved", "tariff record, refusal text", ""},
    {"Terminal",
     "id text, name text, operatorOrganizationId text, firms text=\"\", kind enum, portLocode text=\"\", "
     "gate text=\"\", appointmentSystem text=\"\", chassisPool text=\"\", dualTransactions bool?, "
     "gateContactId text=\"\", timeZone text=\"\", catalogueId text=\"\", smdg text=\"\", address text=\"\", "
     "latitude number?, longitude number?",
     "fromCatalogue bool"},
    {"TerminalCataloguePage", "rows list, total long, inYourList int", ""},
    {"TerminalPin", "id text, name text, portLocode text, code text, latitude number, longitude number", ""},
    {"TerminalRow",
     "terminal record, operator record, port record, alsoOperates list, gateContact record, linesCalling "
     "list, calls list",
     "lineCalls list, lines list"},
    {"TerminalSaved", "terminal record, refusal text", "stored bool"},
    {"Trip",
     "ref text, orderRef text, seq int, type enum, from record, to record, date date?, start time?, end "
     "time?, driverId text, status enum",
     "needsDriver bool, window text"},
    {"TripChoice", "id text, name text", ""},
    {"TripChoices", "terminals list, ports list, sites list, yards list, drivers list", ""},
    {"TripCompleted", "trip record, moved list, refusal text, gatedIn list", ""},
    {"TripDraft", "type enum?, from record, to record, date date?, start time?, end time?, driverId text",
     ""},
    {"TripEdit", "ref text, draft record", ""},
    {"TripEnd", "kind enum, id text", ""},
    {"TripRow", "trip record, from text, to text, driver text", "route text"},
    {"TripTaken", "trip record, refusal text, priorDriver text", ""},
    {"TruckNetworkSegment",
     "id text, designation enum, route text, localName text, designationLabel text, bounds bounds, "
     "geometryJson text",
     "feature record"},
    {"TruckParking",
     "id text, name text, highwayRoute text, milePost text, spaces int?, bounds bounds, geometryJson text",
     "feature record"},
    {"WeighStation",
     "id text, kind enum, name text, roadway text, direction text, stationType text, bounds bounds, "
     "geometryJson text",
     "feature record"},
    {"Yard", "id text, name text, placeLocode text, blocks list, changedAt instant?", "positions int"},
    {"YardBlockSize", "block enum, positions int", ""},
    {"YardBlockView", "block enum, tiles list", "occupied int, summary text"},
    {"YardBoard", "yards list, yard record, blocks list", "occupied int, header text"},
    {"YardPosition", "yardId text, position text, unitNum text, kind enum, gatedInAt instant", "id text"},
    {"YardRow", "yard record, place text, occupiedBy enummap", "positions int, occupied int"},
    {"YardSaved", "yard record, refusal text", ""},
    {"YardTile", "position text, unit text, detail text, dot enum, gatedInAt instant?, daysInPosition int?",
     "open bool"},
    {"Zone", "id text, name text, kind enum, linkedPlaceId text, created date?, basis text=\"\"",
     "isFallback bool"},
    {"ZoneHolding", "zoneId text, zoneName text", ""},
    {"ZoneListing", "rows list, heldCodes int, overlappingCodes list", ""},
    {"ZoneMembership", "zoneId text, postalCode text, validFrom date, validTo date?", "isOpen bool"},
    {"ZonePickRow", "state text, city text, county text, code text, otherHolders list", ""},
    {"ZoneRow", "zone record, codes list, lanes int", "openCodes int"},
    {"ZoneSaved", "zone record, refusal text", ""},
};

}  // namespace

// The table has internal linkage, so other source files reach it through this function. The span
// refers to an array with static storage whose pointers lead to string literals, so it stays valid
// for the whole run, and callers may keep it or call again at no real cost, as the tests do when
// they loop over the lines and then ask for the size. The order seen is the order written above;
// the tests look records up by name, so the position of a line does not affect them, but naming a
// record twice fails the uniqueness check.
std::span<const CatalogueLine> CatalogueLines() {
  // The array converts to the span implicitly and its length comes from the array type, so a line
  // added to or removed from the table needs no count updated here. No line is copied. The
  // elements are plain pointers to literals, fixed before any dynamic initialisation runs, so the
  // result is usable even from another file's static initialisers.
  return kLines;
}

}  // namespace modules::haulvane::test
