/*
 * Offers the message log, the period overview and sending to chat agents as three text tools.
 * Build pairs each tool's description with a lambda that reads the arguments and starts one of the
 * coroutines above the class. Those coroutines check the text arguments, await the store, overview
 * service or dispatcher, and format the answer through Row, Render or NameOf. An unknown state or
 * period is answered as plain text naming the accepted words, while exceptions from the awaited
 * calls pass through to the caller.
 */
#include "modules/communications/tools/CommunicationsToolset.h"

#include <charconv>
#include <optional>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/wire/Kinds.h"

namespace modules::communications {
namespace {

using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameterKind;

// The state names here are repeated in the refusal text of ListMessagesAsync; change both
// together.
constexpr const char* ListMessagesText =
    "The message log. Optional state: queued, delivered, bounced, failed. Optional module and search "
    "filters.";
constexpr const char* OverviewText =
    "The Communications overview for a period (day, week, month): counters, latest messages, and anything "
    "needing attention.";
constexpr const char* SendMessageText =
    "Sends one message through the Communications pipeline \u2014 queued under its policy, quiet hours and "
    "suppression applied. The outcome states what the pipeline decided.";

// Row and the send reply both take their state names from here, so a state reads the same in
// either.
template <class E>
std::string NameOf(E value) {
  std::string text;
  base::wire::ValueKind<E>::Text(text, value);
  return text;
}

// A member's name in any letter case, or a member's number, blanks around it ignored; none otherwise.
template <class E>
std::optional<E> ReadMember(std::string_view argument) {
  // Trimming matters for the number form too: from_chars does not skip leading blanks, so " 1"
  // would otherwise fail to parse.
  const std::string text = base::Trim(argument);
  for (const auto& entry : base::EnumText<E>::Names) {
    if (base::EqualsOrdinalIgnoreCase(entry.Name, text)) return entry.Value;
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check demands that the whole text is a number, so "1x" matches nothing. A number
    // that parses but belongs to no member is refused as well, even though the enumeration may be
    // open.
    if (error == std::errc() && end == text.data() + text.size() && number == static_cast<int>(entry.Value))
      return entry.Value;
  }
  return std::nullopt;
}

// The parameters are taken by value so that they live in the coroutine's frame; the argument
// object the lambda read them from may be gone once the coroutine resumes.
base::Task<std::string> ListMessagesAsync(std::shared_ptr<IMessageStore> messages,
                                          std::optional<std::string> state, std::optional<std::string> module,
                                          std::optional<std::string> search,
                                          base::CancellationToken cancellation) {
  // Module and search go to the store as given; only the state is checked here.
  MessageQuery query{
      .State = std::nullopt, .Module = std::move(module), .Search = std::move(search), .Take = 100};
  // An absent or blank state means no state filter. An unknown one ends the call before the store
  // is asked, so a misspelt filter never turns into an unfiltered listing.
  if (state && !base::IsBlank(*state)) {
    query.State = ReadMember<MessageState>(*state);
    if (!query.State) co_return "Unknown state '" + *state + "'. One of: queued, delivered, bounced, failed.";
  }
  auto listing = messages->ListAsync(std::move(query), std::move(cancellation));
  const base::wire::List<Message> found = co_await listing;
  // A null list and an empty one get the same answer.
  if (!found || found->empty()) co_return "No messages match.";
  std::vector<std::string> lines;
  for (const Message& message : *found) lines.push_back(CommunicationsToolset::Row(message));
  co_return base::Join("\n", lines);
}

base::Task<std::string> OverviewAsync(std::shared_ptr<OverviewService> overview,
                                      std::optional<std::string> period,
                                      base::CancellationToken cancellation) {
  // Week stands when the period is absent or blank; an unknown word is refused rather than
  // replaced by the default.
  std::optional<Period> chosen = Period::Week;
  if (period && !base::IsBlank(*period)) {
    chosen = ReadMember<Period>(*period);
    if (!chosen) co_return "Unknown period '" + *period + "'. One of: day, week, month.";
  }
  auto loading = overview->LoadAsync(*chosen, std::move(cancellation));
  const Overview loaded = co_await loading;
  co_return CommunicationsToolset::Render(loaded);
}

base::Task<std::string> SendMessageAsync(std::shared_ptr<IMessageCommands> dispatch, std::string to,
                                         std::string subject, std::string body,
                                         base::CancellationToken cancellation) {
  // The module is fixed to "Agent" and cannot be chosen by the caller, so messages sent through
  // this tool can be told apart in the log by that name. Return path tag and channel are left
  // unset.
  OutgoingMessage message{.Module = "Agent",
                          .To = {std::move(to), std::nullopt},
                          .Subject = std::move(subject),
                          .Body = std::move(body),
                          .ReturnPathTag = std::nullopt,
                          .ChannelId = std::nullopt};
  auto sending = dispatch->DispatchAsync(std::move(message), std::move(cancellation));
  const std::optional<Message> stored = co_await sending;
  // The install always answers with the stored message; without one there is nothing to report as
  // accepted.
  if (!stored)
    throw base::InvalidOperationException("The install accepted the message but did not return it.");
  // The state comes from the stored message, so the reply shows what the pipeline recorded instead
  // of assuming the message was queued.
  co_return "Accepted as " + stored->Id + " \u2014 " + NameOf(stored->State) + ".";
}

}  // namespace

CommunicationsToolset::CommunicationsToolset(std::shared_ptr<IMessageStore> messages,
                                             std::shared_ptr<OverviewService> overview,
                                             std::shared_ptr<IMessageCommands> dispatch)
    : messages_(std::move(messages)), overview_(std::move(overview)), dispatch_(std::move(dispatch)) {
  // The parameters are empty after the moves above, so the members are tested.
  if (!messages_) throw base::ArgumentNullException("messages");
  if (!overview_) throw base::ArgumentNullException("overview");
  if (!dispatch_) throw base::ArgumentNullException("dispatch");
}

const std::string& CommunicationsToolset::ModuleId() const {
  static const std::string id = "communications";
  return id;
}

const std::string& CommunicationsToolset::Scope() const {
  static const std::string scope = "the message log, outbound mail and delivery status";
  return scope;
}

const std::vector<application::AgentToolDescriptor>& CommunicationsToolset::Tools() const {
  // Concurrent first readers wait here until one of them has built the list. If Build throws, the
  // flag stays unset and the next read tries again. Afterwards tools_ is not changed, so the
  // returned reference holds for the toolset's lifetime.
  std::call_once(built_, [this] { tools_ = Build(); });
  return tools_;
}

std::string CommunicationsToolset::Row(const Message& message) {
  std::string row = message.AcceptedAt.ToString("u") + "  [" + NameOf(message.State) + "] " + message.Module +
                    " \u2192 " + message.To.ToString() + "  " + message.Subject;
  // The brackets appear only for a response with text in it, so a row never ends in "()".
  if (message.LastResponse && !message.LastResponse->empty()) row += "  (" + *message.LastResponse + ")";
  return row;
}

// The order of the blocks is the order of the lines: counters, refusal, attention items, messages.
// Each list may be null and then adds nothing.
std::string CommunicationsToolset::Render(const Overview& overview) {
  std::vector<std::string> lines;
  if (overview.Counters)
    for (const Counter& counter : *overview.Counters) lines.push_back(counter.Label + ": " + counter.Value);
  if (overview.RelayRefused) lines.push_back("RELAY REFUSED: " + *overview.RelayRefused);
  if (overview.Attention)
    for (const AttentionItem& item : *overview.Attention)
      lines.push_back("Attention: " + item.Title + " \u2014 " + item.Detail);
  if (overview.Latest)
    for (std::size_t i = 0; i < overview.Latest->size() && i < 10; ++i)
      lines.push_back(Row((*overview.Latest)[i]));
  // Reached with no lines only when all four blocks were empty; a single counter is enough to
  // suppress this text.
  if (lines.empty()) return "Nothing yet.";
  return base::Join("\n", lines);
}

std::vector<application::AgentToolDescriptor> CommunicationsToolset::Build() const {
  // Parameters are required unless the call says otherwise, as the filters and the period do.
  const auto text = [](const char* name, bool required = true) {
    return application::AgentToolParameter{name, AgentToolParameterKind::Text, required};
  };
  // Local copies let each lambda capture just the pointer it needs instead of this, which would
  // tie the tools to the toolset's lifetime.
  auto messages = messages_;
  auto overview = overview_;
  auto dispatch = dispatch_;
  std::vector<application::AgentToolDescriptor> tools;
  tools.push_back(
      {"list_messages", ListMessagesText, "read-only",
       AgentToolFunction::Create("list_messages", ListMessagesText,
                                 {text("state", false), text("module", false), text("search", false)},
                                 [messages](const AgentToolArguments& args, base::CancellationToken token) {
                                   return ListMessagesAsync(messages, args.Text("state"), args.Text("module"),
                                                            args.Text("search"), std::move(token));
                                 }),
       std::nullopt, true});
  tools.push_back(
      {"comms_overview", OverviewText, "read-only",
       AgentToolFunction::Create("comms_overview", OverviewText, {text("period", false)},
                                 [overview](const AgentToolArguments& args, base::CancellationToken token) {
                                   return OverviewAsync(overview, args.Text("period"), std::move(token));
                                 }),
       std::nullopt, true});
  // Unlike the two reading tools, this one is marked "network", carries a question to put before
  // sending, and has false as its last field. A new tool that acts on the outside world should be
  // modelled on this entry.
  tools.push_back(
      {"send_message", SendMessageText, "network",
       AgentToolFunction::Create("send_message", SendMessageText, {text("to"), text("subject"), text("body")},
                                 [dispatch](const AgentToolArguments& args, base::CancellationToken token) {
                                   // Dereferencing relies on all three parameters being declared
                                   // required above; if one is made optional, its absence has to
                                   // be handled here first.
                                   return SendMessageAsync(dispatch, *args.Text("to"), *args.Text("subject"),
                                                           *args.Text("body"), std::move(token));
                                 }),
       "Send a message to a real recipient \u2014 allow send_message?", false});
  return tools;
}

}  // namespace modules::communications
