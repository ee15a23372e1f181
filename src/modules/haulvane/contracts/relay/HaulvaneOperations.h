#pragma once

#include <array>

#include "application/relay/RelayOperation.h"

namespace modules::haulvane {

// The module key every haulage port travels under.
inline constexpr const char* HaulvaneModule = "haulvane";

// The 167 operations of the haulage ports: port, method, contract fingerprint and the arguments' names in
// the order they are written. Each port's operations in its declaration order; the clients send these and
// nothing else. Three sections: commercial, operations, network and geography.
namespace operations {
// Commercial: quotes, bookings, orders, billing, charge rating, rates, tariffs, shipping lines, lanes and
// the parties views.
inline constexpr application::RelayOperation QuoteQueriesList{
    HaulvaneModule, "IQuoteQueries", "ListAsync", "73a8b4776d8265a2", {}};
inline constexpr application::RelayOperation QuoteQueriesCustomerChoices{
    HaulvaneModule, "IQuoteQueries", "CustomerChoicesAsync", "c572e70ae93f38c4", {}};
inline constexpr application::RelayOperation QuoteQueriesLaneChoices{
    HaulvaneModule, "IQuoteQueries", "LaneChoicesAsync", "e1f051c14667dba2", {}};
inline constexpr application::RelayOperation QuoteQueriesContainers{
    HaulvaneModule, "IQuoteQueries", "ContainersAsync", "6b1e398b00c05824", {"reference"}};
inline constexpr application::RelayOperation QuoteQueriesCharges{
    HaulvaneModule, "IQuoteQueries", "ChargesAsync", "ae21f52092d28107", {"reference"}};
inline constexpr application::RelayOperation QuoteQueriesPartyContacts{
    HaulvaneModule, "IQuoteQueries", "PartyContactsAsync", "ef1c7b8b7d3b0b81", {"organizationId"}};
inline constexpr application::RelayOperation QuoteQueriesChargeCodeChoices{
    HaulvaneModule, "IQuoteQueries", "ChargeCodeChoicesAsync", "86752b81ad9ace12", {"used"}};
inline constexpr application::RelayOperation QuoteCommandsSave{
    HaulvaneModule, "IQuoteCommands", "SaveAsync", "b4a52bf5bea05b65", {"save"}};
inline constexpr application::RelayOperation QuoteCommandsDelete{
    HaulvaneModule, "IQuoteCommands", "DeleteAsync", "3bda2c15cf7f0ae4", {"reference"}};
inline constexpr application::RelayOperation QuoteTransitionsTransition{
    HaulvaneModule, "IQuoteTransitions", "TransitionAsync", "0f46e6a7e24e67a4", {"reference", "target"}};
inline constexpr application::RelayOperation QuoteConversionConvert{
    HaulvaneModule, "IQuoteConversion", "ConvertAsync", "a1c6485a286ed148", {"quoteRef"}};
inline constexpr application::RelayOperation BookingQueriesList{
    HaulvaneModule, "IBookingQueries", "ListAsync", "91bc2080bc4441b9", {}};
inline constexpr application::RelayOperation BookingQueriesCustomerChoices{
    HaulvaneModule, "IBookingQueries", "CustomerChoicesAsync", "6b3e04ad438a6797", {}};
inline constexpr application::RelayOperation BookingQueriesLaneChoices{
    HaulvaneModule, "IBookingQueries", "LaneChoicesAsync", "321070ff9441f3cf", {}};
inline constexpr application::RelayOperation BookingQueriesSteamshipLineChoices{
    HaulvaneModule, "IBookingQueries", "SteamshipLineChoicesAsync", "f68edc4b04214481", {}};
inline constexpr application::RelayOperation BookingQueriesContainers{
    HaulvaneModule, "IBookingQueries", "ContainersAsync", "f3adfac66a654832", {"reference"}};
inline constexpr application::RelayOperation BookingQueriesCharges{
    HaulvaneModule, "IBookingQueries", "ChargesAsync", "4235138396f7f7e3", {"reference"}};
inline constexpr application::RelayOperation BookingQueriesMovedToOrders{
    HaulvaneModule, "IBookingQueries", "MovedToOrdersAsync", "473f3e7a0023adc9", {"reference"}};
inline constexpr application::RelayOperation BookingQueriesPartyContacts{
    HaulvaneModule, "IBookingQueries", "PartyContactsAsync", "217a186c88731e04", {"organizationId"}};
inline constexpr application::RelayOperation BookingQueriesChargeCodeChoices{
    HaulvaneModule, "IBookingQueries", "ChargeCodeChoicesAsync", "c91fa893fd732ddf", {"used"}};
inline constexpr application::RelayOperation BookingCommandsSave{
    HaulvaneModule, "IBookingCommands", "SaveAsync", "db48771ea9a46343", {"save"}};
inline constexpr application::RelayOperation BookingCommandsDelete{
    HaulvaneModule, "IBookingCommands", "DeleteAsync", "1a6a6d6a06f78511", {"reference"}};
inline constexpr application::RelayOperation BookingTransitionsTransition{
    HaulvaneModule, "IBookingTransitions", "TransitionAsync", "0f865bfa969ccb59", {"reference", "target"}};
inline constexpr application::RelayOperation OrderQueriesList{
    HaulvaneModule, "IOrderQueries", "ListAsync", "c0c3bb51abc8c34e", {}};
inline constexpr application::RelayOperation OrderQueriesBooking{
    HaulvaneModule, "IOrderQueries", "BookingAsync", "cc6771d27ee932e9", {"bookingRef"}};
inline constexpr application::RelayOperation OrderQueriesContainerLines{
    HaulvaneModule, "IOrderQueries", "ContainerLinesAsync", "3a2c5ea524d74a72", {"bookingRef"}};
inline constexpr application::RelayOperation OrderQueriesContainerOf{
    HaulvaneModule, "IOrderQueries", "ContainerOfAsync", "b7c13dc24241a685", {"order"}};
inline constexpr application::RelayOperation OrderQueriesCustomer{
    HaulvaneModule, "IOrderQueries", "CustomerAsync", "4f0ccdf3c38b6e22", {"organizationId"}};
inline constexpr application::RelayOperation OrderQueriesForBookingWithTrips{
    HaulvaneModule, "IOrderQueries", "ForBookingWithTripsAsync", "c5b016d4818e7825", {"bookingRef"}};
inline constexpr application::RelayOperation OrderQueriesLaneChoices{
    HaulvaneModule, "IOrderQueries", "LaneChoicesAsync", "4950d034d31ec056", {}};
inline constexpr application::RelayOperation OrderQueriesCharges{
    HaulvaneModule, "IOrderQueries", "ChargesAsync", "41e02b61e2d0f092", {"reference"}};
inline constexpr application::RelayOperation OrderQueriesChargeCodeChoices{
    HaulvaneModule, "IOrderQueries", "ChargeCodeChoicesAsync", "bf3637d05c1cb4ee", {"used"}};
inline constexpr application::RelayOperation OrderQueriesPartyContacts{
    HaulvaneModule, "IOrderQueries", "PartyContactsAsync", "6aa8c3056f972a95", {"organizationId"}};
inline constexpr application::RelayOperation OrderQueriesOrganizationChoices{
    HaulvaneModule, "IOrderQueries", "OrganizationChoicesAsync", "743cc04d7c2b364f", {}};
inline constexpr application::RelayOperation OrderQueriesPayeeChoices{
    HaulvaneModule, "IOrderQueries", "PayeeChoicesAsync", "476f5ec515264c94", {}};
inline constexpr application::RelayOperation OrderQueriesTrips{
    HaulvaneModule, "IOrderQueries", "TripsAsync", "b3e7ed1e07e74171", {"orderRef"}};
inline constexpr application::RelayOperation OrderQueriesRaiseRefusal{
    HaulvaneModule, "IOrderQueries", "RaiseRefusalAsync", "54e5f36f4a7f1c51", {"booking"}};
inline constexpr application::RelayOperation OrderCommandsRaise{
    HaulvaneModule, "IOrderCommands", "RaiseAsync", "bb5d4c1012a5c9a3", {"draft"}};
inline constexpr application::RelayOperation OrderCommandsSave{
    HaulvaneModule, "IOrderCommands", "SaveAsync", "fde92ef2fba67d22", {"save"}};
inline constexpr application::RelayOperation OrderCommandsDelete{
    HaulvaneModule, "IOrderCommands", "DeleteAsync", "7c742679033e6110", {"reference"}};
inline constexpr application::RelayOperation OrderTransitionsTransition{
    HaulvaneModule, "IOrderTransitions", "TransitionAsync", "c50a0324960c6a23", {"reference", "to"}};
inline constexpr application::RelayOperation BillingQueriesList{
    HaulvaneModule, "IBillingQueries", "ListAsync", "10ef41dc3bce55f0", {}};
inline constexpr application::RelayOperation BillingCommandsRaise{
    HaulvaneModule, "IBillingCommands", "RaiseAsync", "80848f23fc016192", {"chargeIds"}};
inline constexpr application::RelayOperation ChargeRatingRateLines{
    HaulvaneModule,
    "IChargeRating",
    "RateLinesAsync",
    "4d0e1af432b7ea69",
    {"laneCode", "customerOrganizationId", "lines"}};
inline constexpr application::RelayOperation RateQueriesList{
    HaulvaneModule, "IRateQueries", "ListAsync", "64b4e1e7818b905b", {}};
inline constexpr application::RelayOperation RateQueriesAll{
    HaulvaneModule, "IRateQueries", "AllAsync", "91d33ac78090cadc", {}};
inline constexpr application::RelayOperation RateQueriesChoices{
    HaulvaneModule, "IRateQueries", "ChoicesAsync", "e24675a81236edd3", {}};
inline constexpr application::RelayOperation RateQueriesNames{
    HaulvaneModule, "IRateQueries", "NamesAsync", "3207b1313e864bae", {}};
inline constexpr application::RelayOperation RateCommandsSave{
    HaulvaneModule, "IRateCommands", "SaveAsync", "906af753ddca32ec", {"rate", "create"}};
inline constexpr application::RelayOperation RateCommandsDelete{
    HaulvaneModule, "IRateCommands", "DeleteAsync", "55d2a0baf7dafbe8", {"id"}};
inline constexpr application::RelayOperation TariffQueriesList{
    HaulvaneModule, "ITariffQueries", "ListAsync", "a7567edb01f24722", {}};
inline constexpr application::RelayOperation TariffQueriesPartyChoices{
    HaulvaneModule, "ITariffQueries", "PartyChoicesAsync", "e9f9b72387fa261a", {"direction"}};
inline constexpr application::RelayOperation TariffQueriesMarketChoices{
    HaulvaneModule, "ITariffQueries", "MarketChoicesAsync", "4e39be79d235cb4a", {}};
inline constexpr application::RelayOperation TariffCommandsSave{
    HaulvaneModule, "ITariffCommands", "SaveAsync", "09fcddecd6d45047", {"draft", "create"}};
inline constexpr application::RelayOperation TariffCommandsMove{
    HaulvaneModule, "ITariffCommands", "MoveAsync", "c9343e285bebdba7", {"id", "to"}};
inline constexpr application::RelayOperation TariffCommandsDelete{
    HaulvaneModule, "ITariffCommands", "DeleteAsync", "62aec1dc7ca28718", {"id"}};
inline constexpr application::RelayOperation ShippingLineQueriesList{
    HaulvaneModule, "IShippingLineQueries", "ListAsync", "ec1dec90f7db3598", {}};
inline constexpr application::RelayOperation ShippingLineQueriesLinkedTerminals{HaulvaneModule,
                                                                                "IShippingLineQueries",
                                                                                "LinkedTerminalsAsync",
                                                                                "55a576cfff8fd9b3",
                                                                                {"lineOrganizationId"}};
inline constexpr application::RelayOperation ShippingLineQueriesTerminalChoices{
    HaulvaneModule, "IShippingLineQueries", "TerminalChoicesAsync", "22268bbd4b62433e", {}};
inline constexpr application::RelayOperation ShippingLineQueriesOrganizationChoices{
    HaulvaneModule, "IShippingLineQueries", "OrganizationChoicesAsync", "9fc918d358e13894", {"editing"}};
inline constexpr application::RelayOperation ShippingLineQueriesDeskChoices{
    HaulvaneModule, "IShippingLineQueries", "DeskChoicesAsync", "b8b9499434958017", {"organizationId"}};
inline constexpr application::RelayOperation ShippingLineQueriesDeskReach{
    HaulvaneModule, "IShippingLineQueries", "DeskReachAsync", "01525e628f214a49", {"contactId"}};
inline constexpr application::RelayOperation ShippingLineCommandsSave{
    HaulvaneModule, "IShippingLineCommands", "SaveAsync", "021c90d09d319265", {"save"}};
inline constexpr application::RelayOperation ShippingLineCommandsDelete{
    HaulvaneModule, "IShippingLineCommands", "DeleteAsync", "1b3385dcdc061409", {"organizationId"}};
inline constexpr application::RelayOperation LaneQueriesList{
    HaulvaneModule, "ILaneQueries", "ListAsync", "05a56cb91f083d6e", {}};
inline constexpr application::RelayOperation LaneQueriesTerminalChoices{
    HaulvaneModule, "ILaneQueries", "TerminalChoicesAsync", "cffa8d6f06db40a8", {}};
inline constexpr application::RelayOperation LaneQueriesPortChoices{
    HaulvaneModule, "ILaneQueries", "PortChoicesAsync", "06ab7fef006ce3c7", {}};
inline constexpr application::RelayOperation LaneCommandsSave{
    HaulvaneModule, "ILaneCommands", "SaveAsync", "33bf0bf9826008e3", {"lane", "create"}};
inline constexpr application::RelayOperation LaneCommandsDelete{
    HaulvaneModule, "ILaneCommands", "DeleteAsync", "25310adbd48b5278", {"code"}};
inline constexpr application::RelayOperation PartyViewsOrganizations{
    HaulvaneModule, "IPartyViews", "OrganizationsAsync", "def250d6af36de12", {}};
inline constexpr application::RelayOperation PartyViewsContacts{
    HaulvaneModule, "IPartyViews", "ContactsAsync", "2b00fc1870aa235d", {}};

// Operations: containers, trips, dispatch, appointments, drivers, equipment, yards, the snapshot and the
// status line.
inline constexpr application::RelayOperation ContainerQueriesList{
    HaulvaneModule, "IContainerQueries", "ListAsync", "53920267556fa875", {}};
inline constexpr application::RelayOperation ContainerQueriesConsigneeOf{
    HaulvaneModule, "IContainerQueries", "ConsigneeOfAsync", "f7d71b458cd67c89", {"box"}};
inline constexpr application::RelayOperation ContainerQueriesLineChoices{
    HaulvaneModule, "IContainerQueries", "LineChoicesAsync", "adbd050dfcaed8d9", {}};
inline constexpr application::RelayOperation ContainerQueriesCustomerChoices{
    HaulvaneModule, "IContainerQueries", "CustomerChoicesAsync", "3e7691d83753712b", {}};
inline constexpr application::RelayOperation ContainerQueriesUnitChoices{
    HaulvaneModule, "IContainerQueries", "UnitChoicesAsync", "1cac57994c1b631f", {"gensets"}};
inline constexpr application::RelayOperation ContainerQueriesTerminalChoices{
    HaulvaneModule, "IContainerQueries", "TerminalChoicesAsync", "030b9a4b271e57b3", {}};
inline constexpr application::RelayOperation ContainerCommandsSave{
    HaulvaneModule, "IContainerCommands", "SaveAsync", "43c2dd8065111ea0", {"container", "create"}};
inline constexpr application::RelayOperation ContainerCommandsDelete{
    HaulvaneModule, "IContainerCommands", "DeleteAsync", "400f80c9c323396c", {"num"}};
inline constexpr application::RelayOperation ContainerTransitionsTransition{
    HaulvaneModule, "IContainerTransitions", "TransitionAsync", "0031113527e272b9", {"num", "to"}};
inline constexpr application::RelayOperation TripQueriesChoices{
    HaulvaneModule, "ITripQueries", "ChoicesAsync", "72cca1f8f8fbd1ad", {"orderRef"}};
inline constexpr application::RelayOperation TripQueriesRaiseRefusal{
    HaulvaneModule, "ITripQueries", "RaiseRefusalAsync", "a20df9529f5dc1b0", {"orderRef"}};
inline constexpr application::RelayOperation DispatchCommandsTake{
    HaulvaneModule, "IDispatchCommands", "TakeAsync", "a9ba28b5fd5cf85c", {"tripRef", "driverId"}};
inline constexpr application::RelayOperation DispatchCommandsComplete{
    HaulvaneModule, "IDispatchCommands", "CompleteAsync", "59dd91a10062606d", {"tripRef"}};
inline constexpr application::RelayOperation DispatchBoardToday{
    HaulvaneModule, "IDispatchBoard", "TodayAsync", "776749bcdcbfd58b", {}};
inline constexpr application::RelayOperation DispatchBoardBoard{
    HaulvaneModule, "IDispatchBoard", "BoardAsync", "9c381d6454ff83fc", {}};
inline constexpr application::RelayOperation DispatchBoardOnDuty{
    HaulvaneModule, "IDispatchBoard", "OnDutyAsync", "c32879f02c3f6088", {}};
inline constexpr application::RelayOperation AppointmentCommandsRequest{
    HaulvaneModule,
    "IAppointmentCommands",
    "RequestAsync",
    "8a335d4510498040",
    {"containerNum", "terminalId", "date", "window"}};
inline constexpr application::RelayOperation AppointmentCommandsConfirm{
    HaulvaneModule, "IAppointmentCommands", "ConfirmAsync", "9e873c524d0888bb", {"appointmentRef"}};
inline constexpr application::RelayOperation AppointmentCommandsMove{
    HaulvaneModule, "IAppointmentCommands", "MoveAsync", "80dd8357b31c7cc6", {"appointmentRef", "window"}};
inline constexpr application::RelayOperation AppointmentCommandsCancel{
    HaulvaneModule, "IAppointmentCommands", "CancelAsync", "9729f67bc144d79f", {"appointmentRef"}};
inline constexpr application::RelayOperation AppointmentBoardToday{
    HaulvaneModule, "IAppointmentBoard", "TodayAsync", "cd80045a86a9250c", {}};
inline constexpr application::RelayOperation AppointmentBoardBoard{
    HaulvaneModule, "IAppointmentBoard", "BoardAsync", "f5a0029e9064fe5e", {"date"}};
inline constexpr application::RelayOperation DriverQueriesList{
    HaulvaneModule, "IDriverQueries", "ListAsync", "14730a4321f247f3", {}};
inline constexpr application::RelayOperation DriverQueriesOrganizationChoices{
    HaulvaneModule, "IDriverQueries", "OrganizationChoicesAsync", "e081576c1719caf2", {"editing"}};
inline constexpr application::RelayOperation DriverQueriesOrganization{
    HaulvaneModule, "IDriverQueries", "OrganizationAsync", "d89419f1e49582bd", {"organizationId"}};
inline constexpr application::RelayOperation DriverQueriesContactChoices{
    HaulvaneModule, "IDriverQueries", "ContactChoicesAsync", "b8e5f3ecce11283a", {"organizationId"}};
inline constexpr application::RelayOperation DriverQueriesContact{
    HaulvaneModule, "IDriverQueries", "ContactAsync", "00d8b118c6edaf97", {"contactId"}};
inline constexpr application::RelayOperation DriverQueriesPlaceChoices{
    HaulvaneModule, "IDriverQueries", "PlaceChoicesAsync", "883ea2d5d81d3eeb", {}};
inline constexpr application::RelayOperation DriverCommandsSave{
    HaulvaneModule, "IDriverCommands", "SaveAsync", "71c430c4d0c4076f", {"draft"}};
inline constexpr application::RelayOperation DriverCommandsToggleOffToday{
    HaulvaneModule, "IDriverCommands", "ToggleOffTodayAsync", "ffe0b8cc83e8f0f3", {"organizationId"}};
inline constexpr application::RelayOperation DriverCommandsDelete{
    HaulvaneModule, "IDriverCommands", "DeleteAsync", "87355376418176c3", {"organizationId"}};
inline constexpr application::RelayOperation EquipmentQueriesList{
    HaulvaneModule, "IEquipmentQueries", "ListAsync", "390e9e7ee0b4a6bc", {}};
inline constexpr application::RelayOperation EquipmentQueriesToday{
    HaulvaneModule, "IEquipmentQueries", "TodayAsync", "6a7ca0494db09871", {}};
inline constexpr application::RelayOperation EquipmentCommandsSave{
    HaulvaneModule, "IEquipmentCommands", "SaveAsync", "eeb1f4455318e52a", {"unit", "create"}};
inline constexpr application::RelayOperation EquipmentCommandsTransition{
    HaulvaneModule, "IEquipmentCommands", "TransitionAsync", "e299ed991c5ce1aa", {"num", "to"}};
inline constexpr application::RelayOperation EquipmentCommandsOffHire{
    HaulvaneModule, "IEquipmentCommands", "OffHireAsync", "1673f47e9787d70b", {"num"}};
inline constexpr application::RelayOperation EquipmentCommandsDelete{
    HaulvaneModule, "IEquipmentCommands", "DeleteAsync", "6954fb0f7fd75337", {"num"}};
inline constexpr application::RelayOperation YardQueriesBoard{
    HaulvaneModule, "IYardQueries", "BoardAsync", "83c15d4a8b3c0022", {"yardId"}};
inline constexpr application::RelayOperation YardQueriesList{
    HaulvaneModule, "IYardQueries", "ListAsync", "aa85082eca7af030", {}};
inline constexpr application::RelayOperation YardQueriesPlaceChoices{
    HaulvaneModule, "IYardQueries", "PlaceChoicesAsync", "4fa6facc51c13091", {}};
inline constexpr application::RelayOperation YardCommandsSave{
    HaulvaneModule, "IYardCommands", "SaveAsync", "456ed789e2f95106", {"draft", "create"}};
inline constexpr application::RelayOperation YardCommandsDelete{
    HaulvaneModule, "IYardCommands", "DeleteAsync", "229ce010d4d5450e", {"id"}};
inline constexpr application::RelayOperation OperationsQueriesSnapshot{
    HaulvaneModule, "IOperationsQueries", "SnapshotAsync", "bd0da40f1655381c", {}};
inline constexpr application::RelayOperation OperationsStatusRead{
    HaulvaneModule, "IOperationsStatus", "ReadAsync", "6919e459ff961978", {"yardId", "lastOpenedYardId"}};

// Network and geography: places, cities, service areas, the map, zones and terminals.
inline constexpr application::RelayOperation PlaceQueriesList{
    HaulvaneModule, "IPlaceQueries", "ListAsync", "bea29f689e3ed963", {}};
inline constexpr application::RelayOperation PlaceQueriesCountryChoices{
    HaulvaneModule, "IPlaceQueries", "CountryChoicesAsync", "b95eb6826cf6821c", {}};
inline constexpr application::RelayOperation PlaceQueriesListReference{
    HaulvaneModule, "IPlaceQueries", "ListReferenceAsync", "c4fa22b961ade7ff", {"query", "skip", "take"}};
inline constexpr application::RelayOperation PlaceQueriesCatalogue{
    HaulvaneModule,
    "IPlaceQueries",
    "CatalogueAsync",
    "295b546d156ce8e3",
    {"text", "country", "kind", "skip", "take", "firstCountry"}};
inline constexpr application::RelayOperation PlaceQueriesHomeCountry{
    HaulvaneModule, "IPlaceQueries", "HomeCountryAsync", "e87f5596c963ed2b", {}};
inline constexpr application::RelayOperation PlaceCommandsSave{
    HaulvaneModule, "IPlaceCommands", "SaveAsync", "16a8bf619f942507", {"place"}};
inline constexpr application::RelayOperation PlaceCommandsAddFromCatalogue{
    HaulvaneModule, "IPlaceCommands", "AddFromCatalogueAsync", "0f808316a8f96871", {"picks"}};
inline constexpr application::RelayOperation CityQueriesList{
    HaulvaneModule, "ICityQueries", "ListAsync", "5f5924f8a59360c8", {}};
inline constexpr application::RelayOperation CityQueriesPickRows{
    HaulvaneModule, "ICityQueries", "PickRowsAsync", "ec6afb5bd78e0eb5", {"zoneId", "date"}};
inline constexpr application::RelayOperation CityCommandsExclude{
    HaulvaneModule, "ICityCommands", "ExcludeAsync", "c574ca5ede7e4af0", {"city"}};
inline constexpr application::RelayOperation CityCommandsInclude{
    HaulvaneModule, "ICityCommands", "IncludeAsync", "e222fbf67892b052", {"city"}};
inline constexpr application::RelayOperation ServiceAreaQueriesList{
    HaulvaneModule, "IServiceAreaQueries", "ListAsync", "7bed2adca9999899", {}};
inline constexpr application::RelayOperation ServiceAreaQueriesPreview{
    HaulvaneModule, "IServiceAreaQueries", "PreviewAsync", "77b0b85abb836f92", {"rule"}};
inline constexpr application::RelayOperation ServiceAreaQueriesAnchors{
    HaulvaneModule, "IServiceAreaQueries", "AnchorsAsync", "24c1308255065630", {}};
inline constexpr application::RelayOperation ServiceAreaQueriesReach{
    HaulvaneModule, "IServiceAreaQueries", "ReachAsync", "8653a9c4cfb9b7c5", {}};
inline constexpr application::RelayOperation ServiceAreaCommandsAdd{
    HaulvaneModule, "IServiceAreaCommands", "AddAsync", "e0038e33c7282aaa", {"rule"}};
inline constexpr application::RelayOperation ServiceAreaCommandsAddCity{
    HaulvaneModule, "IServiceAreaCommands", "AddCityAsync", "7541a5e0a774c02b", {"city"}};
inline constexpr application::RelayOperation ServiceAreaCommandsAddCities{
    HaulvaneModule, "IServiceAreaCommands", "AddCitiesAsync", "4fe77d355064428d", {"picks"}};
inline constexpr application::RelayOperation ServiceAreaCommandsExcludeCity{
    HaulvaneModule, "IServiceAreaCommands", "ExcludeCityAsync", "2c987e7f4db1e99e", {"city"}};
inline constexpr application::RelayOperation ServiceAreaCommandsRemove{
    HaulvaneModule, "IServiceAreaCommands", "RemoveAsync", "75a33a81ba3bfdbf", {"ruleId"}};
inline constexpr application::RelayOperation ServiceAreaCitiesFind{
    HaulvaneModule, "IServiceAreaCities", "FindAsync", "d49092fbe2d4ca6c", {"placeGeoids"}};
inline constexpr application::RelayOperation ServiceAreaCitiesSearch{
    HaulvaneModule, "IServiceAreaCities", "SearchAsync", "d2b013fecd27843f", {"text", "limit"}};
inline constexpr application::RelayOperation ServiceAreaCitiesInBox{
    HaulvaneModule,
    "IServiceAreaCities",
    "InBoxAsync",
    "7f3621e87418c64b",
    {"south", "west", "north", "east", "limit"}};
inline constexpr application::RelayOperation ServiceAreaCitiesMarkets{
    HaulvaneModule, "IServiceAreaCities", "MarketsAsync", "1024bd7474c03813", {"text", "limit"}};
inline constexpr application::RelayOperation ServiceAreaCitiesStates{
    HaulvaneModule, "IServiceAreaCities", "StatesAsync", "e517e784012c56d3", {}};
inline constexpr application::RelayOperation ServiceAreaCitiesCounties{
    HaulvaneModule, "IServiceAreaCities", "CountiesAsync", "6ea24e6601e7aae8", {"state"}};
inline constexpr application::RelayOperation MapQueriesReach{
    HaulvaneModule, "IMapQueries", "ReachAsync", "b0356f0a386b1692", {}};
inline constexpr application::RelayOperation MapQueriesPins{
    HaulvaneModule, "IMapQueries", "PinsAsync", "31df16f34c9508e3", {}};
inline constexpr application::RelayOperation MapQueriesDescribe{
    HaulvaneModule, "IMapQueries", "DescribeAsync", "96563f218c10e7a5", {"kind", "id"}};
inline constexpr application::RelayOperation MapQueriesStates{
    HaulvaneModule, "IMapQueries", "StatesAsync", "ee4a6e4fec359968", {"viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesCounties{
    HaulvaneModule, "IMapQueries", "CountiesAsync", "323544622ce69b78", {"viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesBuildings{
    HaulvaneModule, "IMapQueries", "BuildingsAsync", "d32f83b9bef20307", {"viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesRoads{
    HaulvaneModule, "IMapQueries", "RoadsAsync", "ca1bc981c3751342", {"roadClass", "viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesWater{
    HaulvaneModule, "IMapQueries", "WaterAsync", "9bbea010cf412381", {"viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesZctas{
    HaulvaneModule, "IMapQueries", "ZctasAsync", "07cfa846a4ed17f7", {"viewport", "zoom"}};
inline constexpr application::RelayOperation MapQueriesZoneHoldings{
    HaulvaneModule, "IMapQueries", "ZoneHoldingsAsync", "b151ffe2f7bfcc50", {}};
inline constexpr application::RelayOperation MapQueriesRoadLayer{
    HaulvaneModule, "IMapQueries", "RoadLayerAsync", "e4075be4951fb594", {"kind", "viewport", "zoom"}};
inline constexpr application::RelayOperation ZoneQueriesList{
    HaulvaneModule, "IZoneQueries", "ListAsync", "f1295639893a5562", {}};
inline constexpr application::RelayOperation ZoneQueriesCodesOn{
    HaulvaneModule, "IZoneQueries", "CodesOnAsync", "4a7da525b9eca311", {"zoneId", "date"}};
inline constexpr application::RelayOperation ZoneQueriesOtherHolders{
    HaulvaneModule, "IZoneQueries", "OtherHoldersAsync", "2bf0ff4ce252bedd", {"zoneId", "codes", "effFrom"}};
inline constexpr application::RelayOperation ZoneQueriesToday{
    HaulvaneModule, "IZoneQueries", "TodayAsync", "bd10be225dfb31c3", {}};
inline constexpr application::RelayOperation ZoneCommandsSaveEdit{
    HaulvaneModule,
    "IZoneCommands",
    "SaveEditAsync",
    "cf68886cfc8ff97a",
    {"zone", "create", "codes", "effFrom", "reason"}};
inline constexpr application::RelayOperation ZoneCommandsDelete{
    HaulvaneModule, "IZoneCommands", "DeleteAsync", "1a417bcee0e65840", {"id"}};
inline constexpr application::RelayOperation TerminalQueriesList{
    HaulvaneModule, "ITerminalQueries", "ListAsync", "6425b4eaba033237", {}};
inline constexpr application::RelayOperation TerminalQueriesOperatorChoices{
    HaulvaneModule, "ITerminalQueries", "OperatorChoicesAsync", "222119e202164980", {}};
inline constexpr application::RelayOperation TerminalQueriesGateContactChoices{HaulvaneModule,
                                                                               "ITerminalQueries",
                                                                               "GateContactChoicesAsync",
                                                                               "6178f50589f95887",
                                                                               {"operatorOrganizationId"}};
inline constexpr application::RelayOperation TerminalQueriesGatePhone{
    HaulvaneModule, "ITerminalQueries", "GatePhoneAsync", "09604ca4a0940f4d", {"gateContactId"}};
inline constexpr application::RelayOperation TerminalQueriesPortChoices{
    HaulvaneModule, "ITerminalQueries", "PortChoicesAsync", "9a7632be56d68cd9", {}};
inline constexpr application::RelayOperation TerminalQueriesCatalogue{HaulvaneModule,
                                                                      "ITerminalQueries",
                                                                      "CatalogueAsync",
                                                                      "4858457bf4d73a67",
                                                                      {"text", "ports", "skip", "take"}};
inline constexpr application::RelayOperation TerminalCommandsSave{
    HaulvaneModule, "ITerminalCommands", "SaveAsync", "e1771c86af0b90fb", {"terminal"}};
inline constexpr application::RelayOperation TerminalCommandsAddFromCatalogue{
    HaulvaneModule, "ITerminalCommands", "AddFromCatalogueAsync", "73de45b3801bdf78", {"picks"}};
inline constexpr application::RelayOperation TerminalCommandsDelete{
    HaulvaneModule, "ITerminalCommands", "DeleteAsync", "4b54234dd1e732a2", {"id"}};

// Every operation above, once.
inline constexpr std::array<const application::RelayOperation*, 167> All{
    &QuoteQueriesList,
    &QuoteQueriesCustomerChoices,
    &QuoteQueriesLaneChoices,
    &QuoteQueriesContainers,
    &QuoteQueriesCharges,
    &QuoteQueriesPartyContacts,
    &QuoteQueriesChargeCodeChoices,
    &QuoteCommandsSave,
    &QuoteCommandsDelete,
    &QuoteTransitionsTransition,
    &QuoteConversionConvert,
    &BookingQueriesList,
    &BookingQueriesCustomerChoices,
    &BookingQueriesLaneChoices,
    &BookingQueriesSteamshipLineChoices,
    &BookingQueriesContainers,
    &BookingQueriesCharges,
    &BookingQueriesMovedToOrders,
    &BookingQueriesPartyContacts,
    &BookingQueriesChargeCodeChoices,
    &BookingCommandsSave,
    &BookingCommandsDelete,
    &BookingTransitionsTransition,
    &OrderQueriesList,
    &OrderQueriesBooking,
    &OrderQueriesContainerLines,
    &OrderQueriesContainerOf,
    &OrderQueriesCustomer,
    &OrderQueriesForBookingWithTrips,
    &OrderQueriesLaneChoices,
    &OrderQueriesCharges,
    &OrderQueriesChargeCodeChoices,
    &OrderQueriesPartyContacts,
    &OrderQueriesOrganizationChoices,
    &OrderQueriesPayeeChoices,
    &OrderQueriesTrips,
    &OrderQueriesRaiseRefusal,
    &OrderCommandsRaise,
    &OrderCommandsSave,
    &OrderCommandsDelete,
    &OrderTransitionsTransition,
    &BillingQueriesList,
    &BillingCommandsRaise,
    &ChargeRatingRateLines,
    &RateQueriesList,
    &RateQueriesAll,
    &RateQueriesChoices,
    &RateQueriesNames,
    &RateCommandsSave,
    &RateCommandsDelete,
    &TariffQueriesList,
    &TariffQueriesPartyChoices,
    &TariffQueriesMarketChoices,
    &TariffCommandsSave,
    &TariffCommandsMove,
    &TariffCommandsDelete,
    &ShippingLineQueriesList,
    &ShippingLineQueriesLinkedTerminals,
    &ShippingLineQueriesTerminalChoices,
    &ShippingLineQueriesOrganizationChoices,
    &ShippingLineQueriesDeskChoices,
    &ShippingLineQueriesDeskReach,
    &ShippingLineCommandsSave,
    &ShippingLineCommandsDelete,
    &LaneQueriesList,
    &LaneQueriesTerminalChoices,
    &LaneQueriesPortChoices,
    &LaneCommandsSave,
    &LaneCommandsDelete,
    &PartyViewsOrganizations,
    &PartyViewsContacts,
    &ContainerQueriesList,
    &ContainerQueriesConsigneeOf,
    &ContainerQueriesLineChoices,
    &ContainerQueriesCustomerChoices,
    &ContainerQueriesUnitChoices,
    &ContainerQueriesTerminalChoices,
    &ContainerCommandsSave,
    &ContainerCommandsDelete,
    &ContainerTransitionsTransition,
    &TripQueriesChoices,
    &TripQueriesRaiseRefusal,
    &DispatchCommandsTake,
    &DispatchCommandsComplete,
    &DispatchBoardToday,
    &DispatchBoardBoard,
    &DispatchBoardOnDuty,
    &AppointmentCommandsRequest,
    &AppointmentCommandsConfirm,
    &AppointmentCommandsMove,
    &AppointmentCommandsCancel,
    &AppointmentBoardToday,
    &AppointmentBoardBoard,
    &DriverQueriesList,
    &DriverQueriesOrganizationChoices,
    &DriverQueriesOrganization,
    &DriverQueriesContactChoices,
    &DriverQueriesContact,
    &DriverQueriesPlaceChoices,
    &DriverCommandsSave,
    &DriverCommandsToggleOffToday,
    &DriverCommandsDelete,
    &EquipmentQueriesList,
    &EquipmentQueriesToday,
    &EquipmentCommandsSave,
    &EquipmentCommandsTransition,
    &EquipmentCommandsOffHire,
    &EquipmentCommandsDelete,
    &YardQueriesBoard,
    &YardQueriesList,
    &YardQueriesPlaceChoices,
    &YardCommandsSave,
    &YardCommandsDelete,
    &OperationsQueriesSnapshot,
    &OperationsStatusRead,
    &PlaceQueriesList,
    &PlaceQueriesCountryChoices,
    &PlaceQueriesListReference,
    &PlaceQueriesCatalogue,
    &PlaceQueriesHomeCountry,
    &PlaceCommandsSave,
    &PlaceCommandsAddFromCatalogue,
    &CityQueriesList,
    &CityQueriesPickRows,
    &CityCommandsExclude,
    &CityCommandsInclude,
    &ServiceAreaQueriesList,
    &ServiceAreaQueriesPreview,
    &ServiceAreaQueriesAnchors,
    &ServiceAreaQueriesReach,
    &ServiceAreaCommandsAdd,
    &ServiceAreaCommandsAddCity,
    &ServiceAreaCommandsAddCities,
    &ServiceAreaCommandsExcludeCity,
    &ServiceAreaCommandsRemove,
    &ServiceAreaCitiesFind,
    &ServiceAreaCitiesSearch,
    &ServiceAreaCitiesInBox,
    &ServiceAreaCitiesMarkets,
    &ServiceAreaCitiesStates,
    &ServiceAreaCitiesCounties,
    &MapQueriesReach,
    &MapQueriesPins,
    &MapQueriesDescribe,
    &MapQueriesStates,
    &MapQueriesCounties,
    &MapQueriesBuildings,
    &MapQueriesRoads,
    &MapQueriesWater,
    &MapQueriesZctas,
    &MapQueriesZoneHoldings,
    &MapQueriesRoadLayer,
    &ZoneQueriesList,
    &ZoneQueriesCodesOn,
    &ZoneQueriesOtherHolders,
    &ZoneQueriesToday,
    &ZoneCommandsSaveEdit,
    &ZoneCommandsDelete,
    &TerminalQueriesList,
    &TerminalQueriesOperatorChoices,
    &TerminalQueriesGateContactChoices,
    &TerminalQueriesGatePhone,
    &TerminalQueriesPortChoices,
    &TerminalQueriesCatalogue,
    &TerminalCommandsSave,
    &TerminalCommandsAddFromCatalogue,
    &TerminalCommandsDelete,
};
}  // namespace operations

}  // namespace modules::haulvane
