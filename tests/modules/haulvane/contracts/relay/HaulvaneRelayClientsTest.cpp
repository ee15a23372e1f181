/*
 * Drives the relay clients over a fake install and checks both directions of a call: the document
 * sent, and the value or exception read back. RowOf turns an operation and its port method into a
 * Row whose arguments and reply come from shared samples, and one large table must hold a row for
 * each operation declared. Narrower tests then spell out by hand the argument documents, replies
 * without a value, and refusals. The thread test has to stay first, since it needs a client class
 * that has not yet made a call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayException.h"
#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/JsonReader.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/TimeOnly.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/exceptions/CountryDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/LocodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/TerminalCatalogueUnavailableException.h"
#include "modules/haulvane/contracts/relay/CommercialReadRelayClients.h"
#include "modules/haulvane/contracts/relay/CommercialWriteRelayClients.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/MapRelayClients.h"
#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"
#include "modules/haulvane/contracts/relay/OperationsWriteRelayClients.h"
#include "modules/haulvane/contracts/relay/PlaceRelayClients.h"
#include "modules/haulvane/services/HaulvaneClientRegistration.h"
#include "support/AnsweringTransport.h"
#include "support/RelayOverFakeInstall.h"
#include "support/WireSamples.h"

namespace modules::haulvane {
namespace {

using application::RelayOperation;
namespace op = operations;

// Samples, expected arguments and replies read back are all written by this one context, which is
// what lets the tests compare them as plain text.
const base::wire::Context& ClientsJson() {
  return HaulvaneRelayJson::Default();
}

using Install = test_support::RelayOverFakeInstall;

// Every declared type's sample as the serialiser writes it, by the type's declared name.
const std::map<std::string, std::string>& SampleTexts() {
  // A static local is initialised once, on first use, so the samples are written a single time for
  // the whole run. Should a type name come twice, emplace keeps the first.
  static const std::map<std::string, std::string> samples = [] {
    std::map<std::string, std::string> byName;
    for (const test_support::WrittenSample& sample : test_support::WireSamples::Written(ClientsJson()))
      byName.emplace(sample.Type, sample.Json);
    return byName;
  }();
  return samples;
}

// A value of T read from its sample, and that value written again: what a client must send for it, or
// read from a reply carrying it. A record argument (an optional record) is its record's sample.
template <class T>
T DeclaredSample() {
  const auto found = SampleTexts().find(ClientsJson().TypeNameOf<T>());
  // A type without a sample throws instead of giving an empty value. RowOf reaches this only while
  // a row runs, so the table test reports it as that row's failure and goes on with the next.
  if (found == SampleTexts().end()) throw std::runtime_error("no sample of " + ClientsJson().TypeNameOf<T>());
  return ClientsJson().Deserialize<T>(found->second);
}
// Text writes the value that Value has read and does not return the stored sample, so both sides
// of a comparison have been through the same reading and writing. Each call reads the sample anew,
// so no two callers share a value.
template <class T>
struct Sample {
  static T Value() { return DeclaredSample<T>(); }
  static std::string Text() { return ClientsJson().Serialize(Value()); }
};
template <class R>
struct Sample<std::optional<R>> {
  static std::optional<R> Value() {
    // The context may know the optional as a type of its own, and then that sample is used.
    // Otherwise the sample of R is read and wrapped by the return, so on that path the argument
    // always holds a record and is never none.
    if (ClientsJson().Find<std::optional<R>>()) return DeclaredSample<std::optional<R>>();
    return DeclaredSample<R>();
  }
  static std::string Text() { return ClientsJson().Serialize(Value()); }
};
// A token does not travel in the call. Its empty text only fills the last place in the list of
// texts, which RowOf leaves out when it writes the arguments.
template <>
struct Sample<base::CancellationToken> {
  static base::CancellationToken Value() { return {}; }
  static std::string Text() { return {}; }
};

// What one operation's row checks: the call it sends with every argument a sample, and the reply it reads.
struct Row {
  // Kept as a reference because the table test tells operations apart by address. A copy would
  // have another address and would not be found among the pointers in op::All.
  const RelayOperation& Operation;
  // Answers the call with a sample reply, calls the operation with sample arguments and answers the call
  // document the install expects, the one it received, and the reply's value read and written again
  // beside the sample it was read from.
  std::function<std::tuple<std::string, std::string, std::string, std::string>(Install&,
                                                                               base::ServiceProvider&)>
      Run;
};

// The reply type and the parameter types are deduced from the method pointer, so a row needs
// nothing beyond the operation and the method. The method's last parameter must be the
// cancellation token. The operation is captured by reference and has to outlive the row.
template <class Port, class R, class... P>
Row RowOf(const RelayOperation& operation, base::Task<R> (Port::*method)(P...)) {
  return {operation, [&operation, method](Install& at, base::ServiceProvider& provider) {
            // A braced list is evaluated from left to right, so the texts stand in the order of
            // the method's parameters.
            const std::vector<std::string> texts{Sample<P>::Text()...};
            std::string args = "{";
            // The loop stops one short to leave out the token. A method with two arguments has
            // three texts, so i takes 0 and 1.
            for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
              // Unused places in Parameters are null. A place that is null or out of range is
              // written as "?", so a parameter without a name shows up in the compared text and
              // nothing is read past the end.
              const char* name = i < operation.Parameters.size() ? operation.Parameters[i] : nullptr;
              args += std::string(i ? "," : "") + "\"" + (name ? name : "?") + "\":" + texts[i];
            }
            args += "}";
            const std::size_t named = std::count_if(operation.Parameters.begin(), operation.Parameters.end(),
                                                    [](const char* name) { return name != nullptr; });
            // The loop above cannot see names beyond the method's arguments. Three names for a
            // method of two arguments would pass unnoticed, so " with 3 names" is added to the
            // expected text, which then cannot equal the call sent.
            if (named != texts.size() - 1) args += " with " + std::to_string(named) + " names";
            // Both stay empty for an operation without a result, so the comparison of reply and
            // sample holds and the row checks the call alone.
            std::string sample;
            std::string read;
            std::shared_ptr<Port> client = provider.GetRequiredService<Port>();
            // The tuple keeps the arguments alive as named values while std::apply hands them to
            // the method. They come from the same samples as the texts, so the document sent must
            // repeat those texts.
            std::tuple<P...> values{Sample<P>::Value()...};
            if constexpr (std::is_void_v<R>) {
              // The reply has to be in place before the call. An empty object is enough here
              // because nothing is read from it.
              at.Answer(operation, "{}");
              std::apply([&](auto&... value) { (client.get()->*method)(value...).GetResult(); }, values);
            } else {
              // The reply carries the sample of the result type, so a value lost or altered while
              // reading shows as a difference between read and sample.
              sample = Sample<R>::Text();
              at.AnswerValue(operation, sample);
              R value = std::apply([&](auto&... value) { return (client.get()->*method)(value...).Result(); },
                                   values);
              // The test is made on the type while compiling. A result that has has_value is
              // unwrapped before it is written, and an empty one becomes "none", so a reply that
              // was dropped cannot pass for its sample. Other results are written as they are.
              if constexpr (requires { value.has_value(); })
                read = value ? ClientsJson().Serialize(*value) : "none";
              else
                read = ClientsJson().Serialize(value);
            }
            // The order matters, as the table test unpacks the tuple by position: call expected,
            // call received, sample, value read. LastCall is only meaningful here, after the
            // client's call has finished.
            return std::tuple{test_support::RelayOverFakeInstall::CallOf(operation, args), at.LastCall(),
                              sample, read};
          }};
}

// The ports are resolved through the module's own registration and not built by hand, so a port
// that AddHaulvaneClient leaves out also fails its rows. The clients talk to the relay of the
// given install, where a test sets the replies and reads the last call.
std::shared_ptr<base::ServiceProvider> ClientsOver(const Install& at) {
  base::ServiceCollection services;
  HaulvaneClientRegistration::AddHaulvaneClient(&services, at.relay);
  return services.BuildServiceProvider();
}

using test_support::AnsweringTransport;

// Runs first, in a process where no haulage client has made a call: the class-wide types of one client
// class are resolved while eight threads make their first calls at once.
TEST(HaulvaneRelayClients, FirstCallsFromManyThreadsResolveTheTypesOnce) {
  // The same list of one yard answers all the threads, so whichever of them resolves the types
  // first, each has to read the same place.
  auto transport = std::make_shared<AnsweringTransport>(R"([{"place":"North yard"}])");
  auto relay = std::make_shared<application::RelayClient>(transport, "prod");
  std::vector<std::thread> threads;
  // The vector has its full size before the first thread starts and does not grow afterwards. Each
  // thread writes only its own element, so no lock is needed.
  std::vector<std::string> read(8);
  for (std::size_t i = 0; i < read.size(); ++i) {
    // The index is captured by copy because the loop moves on while the thread runs. The rest is
    // captured by reference and stays valid, since the threads are joined before the test returns.
    threads.emplace_back([&, i] {
      // Each thread has its own client, so the threads share only the relay, its transport and
      // what the client class itself holds. An exception leaving this function would end the whole
      // process, not just the test.
      YardQueriesRelayClient client(relay);
      read[i] = client.ListAsync().Result()->at(0)->Place.value_or("none");
    });
  }
  // Joining comes before the results are read, as it is what makes the threads' writes visible
  // here.
  for (std::thread& thread : threads) thread.join();
  for (const std::string& id : read) EXPECT_EQ(id, "North yard");
  // One transport call for each thread: resolving the types must neither add a call nor spare one.
  EXPECT_EQ(transport->Calls(), 8);
}

// A new operation needs a row in this table, or the checks at the end name it as untested. The
// rows share one install, and each sets its own reply just before calling, so their order does not
// matter.
TEST(HaulvaneRelayClients, EveryOperationSendsItsCallAndReadsItsReply) {
  Install at;
  const auto provider = ClientsOver(at);
  const Row rows[] = {
      RowOf(op::QuoteQueriesList, &IQuoteQueries::ListAsync),
      RowOf(op::QuoteQueriesCustomerChoices, &IQuoteQueries::CustomerChoicesAsync),
      RowOf(op::QuoteQueriesLaneChoices, &IQuoteQueries::LaneChoicesAsync),
      RowOf(op::QuoteQueriesContainers, &IQuoteQueries::ContainersAsync),
      RowOf(op::QuoteQueriesCharges, &IQuoteQueries::ChargesAsync),
      RowOf(op::QuoteQueriesPartyContacts, &IQuoteQueries::PartyContactsAsync),
      RowOf(op::QuoteQueriesChargeCodeChoices, &IQuoteQueries::ChargeCodeChoicesAsync),
      RowOf(op::QuoteCommandsSave, &IQuoteCommands::SaveAsync),
      RowOf(op::QuoteCommandsDelete, &IQuoteCommands::DeleteAsync),
      RowOf(op::QuoteTransitionsTransition, &IQuoteTransitions::TransitionAsync),
      RowOf(op::QuoteConversionConvert, &IQuoteConversion::ConvertAsync),
      RowOf(op::BookingQueriesList, &IBookingQueries::ListAsync),
      RowOf(op::BookingQueriesCustomerChoices, &IBookingQueries::CustomerChoicesAsync),
      RowOf(op::BookingQueriesLaneChoices, &IBookingQueries::LaneChoicesAsync),
      RowOf(op::BookingQueriesSteamshipLineChoices, &IBookingQueries::SteamshipLineChoicesAsync),
      RowOf(op::BookingQueriesContainers, &IBookingQueries::ContainersAsync),
      RowOf(op::BookingQueriesCharges, &IBookingQueries::ChargesAsync),
      RowOf(op::BookingQueriesMovedToOrders, &IBookingQueries::MovedToOrdersAsync),
      RowOf(op::BookingQueriesPartyContacts, &IBookingQueries::PartyContactsAsync),
      RowOf(op::BookingQueriesChargeCodeChoices, &IBookingQueries::ChargeCodeChoicesAsync),
      RowOf(op::BookingCommandsSave, &IBookingCommands::SaveAsync),
      RowOf(op::BookingCommandsDelete, &IBookingCommands::DeleteAsync),
      RowOf(op::BookingTransitionsTransition, &IBookingTransitions::TransitionAsync),
      RowOf(op::OrderQueriesList, &IOrderQueries::ListAsync),
      RowOf(op::OrderQueriesBooking, &IOrderQueries::BookingAsync),
      RowOf(op::OrderQueriesContainerLines, &IOrderQueries::ContainerLinesAsync),
      RowOf(op::OrderQueriesContainerOf, &IOrderQueries::ContainerOfAsync),
      RowOf(op::OrderQueriesCustomer, &IOrderQueries::CustomerAsync),
      RowOf(op::OrderQueriesForBookingWithTrips, &IOrderQueries::ForBookingWithTripsAsync),
      RowOf(op::OrderQueriesLaneChoices, &IOrderQueries::LaneChoicesAsync),
      RowOf(op::OrderQueriesCharges, &IOrderQueries::ChargesAsync),
      RowOf(op::OrderQueriesChargeCodeChoices, &IOrderQueries::ChargeCodeChoicesAsync),
      RowOf(op::OrderQueriesPartyContacts, &IOrderQueries::PartyContactsAsync),
      RowOf(op::OrderQueriesOrganizationChoices, &IOrderQueries::OrganizationChoicesAsync),
      RowOf(op::OrderQueriesPayeeChoices, &IOrderQueries::PayeeChoicesAsync),
      RowOf(op::OrderQueriesTrips, &IOrderQueries::TripsAsync),
      RowOf(op::OrderQueriesRaiseRefusal, &IOrderQueries::RaiseRefusalAsync),
      RowOf(op::OrderCommandsRaise, &IOrderCommands::RaiseAsync),
      RowOf(op::OrderCommandsSave, &IOrderCommands::SaveAsync),
      RowOf(op::OrderCommandsDelete, &IOrderCommands::DeleteAsync),
      RowOf(op::OrderTransitionsTransition, &IOrderTransitions::TransitionAsync),
      RowOf(op::BillingQueriesList, &IBillingQueries::ListAsync),
      RowOf(op::BillingCommandsRaise, &IBillingCommands::RaiseAsync),
      RowOf(op::ChargeRatingRateLines, &IChargeRating::RateLinesAsync),
      RowOf(op::RateQueriesList, &IRateQueries::ListAsync),
      RowOf(op::RateQueriesAll, &IRateQueries::AllAsync),
      RowOf(op::RateQueriesChoices, &IRateQueries::ChoicesAsync),
      RowOf(op::RateQueriesNames, &IRateQueries::NamesAsync),
      RowOf(op::RateCommandsSave, &IRateCommands::SaveAsync),
      RowOf(op::RateCommandsDelete, &IRateCommands::DeleteAsync),
      RowOf(op::TariffQueriesList, &ITariffQueries::ListAsync),
      RowOf(op::TariffQueriesPartyChoices, &ITariffQueries::PartyChoicesAsync),
      RowOf(op::TariffQueriesMarketChoices, &ITariffQueries::MarketChoicesAsync),
      RowOf(op::TariffCommandsSave, &ITariffCommands::SaveAsync),
      RowOf(op::TariffCommandsMove, &ITariffCommands::MoveAsync),
      RowOf(op::TariffCommandsDelete, &ITariffCommands::DeleteAsync),
      RowOf(op::ShippingLineQueriesList, &IShippingLineQueries::ListAsync),
      RowOf(op::ShippingLineQueriesLinkedTerminals, &IShippingLineQueries::LinkedTerminalsAsync),
      RowOf(op::ShippingLineQueriesTerminalChoices, &IShippingLineQueries::TerminalChoicesAsync),
      RowOf(op::ShippingLineQueriesOrganizationChoices, &IShippingLineQueries::OrganizationChoicesAsync),
      RowOf(op::ShippingLineQueriesDeskChoices, &IShippingLineQueries::DeskChoicesAsync),
      RowOf(op::ShippingLineQueriesDeskReach, &IShippingLineQueries::DeskReachAsync),
      RowOf(op::ShippingLineCommandsSave, &IShippingLineCommands::SaveAsync),
      RowOf(op::ShippingLineCommandsDelete, &IShippingLineCommands::DeleteAsync),
      RowOf(op::LaneQueriesList, &ILaneQueries::ListAsync),
      RowOf(op::LaneQueriesTerminalChoices, &ILaneQueries::TerminalChoicesAsync),
      RowOf(op::LaneQueriesPortChoices, &ILaneQueries::PortChoicesAsync),
      RowOf(op::LaneCommandsSave, &ILaneCommands::SaveAsync),
      RowOf(op::LaneCommandsDelete, &ILaneCommands::DeleteAsync),
      RowOf(op::PartyViewsOrganizations, &IPartyViews::OrganizationsAsync),
      RowOf(op::PartyViewsContacts, &IPartyViews::ContactsAsync),
      RowOf(op::ContainerQueriesList, &IContainerQueries::ListAsync),
      RowOf(op::ContainerQueriesConsigneeOf, &IContainerQueries::ConsigneeOfAsync),
      RowOf(op::ContainerQueriesLineChoices, &IContainerQueries::LineChoicesAsync),
      RowOf(op::ContainerQueriesCustomerChoices, &IContainerQueries::CustomerChoicesAsync),
      RowOf(op::ContainerQueriesUnitChoices, &IContainerQueries::UnitChoicesAsync),
      RowOf(op::ContainerQueriesTerminalChoices, &IContainerQueries::TerminalChoicesAsync),
      RowOf(op::ContainerCommandsSave, &IContainerCommands::SaveAsync),
      RowOf(op::ContainerCommandsDelete, &IContainerCommands::DeleteAsync),
      RowOf(op::ContainerTransitionsTransition, &IContainerTransitions::TransitionAsync),
      RowOf(op::TripQueriesChoices, &ITripQueries::ChoicesAsync),
      RowOf(op::TripQueriesRaiseRefusal, &ITripQueries::RaiseRefusalAsync),
      RowOf(op::DispatchCommandsTake, &IDispatchCommands::TakeAsync),
      RowOf(op::DispatchCommandsComplete, &IDispatchCommands::CompleteAsync),
      RowOf(op::DispatchBoardToday, &IDispatchBoard::TodayAsync),
      RowOf(op::DispatchBoardBoard, &IDispatchBoard::BoardAsync),
      RowOf(op::DispatchBoardOnDuty, &IDispatchBoard::OnDutyAsync),
      RowOf(op::AppointmentCommandsRequest, &IAppointmentCommands::RequestAsync),
      RowOf(op::AppointmentCommandsConfirm, &IAppointmentCommands::ConfirmAsync),
      RowOf(op::AppointmentCommandsMove, &IAppointmentCommands::MoveAsync),
      RowOf(op::AppointmentCommandsCancel, &IAppointmentCommands::CancelAsync),
      RowOf(op::AppointmentBoardToday, &IAppointmentBoard::TodayAsync),
      RowOf(op::AppointmentBoardBoard, &IAppointmentBoard::BoardAsync),
      RowOf(op::DriverQueriesList, &IDriverQueries::ListAsync),
      RowOf(op::DriverQueriesOrganizationChoices, &IDriverQueries::OrganizationChoicesAsync),
      RowOf(op::DriverQueriesOrganization, &IDriverQueries::OrganizationAsync),
      RowOf(op::DriverQueriesContactChoices, &IDriverQueries::ContactChoicesAsync),
      RowOf(op::DriverQueriesContact, &IDriverQueries::ContactAsync),
      RowOf(op::DriverQueriesPlaceChoices, &IDriverQueries::PlaceChoicesAsync),
      RowOf(op::DriverCommandsSave, &IDriverCommands::SaveAsync),
      RowOf(op::DriverCommandsToggleOffToday, &IDriverCommands::ToggleOffTodayAsync),
      RowOf(op::DriverCommandsDelete, &IDriverCommands::DeleteAsync),
      RowOf(op::EquipmentQueriesList, &IEquipmentQueries::ListAsync),
      RowOf(op::EquipmentQueriesToday, &IEquipmentQueries::TodayAsync),
      RowOf(op::EquipmentCommandsSave, &IEquipmentCommands::SaveAsync),
      RowOf(op::EquipmentCommandsTransition, &IEquipmentCommands::TransitionAsync),
      RowOf(op::EquipmentCommandsOffHire, &IEquipmentCommands::OffHireAsync),
      RowOf(op::EquipmentCommandsDelete, &IEquipmentCommands::DeleteAsync),
      RowOf(op::YardQueriesBoard, &IYardQueries::BoardAsync),
      RowOf(op::YardQueriesList, &IYardQueries::ListAsync),
      RowOf(op::YardQueriesPlaceChoices, &IYardQueries::PlaceChoicesAsync),
      RowOf(op::YardCommandsSave, &IYardCommands::SaveAsync),
      RowOf(op::YardCommandsDelete, &IYardCommands::DeleteAsync),
      RowOf(op::OperationsQueriesSnapshot, &IOperationsQueries::SnapshotAsync),
      RowOf(op::OperationsStatusRead, &IOperationsStatus::ReadAsync),
      RowOf(op::PlaceQueriesList, &IPlaceQueries::ListAsync),
      RowOf(op::PlaceQueriesCountryChoices, &IPlaceQueries::CountryChoicesAsync),
      RowOf(op::PlaceQueriesListReference, &IPlaceQueries::ListReferenceAsync),
      RowOf(op::PlaceQueriesCatalogue, &IPlaceQueries::CatalogueAsync),
      RowOf(op::PlaceQueriesHomeCountry, &IPlaceQueries::HomeCountryAsync),
      RowOf(op::PlaceCommandsSave, &IPlaceCommands::SaveAsync),
      RowOf(op::PlaceCommandsAddFromCatalogue, &IPlaceCommands::AddFromCatalogueAsync),
      RowOf(op::CityQueriesList, &ICityQueries::ListAsync),
      RowOf(op::CityQueriesPickRows, &ICityQueries::PickRowsAsync),
      RowOf(op::CityCommandsExclude, &ICityCommands::ExcludeAsync),
      RowOf(op::CityCommandsInclude, &ICityCommands::IncludeAsync),
      RowOf(op::ServiceAreaQueriesList, &IServiceAreaQueries::ListAsync),
      RowOf(op::ServiceAreaQueriesPreview, &IServiceAreaQueries::PreviewAsync),
      RowOf(op::ServiceAreaQueriesAnchors, &IServiceAreaQueries::AnchorsAsync),
      RowOf(op::ServiceAreaQueriesReach, &IServiceAreaQueries::ReachAsync),
      RowOf(op::ServiceAreaCommandsAdd, &IServiceAreaCommands::AddAsync),
      RowOf(op::ServiceAreaCommandsAddCity, &IServiceAreaCommands::AddCityAsync),
      RowOf(op::ServiceAreaCommandsAddCities, &IServiceAreaCommands::AddCitiesAsync),
      RowOf(op::ServiceAreaCommandsExcludeCity, &IServiceAreaCommands::ExcludeCityAsync),
      RowOf(op::ServiceAreaCommandsRemove, &IServiceAreaCommands::RemoveAsync),
      RowOf(op::ServiceAreaCitiesFind, &IServiceAreaCities::FindAsync),
      RowOf(op::ServiceAreaCitiesSearch, &IServiceAreaCities::SearchAsync),
      RowOf(op::ServiceAreaCitiesInBox, &IServiceAreaCities::InBoxAsync),
      RowOf(op::ServiceAreaCitiesMarkets, &IServiceAreaCities::MarketsAsync),
      RowOf(op::ServiceAreaCitiesStates, &IServiceAreaCities::StatesAsync),
      RowOf(op::ServiceAreaCitiesCounties, &IServiceAreaCities::CountiesAsync),
      RowOf(op::MapQueriesReach, &IMapQueries::ReachAsync),
      RowOf(op::MapQueriesPins, &IMapQueries::PinsAsync),
      RowOf(op::MapQueriesDescribe, &IMapQueries::DescribeAsync),
      RowOf(op::MapQueriesStates, &IMapQueries::StatesAsync),
      RowOf(op::MapQueriesCounties, &IMapQueries::CountiesAsync),
      RowOf(op::MapQueriesBuildings, &IMapQueries::BuildingsAsync),
      RowOf(op::MapQueriesRoads, &IMapQueries::RoadsAsync),
      RowOf(op::MapQueriesWater, &IMapQueries::WaterAsync),
      RowOf(op::MapQueriesZctas, &IMapQueries::ZctasAsync),
      RowOf(op::MapQueriesZoneHoldings, &IMapQueries::ZoneHoldingsAsync),
      RowOf(op::MapQueriesRoadLayer, &IMapQueries::RoadLayerAsync),
      RowOf(op::ZoneQueriesList, &IZoneQueries::ListAsync),
      RowOf(op::ZoneQueriesCodesOn, &IZoneQueries::CodesOnAsync),
      RowOf(op::ZoneQueriesOtherHolders, &IZoneQueries::OtherHoldersAsync),
      RowOf(op::ZoneQueriesToday, &IZoneQueries::TodayAsync),
      RowOf(op::ZoneCommandsSaveEdit, &IZoneCommands::SaveEditAsync),
      RowOf(op::ZoneCommandsDelete, &IZoneCommands::DeleteAsync),
      RowOf(op::TerminalQueriesList, &ITerminalQueries::ListAsync),
      RowOf(op::TerminalQueriesOperatorChoices, &ITerminalQueries::OperatorChoicesAsync),
      RowOf(op::TerminalQueriesGateContactChoices, &ITerminalQueries::GateContactChoicesAsync),
      RowOf(op::TerminalQueriesGatePhone, &ITerminalQueries::GatePhoneAsync),
      RowOf(op::TerminalQueriesPortChoices, &ITerminalQueries::PortChoicesAsync),
      RowOf(op::TerminalQueriesCatalogue, &ITerminalQueries::CatalogueAsync),
      RowOf(op::TerminalCommandsSave, &ITerminalCommands::SaveAsync),
      RowOf(op::TerminalCommandsAddFromCatalogue, &ITerminalCommands::AddFromCatalogueAsync),
      RowOf(op::TerminalCommandsDelete, &ITerminalCommands::DeleteAsync),
  };
  // Holds addresses, so two operations with equal texts would still count as two.
  std::set<const RelayOperation*> covered;
  for (const Row& row : rows) {
    const std::string name = std::string(row.Operation.Port) + "." + row.Operation.Method;
    // The second part of the insert's result is false when the operation already has a row. The
    // expectation records that and the loop goes on, so one run reports the faults of every row.
    EXPECT_TRUE(covered.insert(&row.Operation).second) << name << " twice";
    // Caught for each row, so a missing sample, an unregistered port or a reply that cannot be
    // read costs only this row and is reported under the operation's name.
    try {
      const auto [expected, sent, sample, read] = row.Run(at, *provider);
      EXPECT_EQ(sent, expected) << name;
      EXPECT_EQ(read, sample) << name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << ": " << e.what();
    }
  }
  // The size and the loop below work together. The loop finds operations without a row, while the
  // size also catches a row whose operation is not in op::All, which the loop would never look at.
  EXPECT_EQ(covered.size(), op::All.size());
  for (const RelayOperation* operation : op::All)
    EXPECT_TRUE(covered.contains(operation)) << operation->Port << "." << operation->Method << " untested";
}

// The members as the install reads them, where the order, the form or a null is easy to get wrong.
TEST(HaulvaneRelayClients, ArgumentsTravelInDeclaredOrderAndForm) {
  Install at;
  const auto provider = ClientsOver(at);
  // The four sides all have different values, so two of them swapped on the way would change the
  // text.
  const application::GeoBounds viewport{.West = -81.5, .South = 31.5, .East = -80.5, .North = 32.5};
  struct Case {
    const RelayOperation& operation;
    std::function<void()> call;
    // Written out by hand and not taken from the serialiser, so a mistake in the serialiser's form
    // cannot appear on both sides and cancel out.
    std::string args;
  };
  const Case cases[] = {
      {op::ServiceAreaCitiesInBox,
       [&] {
         // This operation takes its sides as separate numbers starting with south, whereas a
         // GeoBounds is written starting with west. The next case shows the other order, so
         // neither can be copied from the other.
         provider->GetRequiredService<IServiceAreaCities>()->InBoxAsync(31.5, -81.5, 32.5, -80.5, 7).Result();
       },
       R"({"south":31.5,"west":-81.5,"north":32.5,"east":-80.5,"limit":7})"},
      {op::MapQueriesRoads,
       [&] { provider->GetRequiredService<IMapQueries>()->RoadsAsync("primary", viewport, 9).Result(); },
       R"({"roadClass":"primary","viewport":{"west":-81.5,"south":31.5,"east":-80.5,"north":32.5},"zoom":9})"},
      {op::AppointmentCommandsRequest,
       [&] {
         // A date travels as year, month and day, and a time always with its seconds, so 8:30
         // becomes "08:30:00".
         provider->GetRequiredService<IAppointmentCommands>()
             ->RequestAsync("MSCU1234565", "T1", base::DateOnly(2025, 3, 1), base::TimeOnly(8, 30, 0))
             .Result();
       },
       R"({"containerNum":"MSCU1234565","terminalId":"T1","date":"2025-03-01","window":"08:30:00"})"},
      {op::ContainerTransitionsTransition,
       [&] {
         // An enum travels as its number and not its name: Held is sent as 8, which ties the
         // numeric values of ContainerStatus to what the install reads.
         provider->GetRequiredService<IContainerTransitions>()
             ->TransitionAsync("MSCU1234565", ContainerStatus::Held)
             .Result();
       },
       R"({"num":"MSCU1234565","to":8})"},
      {op::OperationsStatusRead,
       [&] {
         // A none argument is still sent, as an explicit null under its name; it is not left out.
         provider->GetRequiredService<IOperationsStatus>()->ReadAsync(std::nullopt, std::nullopt).Result();
       },
       R"({"yardId":null,"lastOpenedYardId":null})"},
      {op::ChargeRatingRateLines,
       [&] {
         // An empty list is sent as [] and so stays distinct from a none, which would be null.
         provider->GetRequiredService<IChargeRating>()
             ->RateLinesAsync("SAV-ATL", "o1", base::wire::EmptyList<std::optional<RatingInput>>())
             .Result();
       },
       R"({"laneCode":"SAV-ATL","customerOrganizationId":"o1","lines":[]})"},
      {op::PlaceQueriesCatalogue,
       [&] {
         // The zero values are written too: the default kind and a skip of 0 both appear as 0 and
         // are not dropped as defaults.
         provider->GetRequiredService<IPlaceQueries>()
             ->CatalogueAsync(std::nullopt, "US", LocodeKind{}, 0, 50, "US")
             .Result();
       },
       R"({"text":null,"country":"US","kind":0,"skip":0,"take":50,"firstCountry":"US"})"},
      // A text shaped like a date-time is escaped as every text is; only a date-time keeps its "+" plain.
      {op::PlaceQueriesCatalogue,
       [&] {
         // The expected text is a raw string, so it holds the six characters of the escape, from
         // the backslash to the B, and not a plus sign.
         provider->GetRequiredService<IPlaceQueries>()
             ->CatalogueAsync("2025-03-01T08:30:00+01:00", "US", LocodeKind{}, 0, 50, "US")
             .Result();
       },
       R"({"text":"2025-03-01T08:30:00\u002B01:00","country":"US","kind":0,"skip":0,"take":50,"firstCountry":"US"})"},
      {op::RateQueriesList, [&] { provider->GetRequiredService<IRateQueries>()->ListAsync().Result(); },
       "{}"},
  };
  for (const Case& c : cases) {
    // Only the call sent matters in this test, so a null value serves as the reply for every
    // operation, whatever its result type. The clients must accept it without throwing, as the
    // next test checks in more detail for some of them.
    at.AnswerValue(c.operation, "null");
    // Each case waits for its result inside the function, so the call has reached the install
    // before LastCall is read.
    c.call();
    EXPECT_EQ(at.LastCall(), Install::CallOf(c.operation, c.args))
        << c.operation.Port << "." << c.operation.Method;
  }
}

// A reply that lacks its value and one whose value is null must read alike, so the same
// expectations run over both bodies. What stands for the missing value depends on the declared
// result.
TEST(HaulvaneRelayClients, RepliesWithoutAValueGiveNone) {
  Install at;
  const auto provider = ClientsOver(at);
  auto dispatch = provider->GetRequiredService<IDispatchBoard>();
  auto zones = provider->GetRequiredService<IZoneQueries>();
  auto map = provider->GetRequiredService<IMapQueries>();
  auto yards = provider->GetRequiredService<IYardQueries>();
  auto places = provider->GetRequiredService<IPlaceQueries>();
  for (const char* body : {"{}", R"({"value":null})"}) {
    // All six replies are set before the first call, and the second pass replaces them with the
    // other body.
    for (const RelayOperation* operation :
         {&op::DispatchBoardToday, &op::ZoneQueriesToday, &op::DispatchBoardBoard,
          &op::MapQueriesZoneHoldings, &op::YardQueriesBoard, &op::PlaceQueriesHomeCountry})
      at.Answer(*operation, body);
    // A date result has no none to fall back on, so the caller receives 1 January of year 1, the
    // default date, and no exception. Code that calls TodayAsync can meet this value.
    EXPECT_EQ(dispatch->TodayAsync().Result(), base::DateOnly(1, 1, 1)) << body;
    EXPECT_EQ(zones->TodayAsync().Result(), base::DateOnly(1, 1, 1)) << body;
    // These two results are held by pointer and come back null, so a caller has to test them
    // before use. The two below are optionals and come back as none.
    EXPECT_EQ(dispatch->BoardAsync().Result(), nullptr) << body;
    EXPECT_EQ(map->ZoneHoldingsAsync().Result(), nullptr) << body;
    EXPECT_EQ(yards->BoardAsync("Y1").Result(), std::nullopt) << body;
    EXPECT_EQ(places->HomeCountryAsync().Result(), std::nullopt) << body;
  }
}

// What the call ended with: the exception's kind and message.
std::string Outcome(const std::function<void()>& call) {
  try {
    call();
  } catch (const application::RelayException& e) {
    return std::string(e.TypeName()) + ": " + e.Message();
  } catch (const base::Exception& e) {
    return std::string(e.TypeName()) + ": " + e.Message();
  }
  // This is also the expected text in the mapper test for a fault that a port does not map.
  return "no exception";
}

// Gives the full type name that a fault carries, while the exceptions themselves report only the
// short one. The clients compare the full name exactly, letter case included.
std::string Declared(const std::string& name) {
  return "Tirsane.Haulvane.Application." + name;
}

// A refusal becomes a declared exception only when three things hold: the code is "refused", the
// type name matches exactly, and the called port declares that type. Otherwise the caller gets a
// relay exception whose message starts with the code.
TEST(HaulvaneRelayClients, RefusalsBecomeTheExceptionsTheirPortDeclares) {
  Install at;
  const auto provider = ClientsOver(at);
  auto bookings = provider->GetRequiredService<IBookingQueries>();
  auto lanes = provider->GetRequiredService<ILaneQueries>();
  auto places = provider->GetRequiredService<IPlaceQueries>();
  const std::string notComposed = Declared("AccountingNotComposedException");
  struct Case {
    const RelayOperation& operation;
    std::function<void()> call;
    const char* code;
    std::string type;
    std::string message;
    std::string outcome;
  };
  // The three calls stand for ports that declare different things: bookings the accounting
  // exception, lanes nothing, and places the country and locode exceptions but not the postal code
  // one.
  const auto bookingList = [&] { bookings->ListAsync().Result(); };
  const auto laneList = [&] { lanes->ListAsync().Result(); };
  const auto placeList = [&] { places->ListAsync().Result(); };
  // Cases are meant to be read against each other. The same accounting fault is turned into its
  // exception on bookings but stays a RelayException on lanes. An empty message gives the
  // exception's default text, and the type name in lower case is not recognised. The last case has
  // a declared type, but its code "unreachable" decides.
  const Case cases[] = {
      {op::BookingQueriesList, bookingList, "refused", notComposed, "Accounting is not composed.",
       "AccountingNotComposedException: Accounting is not composed."},
      {op::BookingQueriesList, bookingList, "refused", notComposed, "",
       "AccountingNotComposedException: Operation is not valid due to the current state of the object."},
      {op::LaneQueriesList, laneList, "refused", notComposed, "Accounting is not composed.",
       "RelayException: refused: Accounting is not composed."},
      {op::BookingQueriesList, bookingList, "refused",
       "tirsane.haulvane.application.AccountingNotComposedException", "No.", "RelayException: refused: No."},
      {op::PlaceQueriesList, placeList, "refused", Declared("PostalCodeDirectoryUnavailableException"),
       "Down.", "RelayException: refused: Down."},
      {op::PlaceQueriesList, placeList, "refused", Declared("LocodeDirectoryUnavailableException"), "Down.",
       "LocodeDirectoryUnavailableException: Down."},
      {op::PlaceQueriesList, placeList, "unreachable", Declared("LocodeDirectoryUnavailableException"),
       "Down.", "RelayUnreachableException: unreachable: Down."},
  };
  for (const Case& c : cases) {
    at.Answer(c.operation, Install::FaultReply(c.code, c.type, c.message));
    EXPECT_EQ(Outcome(c.call), c.outcome) << c.code << " " << c.type << " on " << c.operation.Port;
  }
  // The table compares names and messages only. This also fixes the base class, so callers that
  // catch InvalidOperationException get the declared exception too; EXPECT_THROW accepts a derived
  // type.
  at.Answer(op::BookingQueriesList, Install::FaultReply("refused", notComposed, "x"));
  EXPECT_THROW(bookingList(), base::InvalidOperationException);
}

// Each port's mapper over every declared type, in its own order; the others map nothing.
TEST(HaulvaneRelayClients, EachPortMapsOnlyTheExceptionsItDeclares) {
  const std::vector<std::string> names{
      "AccountingNotComposedException", "CountryDirectoryUnavailableException",
      "LocodeDirectoryUnavailableException", "PostalCodeDirectoryUnavailableException",
      "TerminalCatalogueUnavailableException"};
  using Mapper = std::exception_ptr (*)(const application::RelayFault&);
  // Each port stands with the complete set of names it may map, and an empty set means it maps
  // none. A port that starts to declare another exception needs its set extended here. Ports over
  // the same subject can differ: PlaceQueries maps two names, PlaceCommands only one of them.
  const std::vector<std::pair<Mapper, std::set<std::string>>> ports{
      {BookingQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {QuoteQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {OrderQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {TripQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {BillingQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {ContainerQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {PartyViewsRelayClient::Declared, {"AccountingNotComposedException"}},
      {RateQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {TariffQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {ShippingLineQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {DriverQueriesRelayClient::Declared, {"AccountingNotComposedException"}},
      {TerminalQueriesRelayClient::Declared,
       {"AccountingNotComposedException", "TerminalCatalogueUnavailableException"}},
      {PlaceQueriesRelayClient::Declared,
       {"CountryDirectoryUnavailableException", "LocodeDirectoryUnavailableException"}},
      {PlaceCommandsRelayClient::Declared, {"LocodeDirectoryUnavailableException"}},
      {CityQueriesRelayClient::Declared, {"PostalCodeDirectoryUnavailableException"}},
      {ServiceAreaQueriesRelayClient::Declared, {"PostalCodeDirectoryUnavailableException"}},
      {ServiceAreaCitiesRelayClient::Declared, {"PostalCodeDirectoryUnavailableException"}},
      {LaneQueriesRelayClient::Declared, {}},
      {ZoneCommandsRelayClient::Declared, {}},
      {OperationsStatusRelayClient::Declared, {}},
  };
  for (std::size_t p = 0; p < ports.size(); ++p) {
    for (const std::string& name : names) {
      // Declared in the argument is the function above that builds the full type name, not the
      // client's mapper of the same name. A null pointer is the mapper's way of saying that the
      // fault is not one of its own.
      const std::exception_ptr mapped =
          ports[p].first(application::RelayFault{.Code = "refused", .Message = "m", .Type = Declared(name)});
      const std::string outcome = Outcome([&] {
        // Rethrowing a null exception_ptr is undefined behaviour, so the pointer is tested first.
        // When it is null nothing is thrown and Outcome answers "no exception".
        if (mapped) std::rethrow_exception(mapped);
      });
      // The mapper has no name to print, so the message gives its place in the table, counted from
      // 0: port 11 is TerminalQueries. The message "m" must come through unchanged from the fault.
      EXPECT_EQ(outcome, ports[p].second.contains(name) ? name + ": m" : "no exception") << "port " << p;
    }
  }
}

}  // namespace
}  // namespace modules::haulvane
