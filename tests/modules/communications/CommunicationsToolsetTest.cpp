/*
 * Runs the agent's communications tools by name against fake storage and commands and checks the
 * text they answer with. Tools puts one message store behind both the toolset and the overview
 * service, so a test can fill that store before a call and read its recorded queries afterwards.
 * The clock stands at noon UTC on 2 May 2024 and Sample is dated the morning before, which decides
 * the periods it counts in. The last test goes through the service container instead and checks
 * the registration.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommunicationsFakes.h"
#include "application/relay/RelayException.h"
#include "base/ServiceProvider.h"
#include "modules/communications/tools/CommunicationsAgentToolRegistration.h"
#include "modules/communications/tools/CommunicationsToolset.h"

namespace modules::communications {
namespace {

using application::AgentToolArguments;
using fakes::Utc;

// Members are initialised in the order they are declared, so store and commands have to stay above
// toolset, whose initialiser reads them. Keeping the two fakes here lets a test change their
// answers after the toolset has been built.
struct Tools {
  std::shared_ptr<fakes::MessageStore> store = std::make_shared<fakes::MessageStore>();
  std::shared_ptr<fakes::MessageCommands> commands = std::make_shared<fakes::MessageCommands>();
  CommunicationsToolset toolset{
      store, std::make_shared<OverviewService>(store, std::make_shared<fakes::Clock>(Utc(2024, 5, 2, 12))),
      commands};

  // Compares names exactly and waits for the answer, so an exception from the tool comes out of
  // Call. A name that is not found marks the test as failed and gives back an empty text.
  std::string Call(const char* name, AgentToolArguments args = {}) {
    for (const auto& tool : toolset.Tools())
      if (tool.Name == name) return tool.Implementation->InvokeAsync(args).Result();
    ADD_FAILURE() << "no tool " << name;
    return {};
  }
};

// 10:30 at offset +02:00 is 08:30 UTC on 1 May, 27.5 hours before the fixture's clock: outside the
// last day, inside the last week.
Message Sample() {
  return Message{.Id = "M1",
                 .Module = "Agent",
                 .To = {"ann@x.test", "Ann"},
                 .Subject = "Hello",
                 .State = MessageState::Queued,
                 .AcceptedAt = base::DateTimeOffset(2024, 5, 1, 10, 30, 0, base::TimeSpan(2, 0, 0))};
}

TEST(CommunicationsToolset, DescribesThreeToolsOnce) {
  Tools at;
  const auto& tools = at.toolset.Tools();
  // The same address twice shows that the list is kept and handed out by reference, not built anew
  // for each call.
  EXPECT_EQ(&tools, &at.toolset.Tools());
  ASSERT_EQ(tools.size(), 3u);
  EXPECT_EQ(tools[0].Name, "list_messages");
  EXPECT_EQ(tools[1].Name, "comms_overview");
  EXPECT_EQ(tools[2].Name, "send_message");
  EXPECT_EQ(tools[0].Implementation->ToString(), "list_messages(state?, module?, search?)");
  EXPECT_EQ(tools[2].Implementation->ToString(), "send_message(to, subject, body)");
  EXPECT_EQ(tools[2].Risk, "network");
  EXPECT_EQ(tools[2].ApprovalQuestion, "Send a message to a real recipient \u2014 allow send_message?");
  EXPECT_FALSE(tools[2].DefaultEnabled);
  for (int i : {0, 1}) {
    EXPECT_EQ(tools[i].Risk, "read-only");
    EXPECT_FALSE(tools[i].ApprovalQuestion);
    EXPECT_TRUE(tools[i].DefaultEnabled);
  }
  EXPECT_EQ(at.toolset.ModuleId(), "communications");
  EXPECT_EQ(at.toolset.Scope(), "the message log, outbound mail and delivery status");
}

TEST(CommunicationsToolset, ListMessagesReadsTheStateLikeAPerson) {
  Tools at;
  EXPECT_EQ(at.Call("list_messages"), "No messages match.");
  // Arguments left out become open filters rather than empty texts, with a take of 100.
  EXPECT_EQ(at.store->Queries.back(), (MessageQuery{std::nullopt, std::nullopt, std::nullopt, 100}));
  // The state may be a name, capitalised or not, or its number with blanks around it. The search
  // text is passed on untrimmed, whereas MessageLogService trims its own.
  for (const char* state : {"Delivered", "delivered", " 1 "}) {
    at.Call("list_messages",
            AgentToolArguments().Set("state", state).Set("module", "m").Set("search", " s "));
    EXPECT_EQ(at.store->Queries.back(), (MessageQuery{MessageState::Delivered, "m", " s ", 100})) << state;
  }
  const std::size_t asked = at.store->Queries.size();
  // States run from 0 to 3, so 4 and -1 lie just outside and are refused like an unknown name. The
  // refusal comes back as an ordinary answer that repeats the text given, not as an exception.
  for (const char* state : {"sent", "4", "-1"})
    EXPECT_EQ(at.Call("list_messages", AgentToolArguments().Set("state", state)),
              std::string("Unknown state '") + state + "'. One of: queued, delivered, bounced, failed.");
  EXPECT_EQ(at.store->Queries.size(), asked) << "a refused state asks nothing";

  Message plain = Sample();
  Message answered = Sample();
  answered.To.Name.reset();
  answered.LastResponse = "250 OK";
  Message blank = Sample();
  blank.LastResponse = "";
  at.store->Messages = base::wire::MakeList<Message>({plain, answered, blank});
  // Times are shown in UTC, so 10:30 at +02:00 reads 08:30Z. A recipient without a name is shown
  // by the bare address, and an empty last response leaves out the parentheses just as a missing
  // one does.
  EXPECT_EQ(at.Call("list_messages"),
            "2024-05-01 08:30:00Z  [Queued] Agent \u2192 Ann <ann@x.test>  Hello\n"
            "2024-05-01 08:30:00Z  [Queued] Agent \u2192 ann@x.test  Hello  (250 OK)\n"
            "2024-05-01 08:30:00Z  [Queued] Agent \u2192 Ann <ann@x.test>  Hello");
}

TEST(CommunicationsToolset, OverviewOfAPeriod) {
  Tools at;
  EXPECT_EQ(at.Call("comms_overview", AgentToolArguments().Set("period", "year")),
            "Unknown period 'year'. One of: day, week, month.");
  EXPECT_TRUE(at.store->Queries.empty());
  at.store->Messages = base::wire::MakeList<Message>({Sample(), Sample(), Sample(), Sample(), Sample()});
  // With no period given the tool looks back further than a day, as the samples from 27.5 hours
  // ago are counted. The first "\n2024" is where the counters end and the message lines begin.
  const std::string week = at.Call("comms_overview");
  EXPECT_EQ(week.substr(0, week.find("\n2024")), "Accepted: 5\nQueued: 5\nBounce rate: 0.0%\nFailed: 0");
  EXPECT_EQ(std::count(week.begin(), week.end(), '\n'), 8) << "nine lines: four counters, five messages";
  EXPECT_EQ(at.Call("comms_overview", AgentToolArguments().Set("period", "Month")).substr(0, 11),
            "Accepted: 5");
  // "0" selects the day by its number. That window opens at noon on 1 May, three and a half hours
  // after the samples were accepted.
  EXPECT_EQ(at.Call("comms_overview", AgentToolArguments().Set("period", "0")).substr(0, 11), "Accepted: 0")
      << "a day ago nothing was sent";

  EXPECT_EQ(CommunicationsToolset::Render(Overview::Empty()), "Nothing yet.");
  // A refusal by the relay takes the place of the counters. Of the attention item the title and
  // the detail are shown, but not its third text.
  Overview refused;
  refused.RelayRefused = "not_permitted: Admins only.";
  refused.Attention =
      base::wire::MakeList<AttentionItem>({{"3 failed", "A transport refused these.", "Message log"}});
  EXPECT_EQ(
      CommunicationsToolset::Render(refused),
      "RELAY REFUSED: not_permitted: Admins only.\nAttention: 3 failed \u2014 A transport refused these.");
}

TEST(CommunicationsToolset, SendMessageDispatchesAsTheAgent) {
  Tools at;
  // The answer takes its id and state from this stored message, not from the arguments of the
  // call.
  at.commands->Stored = Sample();
  EXPECT_EQ(at.Call("send_message",
                    AgentToolArguments().Set("to", " ann@x.test").Set("subject", "Hi").Set("body", "B")),
            "Accepted as M1 \u2014 Queued.");
  ASSERT_EQ(at.commands->Sent.size(), 1u);
  // The tool sets the module to "Agent" itself and hands the address on with its leading blank.
  EXPECT_EQ(at.commands->Sent[0],
            (OutgoingMessage{"Agent", {" ann@x.test", std::nullopt}, "Hi", "B", std::nullopt, std::nullopt}));
  // Unlike an unknown state or period, a relay failure is not turned into an answer text: the
  // exception reaches whoever waits for the result.
  at.commands->Failure = std::make_exception_ptr(application::RelayException({"refused", "Suppressed."}));
  const auto& send = *at.toolset.Tools()[2].Implementation;
  EXPECT_THROW(
      send.InvokeAsync(AgentToolArguments().Set("to", "a").Set("subject", "s").Set("body", "b")).Result(),
      application::RelayException);
  EXPECT_THROW(send.InvokeAsync(AgentToolArguments().Set("to", "a")).Result(), base::ArgumentException);
}

TEST(CommunicationsToolset, RegisteredOnce) {
  base::ServiceCollection services;
  CommunicationsAgentToolRegistration::AddCommunicationsAgentTools(services);
  // The second call must add nothing, or the agent would be offered each tool twice. Both calls
  // come before the services the toolset depends on are added, so registration cannot resolve them
  // yet; that has to wait for the provider.
  CommunicationsAgentToolRegistration::AddCommunicationsAgentTools(services);
  auto store = std::make_shared<fakes::MessageStore>();
  services.AddSingleton<IMessageStore>(store);
  services.AddSingleton<IMessageCommands>(std::make_shared<fakes::MessageCommands>());
  services.AddSingleton<OverviewService>(
      std::make_shared<OverviewService>(store, std::make_shared<fakes::Clock>(Utc(2024, 5, 2, 12))));
  auto provider = services.BuildServiceProvider();
  const auto sources = provider->GetServices<application::IAgentToolSource>();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<CommunicationsToolset>(sources[0]));
}

}  // namespace
}  // namespace modules::communications
