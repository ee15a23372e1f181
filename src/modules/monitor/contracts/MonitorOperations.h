/*
 * Describes each relayed call as a constant: module key, port name, method name, a fixed hex
 * string and the argument names. A relay client passes the constant to its RelayPort together with
 * the serialisers, as MonitorSettingsCommandsRelayClient does with GetRetention and SetRetention.
 */
#pragma once

#include "application/relay/RelayOperation.h"

namespace modules::monitor {

// The module key every Monitor port travels under.
inline constexpr const char* MonitorModule = "monitor";

// The operations of the four relayed ports, port by port in their declaration order.
namespace operations {
// Port and method are spelled as in IFaultCommands, and the argument names follow the method's
// parameters in order. The cancellation token is not listed as an argument.
inline constexpr application::RelayOperation SetAcknowledged{MonitorModule,
                                                             "IFaultCommands",
                                                             "SetAcknowledgedAsync",
                                                             "334ce76a8f8793c5",
                                                             {"fingerprint", "acknowledged"}};
inline constexpr application::RelayOperation SetResolved{
    MonitorModule, "IFaultCommands", "SetResolvedAsync", "155831cc7adae2ed", {"fingerprint", "resolved"}};
inline constexpr application::RelayOperation Ingest{
    MonitorModule, "IFaultIngest", "IngestAsync", "3565d43ee7854bbc", {"fault"}};
inline constexpr application::RelayOperation Groups{
    MonitorModule, "IFaultStoreReads", "GroupsAsync", "0f136564864f6636", {"query"}};
// The order is that of OccurrencesAsync: fingerprint first, then take.
inline constexpr application::RelayOperation Occurrences{
    MonitorModule, "IFaultStoreReads", "OccurrencesAsync", "ad86a81b1c173bc7", {"fingerprint", "take"}};
// No argument list, because AppsAsync takes nothing but the cancellation token; GetRetention is
// the same.
inline constexpr application::RelayOperation Apps{MonitorModule, "IFaultStoreReads", "AppsAsync",
                                                  "c52e75368b25eecd"};
inline constexpr application::RelayOperation Counts{
    MonitorModule, "IFaultStoreReads", "CountsAsync", "196e24fda51ce613", {"query"}};
inline constexpr application::RelayOperation GetRetention{MonitorModule, "IMonitorSettingsCommands",
                                                          "GetRetentionAsync", "578608783ace2a1a"};
inline constexpr application::RelayOperation SetRetention{
    MonitorModule, "IMonitorSettingsCommands", "SetRetentionAsync", "2f00191a5ecbf0f6", {"retention"}};
}  // namespace operations

}  // namespace modules::monitor
