#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "base/wire/Context.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageQuery.h"
#include "modules/communications/contracts/ModuleReport.h"
#include "support/FakeInstall.h"
#include "support/editions/AdminEdition.h"

// The install the Communications pages are drawn and driven against: forty messages of the week before
// the edition's fixed clock from three modules over three channels, in all four states; three channels,
// one of them paused; the install's sending settings. Header-only: the module's page tests and the walk
// share it from their own executable.
namespace communications_test {

namespace comms = modules::communications;

class CommsInstall {
 public:
  static constexpr const char* Module = "communications";

  // Newest first, as the install lists them: m01 is three hours before the clock, each older one four
  // hours earlier. A count past forty goes on in the same pattern (the scale walk's).
  static std::vector<comms::Message> Messages(int count = 40) {
    static const char* modules[] = {"haulvane", "accounting", "datafactory"};
    static const char* channels[] = {"c-mail", "c-sms", "c-push"};
    static const char* names[] = {"Ada Byrne", "Bram Okafor", "Cleo Marsh", "Dev Patel", "Eun Seo"};
    const base::DateTimeOffset now = base::DateTimeOffset::FromSystemClock(test_support::AdminEdition::Now());
    std::vector<comms::Message> messages;
    messages.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      comms::Message m;
      m.Id = Id(i + 1);
      m.Module = modules[i % 5 < 3 ? 0 : (i % 5 == 3 ? 1 : 2)];
      m.To = {"contact" + std::to_string(i + 1) + "@carrier.example", std::string(names[i % 5])};
      m.Subject = i == 6 ? std::string() : "Booking update " + std::to_string(1000 + i);
      m.Body = "Your booking has moved.";
      m.ChannelId = channels[i % 3];
      // Mostly delivered; a few of each other state so every filter lists something.
      m.State = i % 9 == 4   ? comms::MessageState::Failed
                : i % 7 == 3 ? comms::MessageState::Bounced
                : i % 6 == 1 ? comms::MessageState::Queued
                             : comms::MessageState::Delivered;
      m.AcceptedAt = now - base::TimeSpan::FromHours(3 + 4.0 * i) - base::TimeSpan::FromMinutes(i * 7 % 60);
      if (m.State != comms::MessageState::Queued)
        m.ResolvedAt = m.AcceptedAt + base::TimeSpan::FromMilliseconds(180 + i * 37 % 900);
      m.Attempts = m.State == comms::MessageState::Failed ? 3 : 1;
      if (m.State == comms::MessageState::Failed) m.LastResponse = "421 mailbox busy";
      if (m.State == comms::MessageState::Bounced) m.LastResponse = "550 no such user";
      messages.push_back(std::move(m));
    }
    return messages;
  }

  // The three channels, then copies of them under new ids up to `count`.
  static std::vector<comms::Channel> Channels(int count = 3) {
    std::vector<comms::Channel> channels{
        {"c-sms", "Text messages", "sms", true, std::nullopt, 12.5,
         base::wire::MakeList<double>({3, 5, 4, 8})},
        {"c-mail", "Mail relay", "smtp", true, std::nullopt, 42.25,
         base::wire::MakeList<double>({9, 12, 10, 14})},
        {"c-push", "App push", "push", true, std::string("Provider credentials expired."), 0,
         base::wire::MakeList<double>({2, 1, 0, 0})}};
    for (int n = 3; n < count; ++n) {
      comms::Channel copy = channels[static_cast<std::size_t>(n % 3)];
      copy.Id += "-" + std::to_string(n);
      channels.push_back(std::move(copy));
    }
    return channels;
  }

  static comms::CommunicationsSettings Settings() {
    comms::CommunicationsSettings settings;
    settings.MaxAttempts = 4;
    return settings;
  }

  // "m01" … "m40".
  static std::string Id(int number) { return (number < 10 ? "m0" : "m") + std::to_string(number); }

  // The messages the message store lists for `query`: of its state and module, whose subject or
  // recipient holds the search (ignoring case), at most `Take`.
  static std::vector<comms::Message> Listed(const comms::MessageQuery& query) {
    return Listed(query, Messages());
  }
  static std::vector<comms::Message> Listed(const comms::MessageQuery& query,
                                            const std::vector<comms::Message>& from) {
    std::vector<comms::Message> listed;
    for (const auto& m : from) {
      if (query.State && m.State != *query.State) continue;
      if (query.Module && m.Module != *query.Module) continue;
      if (query.Search && !query.Search->empty() && !Holds(m.Subject, *query.Search) &&
          !Holds(m.To.Address, *query.Search))
        continue;
      if (static_cast<std::int32_t>(listed.size()) >= query.Take) break;
      listed.push_back(m);
    }
    return listed;
  }

  static std::vector<comms::ModuleReport> Report(const std::vector<comms::Message>& from = Messages()) {
    std::vector<comms::ModuleReport> rows;
    for (const auto& m : from) {
      auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Module == m.Module; });
      if (row == rows.end()) {
        rows.push_back(comms::ModuleReport{.Module = m.Module});
        row = rows.end() - 1;
      }
      ++row->Accepted;
      if (m.State == comms::MessageState::Delivered) ++row->Delivered;
      if (m.State == comms::MessageState::Bounced) ++row->Bounced;
      if (m.State == comms::MessageState::Failed) ++row->Failed;
      row->MedianLatency = base::TimeSpan::FromMilliseconds(640);
    }
    return rows;
  }

  // Every read port of the module answers from the tables above; with counts, from that many messages
  // and channels (made once, here).
  static void Script(test_support::FakeInstall& install, int messageCount = 40, int channelCount = 3) {
    auto messages = std::make_shared<const std::vector<comms::Message>>(Messages(messageCount));
    const test_support::Reply channels = Value(base::wire::MakeList(Channels(channelCount)));
    const test_support::Reply report = Value(base::wire::MakeList(Report(*messages)));
    install.OnCall(Module, "IMessageStore", "ListAsync", [messages](const base::JsonValue& call) {
      comms::MessageQuery query;
      if (const base::JsonValue* args = call.Find("args"))
        if (const base::JsonValue* q = args->Find("query"))
          Json().ReadInto(*q, base::wire::KindOf<comms::MessageQuery>(), &query);
      return Value(base::wire::MakeList(Listed(query, *messages)));
    });
    install.OnCall(Module, "IMessageStore", "AttemptsAsync", [messages](const base::JsonValue& call) {
      std::string id;
      if (const base::JsonValue* args = call.Find("args"))
        if (const base::JsonValue* messageId = args->Find("messageId"))
          id = std::string(messageId->GetString());
      return Value(base::wire::MakeList(AttemptsOf(id, *messages)));
    });
    install.OnCall(Module, "IMessageStore", "ReportAsync", report);
    install.OnCall(Module, "IChannelStore", "ListAsync", channels);
    install.OnCall(Module, "ISettingsStore", "GetAsync",
                   [](const base::JsonValue&) { return Value(Settings()); });
  }

  static std::vector<comms::Attempt> AttemptsOf(const std::string& id,
                                                const std::vector<comms::Message>& from = Messages()) {
    std::vector<comms::Attempt> attempts;
    for (const auto& m : from) {
      if (m.Id != id) continue;
      for (int n = 1; n <= m.Attempts; ++n) {
        comms::Attempt attempt;
        attempt.MessageId = id;
        attempt.Number = n;
        attempt.At = m.AcceptedAt + base::TimeSpan::FromMinutes(5.0 * (n - 1));
        attempt.Outcome = n == m.Attempts ? m.State : comms::MessageState::Failed;
        attempt.Response = n == m.Attempts ? m.LastResponse : std::optional<std::string>("421 try later");
        attempt.Latency = base::TimeSpan::FromMilliseconds(812.6);
        attempts.push_back(std::move(attempt));
      }
    }
    return attempts;
  }

  template <class T>
  static test_support::Reply Value(const T& value) {
    return test_support::Reply{200, R"({"value":)" + Json().Serialize(value) + "}"};
  }

 private:
  static const base::wire::Context& Json() { return comms::CommunicationsRelayJson::Default(); }

  static bool Holds(const std::string& text, const std::string& search) {
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    return lower(text).find(lower(search)) != std::string::npos;
  }
};

}  // namespace communications_test
