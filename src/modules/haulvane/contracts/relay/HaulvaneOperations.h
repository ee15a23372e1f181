/*
 * Holds the operations as X-macro lists from which their other forms are expanded. A port's list
 * takes a macro as its parameter and applies it to each row, so one list yields the operation
 * objects and their addresses here, and the declarations, definitions and wire types of the client
 * class through HaulvaneRelayClientMacros.h. Lists are found by pasting the port's name after
 * QX_HAULVANE_, so that name must be spelled alike in the list's macro, in QX_HAULVANE_PORTS and
 * in the client macros. A port left out of QX_HAULVANE_PORTS gets no entry in All.
 */
#pragma once

#include <array>

#include "application/relay/RelayClientMacros.h"
#include "application/relay/RelayOperation.h"

namespace modules::haulvane {

// The module key every haulage port travels under.
inline constexpr const char* HaulvaneModule = "haulvane";

// The 167 operations of the haulage ports, one list per port: port, method (without its "Async"),
// contract fingerprint and the arguments' names in the order they are written. Each port's operations in
// its declaration order; the clients are written from these lists and send nothing else, so an operation
// is its port method and its row here.
// clang-format off
// Commercial: quotes, bookings, orders, billing, charge rating, rates, tariffs, shipping lines, lanes and
// the parties views.
#define QX_HAULVANE_QuoteQueries(X)                                  \
  X(QuoteQueries, List, "73a8b4776d8265a2")                          \
  X(QuoteQueries, CustomerChoices, "c572e70ae93f38c4")               \
  X(QuoteQueries, LaneChoices, "e1f051c14667dba2")                   \
  X(QuoteQueries, Containers, "6b1e398b00c05824", reference)         \
  X(QuoteQueries, Charges, "ae21f52092d28107", reference)            \
  X(QuoteQueries, PartyContacts, "ef1c7b8b7d3b0b81", organizationId) \
  X(QuoteQueries, ChargeCodeChoices, "86752b81ad9ace12", used)

// The client of this port is written with no declared exceptions, so its Declared answers none
// whatever type a fault carries.
#define QX_HAULVANE_QuoteCommands(X)                      \
  X(QuoteCommands, Save, "b4a52bf5bea05b65", save)        \
  X(QuoteCommands, Delete, "3bda2c15cf7f0ae4", reference)

// Argument names belong to their row and are not shared between ports: the second one is target
// here and in BookingTransitions, but to in OrderTransitions.
#define QX_HAULVANE_QuoteTransitions(X)                                  \
  X(QuoteTransitions, Transition, "0f46e6a7e24e67a4", reference, target)

// The key is quoteRef here, while the Delete and Transition rows for quotes write reference.
#define QX_HAULVANE_QuoteConversion(X)                      \
  X(QuoteConversion, Convert, "a1c6485a286ed148", quoteRef)

// Method names recur across ports, each with its own fingerprint: List is 73a8b4776d8265a2 in
// QuoteQueries and 91bc2080bc4441b9 here. A row copied from another list needs both its port name
// and its fingerprint replaced.
#define QX_HAULVANE_BookingQueries(X)                                  \
  X(BookingQueries, List, "91bc2080bc4441b9")                          \
  X(BookingQueries, CustomerChoices, "6b3e04ad438a6797")               \
  X(BookingQueries, LaneChoices, "321070ff9441f3cf")                   \
  X(BookingQueries, SteamshipLineChoices, "f68edc4b04214481")          \
  X(BookingQueries, Containers, "f3adfac66a654832", reference)         \
  X(BookingQueries, Charges, "4235138396f7f7e3", reference)            \
  X(BookingQueries, MovedToOrders, "473f3e7a0023adc9", reference)      \
  X(BookingQueries, PartyContacts, "217a186c88731e04", organizationId) \
  X(BookingQueries, ChargeCodeChoices, "c91fa893fd732ddf", used)

#define QX_HAULVANE_BookingCommands(X)                      \
  X(BookingCommands, Save, "db48771ea9a46343", save)        \
  X(BookingCommands, Delete, "1a6a6d6a06f78511", reference)

#define QX_HAULVANE_BookingTransitions(X)                                  \
  X(BookingTransitions, Transition, "0f865bfa969ccb59", reference, target)

// The keys go by several names within this one port: bookingRef, orderRef, reference, and plain
// order and booking in ContainerOf and RaiseRefusal. TripQueries has a RaiseRefusal too, which
// takes orderRef, so a row cannot be moved between the two lists by changing the port name alone.
#define QX_HAULVANE_OrderQueries(X)                                    \
  X(OrderQueries, List, "c0c3bb51abc8c34e")                            \
  X(OrderQueries, Booking, "cc6771d27ee932e9", bookingRef)             \
  X(OrderQueries, ContainerLines, "3a2c5ea524d74a72", bookingRef)      \
  X(OrderQueries, ContainerOf, "b7c13dc24241a685", order)              \
  X(OrderQueries, Customer, "4f0ccdf3c38b6e22", organizationId)        \
  X(OrderQueries, ForBookingWithTrips, "c5b016d4818e7825", bookingRef) \
  X(OrderQueries, LaneChoices, "4950d034d31ec056")                     \
  X(OrderQueries, Charges, "41e02b61e2d0f092", reference)              \
  X(OrderQueries, ChargeCodeChoices, "bf3637d05c1cb4ee", used)         \
  X(OrderQueries, PartyContacts, "6aa8c3056f972a95", organizationId)   \
  X(OrderQueries, OrganizationChoices, "743cc04d7c2b364f")             \
  X(OrderQueries, PayeeChoices, "476f5ec515264c94")                    \
  X(OrderQueries, Trips, "b3e7ed1e07e74171", orderRef)                 \
  X(OrderQueries, RaiseRefusal, "54e5f36f4a7f1c51", booking)

// Raise and Save are separate operations with separate arguments, draft and save, unlike
// RateCommands, where one Save takes a create argument.
#define QX_HAULVANE_OrderCommands(X)                      \
  X(OrderCommands, Raise, "bb5d4c1012a5c9a3", draft)      \
  X(OrderCommands, Save, "fde92ef2fba67d22", save)        \
  X(OrderCommands, Delete, "7c742679033e6110", reference)

#define QX_HAULVANE_OrderTransitions(X)                              \
  X(OrderTransitions, Transition, "c50a0324960c6a23", reference, to)

// A single row still needs the list form, because the macros that paste the port's name expect a
// list they can hand X to.
#define QX_HAULVANE_BillingQueries(X)         \
  X(BillingQueries, List, "10ef41dc3bce55f0")

// One Raise is one relay call that carries the whole of chargeIds.
#define QX_HAULVANE_BillingCommands(X)                     \
  X(BillingCommands, Raise, "80848f23fc016192", chargeIds)

// The lane code and customer are sent once beside all the lines, so several lines need no call
// each. This port's client declares no exceptions, although it is built among the reads that
// mostly do.
#define QX_HAULVANE_ChargeRating(X)                                                       \
  X(ChargeRating, RateLines, "4d0e1af432b7ea69", laneCode, customerOrganizationId, lines)

// Rows without arguments end at the fingerprint, which leaves the variadic part of X empty;
// QX_HAULVANE_OPERATION relies on __VA_OPT__ to drop the comma in that case.
#define QX_HAULVANE_RateQueries(X)            \
  X(RateQueries, List, "64b4e1e7818b905b")    \
  X(RateQueries, All, "91d33ac78090cadc")     \
  X(RateQueries, Choices, "e24675a81236edd3") \
  X(RateQueries, Names, "3207b1313e864bae")

// create is an argument of Save and not an operation of its own, so both of its values travel
// under the same fingerprint.
#define QX_HAULVANE_RateCommands(X)                       \
  X(RateCommands, Save, "906af753ddca32ec", rate, create) \
  X(RateCommands, Delete, "55d2a0baf7dafbe8", id)

#define QX_HAULVANE_TariffQueries(X)                            \
  X(TariffQueries, List, "a7567edb01f24722")                    \
  X(TariffQueries, PartyChoices, "e9f9b72387fa261a", direction) \
  X(TariffQueries, MarketChoices, "4e39be79d235cb4a")

// Move sends only id and to, without the draft that Save takes.
#define QX_HAULVANE_TariffCommands(X)                        \
  X(TariffCommands, Save, "09fcddecd6d45047", draft, create) \
  X(TariffCommands, Move, "c9343e285bebdba7", id, to)        \
  X(TariffCommands, Delete, "62aec1dc7ca28718", id)

// LinkedTerminals names its key lineOrganizationId, whereas DeskChoices uses organizationId;
// DeskReach goes by contactId.
#define QX_HAULVANE_ShippingLineQueries(X)                                        \
  X(ShippingLineQueries, List, "ec1dec90f7db3598")                                \
  X(ShippingLineQueries, LinkedTerminals, "55a576cfff8fd9b3", lineOrganizationId) \
  X(ShippingLineQueries, TerminalChoices, "22268bbd4b62433e")                     \
  X(ShippingLineQueries, OrganizationChoices, "9fc918d358e13894", editing)        \
  X(ShippingLineQueries, DeskChoices, "b8b9499434958017", organizationId)         \
  X(ShippingLineQueries, DeskReach, "01525e628f214a49", contactId)

// Delete goes by organizationId because the row has no other key; the rate, tariff and lane lists
// use id, id and code.
#define QX_HAULVANE_ShippingLineCommands(X)                           \
  X(ShippingLineCommands, Save, "021c90d09d319265", save)             \
  X(ShippingLineCommands, Delete, "1b3385dcdc061409", organizationId)

// The client of this port passes no DeclaredFault, so an accounting fault that QuoteQueries would
// turn into AccountingNotComposedException maps to none here.
#define QX_HAULVANE_LaneQueries(X)                    \
  X(LaneQueries, List, "05a56cb91f083d6e")            \
  X(LaneQueries, TerminalChoices, "cffa8d6f06db40a8") \
  X(LaneQueries, PortChoices, "06ab7fef006ce3c7")

#define QX_HAULVANE_LaneCommands(X)                       \
  X(LaneCommands, Save, "33bf0bf9826008e3", lane, create) \
  X(LaneCommands, Delete, "25310adbd48b5278", code)

// Both rows take no arguments, yet the client does declare AccountingNotComposed, so a fault of
// that type is mapped for either of them.
#define QX_HAULVANE_PartyViews(X)                  \
  X(PartyViews, Organizations, "def250d6af36de12") \
  X(PartyViews, Contacts, "2b00fc1870aa235d")

// Operations: containers, trips, dispatch, appointments, drivers, equipment, yards, the snapshot and the
// status line.
#define QX_HAULVANE_ContainerQueries(X)                         \
  X(ContainerQueries, List, "53920267556fa875")                 \
  X(ContainerQueries, ConsigneeOf, "f7d71b458cd67c89", box)     \
  X(ContainerQueries, LineChoices, "adbd050dfcaed8d9")          \
  X(ContainerQueries, CustomerChoices, "3e7691d83753712b")      \
  X(ContainerQueries, UnitChoices, "1cac57994c1b631f", gensets) \
  X(ContainerQueries, TerminalChoices, "030b9a4b271e57b3")

#define QX_HAULVANE_ContainerCommands(X)                            \
  X(ContainerCommands, Save, "43c2dd8065111ea0", container, create) \
  X(ContainerCommands, Delete, "400f80c9c323396c", num)

#define QX_HAULVANE_ContainerTransitions(X)                        \
  X(ContainerTransitions, Transition, "0031113527e272b9", num, to)

#define QX_HAULVANE_TripQueries(X)                           \
  X(TripQueries, Choices, "72cca1f8f8fbd1ad", orderRef)      \
  X(TripQueries, RaiseRefusal, "a20df9529f5dc1b0", orderRef)

// Only Take names a driver; Complete is sent with the trip's reference alone.
#define QX_HAULVANE_DispatchCommands(X)                            \
  X(DispatchCommands, Take, "a9ba28b5fd5cf85c", tripRef, driverId) \
  X(DispatchCommands, Complete, "59dd91a10062606d", tripRef)

// Port and method together identify a row, since Board has three shapes: no argument here, date in
// AppointmentBoard and yardId in YardQueries.
#define QX_HAULVANE_DispatchBoard(X)           \
  X(DispatchBoard, Today, "776749bcdcbfd58b")  \
  X(DispatchBoard, Board, "9c381d6454ff83fc")  \
  X(DispatchBoard, OnDuty, "c32879f02c3f6088")

// Only Request takes the container, terminal and date. The other three rows work from
// appointmentRef, and Move adds a window but no date, so a change of date cannot be expressed
// through it.
#define QX_HAULVANE_AppointmentCommands(X)                                                    \
  X(AppointmentCommands, Request, "8a335d4510498040", containerNum, terminalId, date, window) \
  X(AppointmentCommands, Confirm, "9e873c524d0888bb", appointmentRef)                         \
  X(AppointmentCommands, Move, "80dd8357b31c7cc6", appointmentRef, window)                    \
  X(AppointmentCommands, Cancel, "9729f67bc144d79f", appointmentRef)

#define QX_HAULVANE_AppointmentBoard(X)                \
  X(AppointmentBoard, Today, "cd80045a86a9250c")       \
  X(AppointmentBoard, Board, "f5a0029e9064fe5e", date)

// Organization and OrganizationChoices are separate rows with different arguments, organizationId
// and editing, as are Contact and ContactChoices.
#define QX_HAULVANE_DriverQueries(X)                                   \
  X(DriverQueries, List, "14730a4321f247f3")                           \
  X(DriverQueries, OrganizationChoices, "e081576c1719caf2", editing)   \
  X(DriverQueries, Organization, "d89419f1e49582bd", organizationId)   \
  X(DriverQueries, ContactChoices, "b8e5f3ecce11283a", organizationId) \
  X(DriverQueries, Contact, "00d8b118c6edaf97", contactId)             \
  X(DriverQueries, PlaceChoices, "883ea2d5d81d3eeb")

// ToggleOffToday sends only organizationId, so a caller cannot say which state it wants to end in.
#define QX_HAULVANE_DriverCommands(X)                                   \
  X(DriverCommands, Save, "71c430c4d0c4076f", draft)                    \
  X(DriverCommands, ToggleOffToday, "ffe0b8cc83e8f0f3", organizationId) \
  X(DriverCommands, Delete, "87355376418176c3", organizationId)

#define QX_HAULVANE_EquipmentQueries(X)          \
  X(EquipmentQueries, List, "390e9e7ee0b4a6bc")  \
  X(EquipmentQueries, Today, "6a7ca0494db09871")

// Transition sits among the commands here, whereas containers have a separate ContainerTransitions
// port for it. OffHire is its own row and takes just num, with no target state.
#define QX_HAULVANE_EquipmentCommands(X)                        \
  X(EquipmentCommands, Save, "eeb1f4455318e52a", unit, create)  \
  X(EquipmentCommands, Transition, "e299ed991c5ce1aa", num, to) \
  X(EquipmentCommands, OffHire, "1673f47e9787d70b", num)        \
  X(EquipmentCommands, Delete, "6954fb0f7fd75337", num)

#define QX_HAULVANE_YardQueries(X)                  \
  X(YardQueries, Board, "83c15d4a8b3c0022", yardId) \
  X(YardQueries, List, "aa85082eca7af030")          \
  X(YardQueries, PlaceChoices, "4fa6facc51c13091")

#define QX_HAULVANE_YardCommands(X)                        \
  X(YardCommands, Save, "456ed789e2f95106", draft, create) \
  X(YardCommands, Delete, "229ce010d4d5450e", id)

#define QX_HAULVANE_OperationsQueries(X)             \
  X(OperationsQueries, Snapshot, "bd0da40f1655381c")

// The two yard ids stand side by side, so their order matters: yardId first, then
// lastOpenedYardId.
#define QX_HAULVANE_OperationsStatus(X)                                   \
  X(OperationsStatus, Read, "6919e459ff961978", yardId, lastOpenedYardId)

// Network and geography: places, cities, service areas, the map, zones and terminals.
#define QX_HAULVANE_PlaceQueries(X)                                                             \
  X(PlaceQueries, List, "bea29f689e3ed963")                                                     \
  X(PlaceQueries, CountryChoices, "b95eb6826cf6821c")                                           \
  X(PlaceQueries, ListReference, "c4fa22b961ade7ff", query, skip, take)                         \
  X(PlaceQueries, Catalogue, "295b546d156ce8e3", text, country, kind, skip, take, firstCountry) \
  X(PlaceQueries, HomeCountry, "e87f5596c963ed2b")

// AddFromCatalogue takes all its picks in one call; TerminalCommands has a row of the same name
// with its own fingerprint.
#define QX_HAULVANE_PlaceCommands(X)                            \
  X(PlaceCommands, Save, "16a8bf619f942507", place)             \
  X(PlaceCommands, AddFromCatalogue, "0f808316a8f96871", picks)

#define QX_HAULVANE_CityQueries(X)                           \
  X(CityQueries, List, "5f5924f8a59360c8")                   \
  X(CityQueries, PickRows, "ec6afb5bd78e0eb5", zoneId, date)

#define QX_HAULVANE_CityCommands(X)                  \
  X(CityCommands, Exclude, "c574ca5ede7e4af0", city) \
  X(CityCommands, Include, "e222fbf67892b052", city)

// Preview takes a rule just as ServiceAreaCommands.Add does, but it belongs to the query port.
#define QX_HAULVANE_ServiceAreaQueries(X)                  \
  X(ServiceAreaQueries, List, "7bed2adca9999899")          \
  X(ServiceAreaQueries, Preview, "77b0b85abb836f92", rule) \
  X(ServiceAreaQueries, Anchors, "24c1308255065630")       \
  X(ServiceAreaQueries, Reach, "8653a9c4cfb9b7c5")

// Add takes a whole rule, while Remove needs only its ruleId. Cities go singly through AddCity or
// together, as picks, through AddCities.
#define QX_HAULVANE_ServiceAreaCommands(X)                      \
  X(ServiceAreaCommands, Add, "e0038e33c7282aaa", rule)         \
  X(ServiceAreaCommands, AddCity, "7541a5e0a774c02b", city)     \
  X(ServiceAreaCommands, AddCities, "4fe77d355064428d", picks)  \
  X(ServiceAreaCommands, ExcludeCity, "2c987e7f4db1e99e", city) \
  X(ServiceAreaCommands, Remove, "75a33a81ba3bfdbf", ruleId)

// The box is written as its south-west corner followed by its north-east one, latitude before
// longitude in both: south, west, north, east. limit comes last in each row that has one; States,
// Counties and Find have none.
#define QX_HAULVANE_ServiceAreaCities(X)                                           \
  X(ServiceAreaCities, Find, "d49092fbe2d4ca6c", placeGeoids)                      \
  X(ServiceAreaCities, Search, "d2b013fecd27843f", text, limit)                    \
  X(ServiceAreaCities, InBox, "7f3621e87418c64b", south, west, north, east, limit) \
  X(ServiceAreaCities, Markets, "1024bd7474c03813", text, limit)                   \
  X(ServiceAreaCities, States, "e517e784012c56d3")                                 \
  X(ServiceAreaCities, Counties, "6ea24e6601e7aae8", state)

// The layer rows end in viewport and zoom, with any selector in front: roadClass for Roads, kind
// for RoadLayer. Describe also has a kind, paired there with an id, and the two rows share nothing
// but the name.
#define QX_HAULVANE_MapQueries(X)                                     \
  X(MapQueries, Reach, "b0356f0a386b1692")                            \
  X(MapQueries, Pins, "31df16f34c9508e3")                             \
  X(MapQueries, Describe, "96563f218c10e7a5", kind, id)               \
  X(MapQueries, States, "ee4a6e4fec359968", viewport, zoom)           \
  X(MapQueries, Counties, "323544622ce69b78", viewport, zoom)         \
  X(MapQueries, Buildings, "d32f83b9bef20307", viewport, zoom)        \
  X(MapQueries, Roads, "ca1bc981c3751342", roadClass, viewport, zoom) \
  X(MapQueries, Water, "9bbea010cf412381", viewport, zoom)            \
  X(MapQueries, Zctas, "07cfa846a4ed17f7", viewport, zoom)            \
  X(MapQueries, ZoneHoldings, "b151ffe2f7bfcc50")                     \
  X(MapQueries, RoadLayer, "e4075be4951fb594", kind, viewport, zoom)

// CodesOn asks about a single date, while OtherHolders takes a set of codes and effFrom, the name
// that ZoneCommands.SaveEdit uses as well.
#define QX_HAULVANE_ZoneQueries(X)                                         \
  X(ZoneQueries, List, "f1295639893a5562")                                 \
  X(ZoneQueries, CodesOn, "4a7da525b9eca311", zoneId, date)                \
  X(ZoneQueries, OtherHolders, "2bf0ff4ce252bedd", zoneId, codes, effFrom) \
  X(ZoneQueries, Today, "bd10be225dfb31c3")

// SaveEdit sends the zone, its codes, effFrom and the reason in one relay call, so there is no
// separate operation for the codes.
#define QX_HAULVANE_ZoneCommands(X)                                                   \
  X(ZoneCommands, SaveEdit, "cf68886cfc8ff97a", zone, create, codes, effFrom, reason) \
  X(ZoneCommands, Delete, "1a417bcee0e65840", id)

// The client tries AccountingNotComposed first and TerminalCatalogueUnavailable second. A fault of
// the second type fails the first comparison, matches the next and becomes
// TerminalCatalogueUnavailableException.
#define QX_HAULVANE_TerminalQueries(X)                                               \
  X(TerminalQueries, List, "6425b4eaba033237")                                       \
  X(TerminalQueries, OperatorChoices, "222119e202164980")                            \
  X(TerminalQueries, GateContactChoices, "6178f50589f95887", operatorOrganizationId) \
  X(TerminalQueries, GatePhone, "09604ca4a0940f4d", gateContactId)                   \
  X(TerminalQueries, PortChoices, "9a7632be56d68cd9")                                \
  X(TerminalQueries, Catalogue, "4858457bf4d73a67", text, ports, skip, take)

// Save takes the terminal alone, with no create argument such as ZoneCommands.SaveEdit has.
#define QX_HAULVANE_TerminalCommands(X)                            \
  X(TerminalCommands, Save, "e1771c86af0b90fb", terminal)          \
  X(TerminalCommands, AddFromCatalogue, "73de45b3801bdf78", picks) \
  X(TerminalCommands, Delete, "4b54234dd1e732a2", id)

// Every port above, in the order of the lists.
#define QX_HAULVANE_PORTS(P)                                                                       \
  P(QuoteQueries) P(QuoteCommands) P(QuoteTransitions) P(QuoteConversion) P(BookingQueries)        \
  P(BookingCommands) P(BookingTransitions) P(OrderQueries) P(OrderCommands) P(OrderTransitions)    \
  P(BillingQueries) P(BillingCommands) P(ChargeRating) P(RateQueries) P(RateCommands)              \
  P(TariffQueries) P(TariffCommands) P(ShippingLineQueries) P(ShippingLineCommands) P(LaneQueries) \
  P(LaneCommands) P(PartyViews) P(ContainerQueries) P(ContainerCommands) P(ContainerTransitions)   \
  P(TripQueries) P(DispatchCommands) P(DispatchBoard) P(AppointmentCommands) P(AppointmentBoard)   \
  P(DriverQueries) P(DriverCommands) P(EquipmentQueries) P(EquipmentCommands) P(YardQueries)       \
  P(YardCommands) P(OperationsQueries) P(OperationsStatus) P(PlaceQueries) P(PlaceCommands)        \
  P(CityQueries) P(CityCommands) P(ServiceAreaQueries) P(ServiceAreaCommands) P(ServiceAreaCities) \
  P(MapQueries) P(ZoneQueries) P(ZoneCommands) P(TerminalQueries) P(TerminalCommands)
// clang-format on

#define QX_HAULVANE_OPERATION(Port, Method, Fingerprint, ...) \
  QX_RELAY_OPERATION(HaulvaneModule, Port, Method, Fingerprint __VA_OPT__(, ) __VA_ARGS__)
// Pasting picks the list: TripQueries becomes QX_HAULVANE_TripQueries(QX_HAULVANE_OPERATION),
// whose first row expands to QX_RELAY_OPERATION(HaulvaneModule, TripQueries, Choices,
// "72cca1f8f8fbd1ad", orderRef). A name with no list of its own does not compile.
#define QX_HAULVANE_PORT_OPERATIONS(Port) QX_HAULVANE_##Port(QX_HAULVANE_OPERATION)
// Walks the same rows in the same order, but hands them over as they stand, without HaulvaneModule
// in front.
#define QX_HAULVANE_PORT_OPERATION_ADDRESSES(Port) QX_HAULVANE_##Port(QX_RELAY_OPERATION_ADDRESS)

namespace operations {
// Has to come before All, which takes the addresses of the objects made here. All deduces its
// element type and length from those addresses, so a new row in a listed port lengthens it by one
// with no count to adjust, and they must all have one type.
QX_HAULVANE_PORTS(QX_HAULVANE_PORT_OPERATIONS)

// Every operation above, once.
inline constexpr std::array All{QX_HAULVANE_PORTS(QX_HAULVANE_PORT_OPERATION_ADDRESSES)};
}  // namespace operations

}  // namespace modules::haulvane
