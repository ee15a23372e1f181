/*
 * Describes each call of the chat store port as a constant that ChatStoreRelayClient hands to its
 * relay port. A constant joins the module key, the port name, the method name, a fixed hexadecimal
 * text and, where the method takes a value, that argument's name. The client supplies the types of
 * argument and result itself, so a constant and its client method have to change together.
 */
#pragma once

#include "application/relay/RelayOperation.h"

namespace modules::chat {

// The module key the chat store's port travels under.
inline constexpr const char* ChatModule = "chat";

// The operations of the install's "IChatStore" port, in its declaration order.
namespace operations {
// No argument name follows the hexadecimal text, because the call carries no argument; the other
// List operations and LoadSettings have the same shape.
inline constexpr application::RelayOperation ListSessions{ChatModule, "IChatStore", "ListSessionsAsync",
                                                          "68c6751340dc0a10"};
// The one operation here that both takes an argument and returns a value, so the client calls the
// port directly for it, not through Read or Send.
inline constexpr application::RelayOperation LoadSession{
    ChatModule, "IChatStore", "LoadSessionAsync", "6bb49c3b74614c72", {"id"}};
// The name in braces labels the single argument that Send passes; the value under it is a whole
// ChatSessionData.
inline constexpr application::RelayOperation SaveSession{
    ChatModule, "IChatStore", "SaveSessionAsync", "65b37cbcd1d4dedc", {"session"}};
inline constexpr application::RelayOperation DeleteSession{
    ChatModule, "IChatStore", "DeleteSessionAsync", "b333688805c5a63c", {"id"}};
inline constexpr application::RelayOperation LoadSettings{ChatModule, "IChatStore", "LoadSettingsAsync",
                                                          "d791111667650400"};
inline constexpr application::RelayOperation SaveSettings{
    ChatModule, "IChatStore", "SaveSettingsAsync", "ab1ed98d3bc6ee69", {"settings"}};
// Also serves LoadProjectAsync, which has no operation of its own and searches this listing by id.
inline constexpr application::RelayOperation ListProjects{ChatModule, "IChatStore", "ListProjectsAsync",
                                                          "388a91a77de9260e"};
inline constexpr application::RelayOperation SaveProject{
    ChatModule, "IChatStore", "SaveProjectAsync", "fd9746c52a1b2dab", {"project"}};
inline constexpr application::RelayOperation DeleteProject{
    ChatModule, "IChatStore", "DeleteProjectAsync", "0fa1d92008724207", {"id"}};
inline constexpr application::RelayOperation ListAgents{ChatModule, "IChatStore", "ListAgentsAsync",
                                                        "2f9c840ccf090a41"};
inline constexpr application::RelayOperation SaveAgent{
    ChatModule, "IChatStore", "SaveAgentAsync", "8f345071a7d1f072", {"agent"}};
inline constexpr application::RelayOperation DeleteAgent{
    ChatModule, "IChatStore", "DeleteAgentAsync", "29d8fc7194c154cf", {"id"}};
inline constexpr application::RelayOperation ListRunners{ChatModule, "IChatStore", "ListRunnersAsync",
                                                         "41128b907c6f802a"};
inline constexpr application::RelayOperation SaveRunner{
    ChatModule, "IChatStore", "SaveRunnerAsync", "6dd0cf05f7cd0e8c", {"runner"}};
inline constexpr application::RelayOperation DeleteRunner{
    ChatModule, "IChatStore", "DeleteRunnerAsync", "f2bf709e55d497b8", {"id"}};
// Schedules have a list and a save operation but no delete; runs below are the same.
inline constexpr application::RelayOperation ListSchedules{ChatModule, "IChatStore", "ListSchedulesAsync",
                                                           "b6d7392f77be6212"};
inline constexpr application::RelayOperation SaveSchedule{
    ChatModule, "IChatStore", "SaveScheduleAsync", "8ed14d39926aed95", {"schedule"}};
inline constexpr application::RelayOperation ListWorkflows{ChatModule, "IChatStore", "ListWorkflowsAsync",
                                                           "e174098424d81868"};
inline constexpr application::RelayOperation SaveWorkflow{
    ChatModule, "IChatStore", "SaveWorkflowAsync", "6565e612fb15450f", {"workflow"}};
inline constexpr application::RelayOperation DeleteWorkflow{
    ChatModule, "IChatStore", "DeleteWorkflowAsync", "27136e8c9878a6dd", {"id"}};
inline constexpr application::RelayOperation ListRuns{ChatModule, "IChatStore", "ListRunsAsync",
                                                      "ff7864643456ec74"};
inline constexpr application::RelayOperation SaveRun{
    ChatModule, "IChatStore", "SaveRunAsync", "7f43e53568586057", {"run"}};
inline constexpr application::RelayOperation ListTombstones{ChatModule, "IChatStore", "ListTombstonesAsync",
                                                            "6e2fbfd590ad4bc5"};
inline constexpr application::RelayOperation SaveTombstone{
    ChatModule, "IChatStore", "SaveTombstoneAsync", "48ecabfa31575a2a", {"tombstone"}};
// The argument is a point in time, where the Delete operations take an id; ChatSync works it out
// at the end of a run.
inline constexpr application::RelayOperation PurgeTombstones{
    ChatModule, "IChatStore", "PurgeTombstonesAsync", "de511404fb64f550", {"olderThanUtc"}};
}  // namespace operations

}  // namespace modules::chat
