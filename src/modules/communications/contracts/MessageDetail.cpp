/*
 * Prepares one message for display: whether it can be resent, a note on its state, a list of
 * labelled facts and a text form of the whole. Everything is derived from the message and its
 * attempts on each call, with nothing cached. Facts() extends Basics(), and ToString() draws on
 * all the other derived members.
 */
#include "modules/communications/contracts/MessageDetail.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"
#include "base/wire/Kinds.h"

namespace modules::communications {
namespace {

constexpr const char* Dash = "\u2014";

// Converts to the local zone of the machine running this, so the same message can show different
// times on two machines.
std::string LocalTime(const base::DateTimeOffset& time) {
  return time.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
}

// An allowed resend has no sentence, so its second part prints as empty text.
std::string CheckText(const ResendCheck& check) {
  return std::string("(") + std::string(base::BoolText(check.first)) + ", " + check.second.value_or("") + ")";
}

}  // namespace

// The absence of a refusal is the permission: a failed message gives true with no sentence, a
// queued one gives false with "Queued messages send on the next pass".
ResendCheck MessageDetail::ResendState() const {
  std::optional<std::string> refusal = Message.ResendRefusal();
  return {!refusal, std::move(refusal)};
}

std::optional<std::string> MessageDetail::StateNote() const {
  switch (Message.State) {
    case MessageState::Queued:
      // A queued message gets a note only when it has no channel to leave by; with one, there is
      // nothing for the user to do.
      if (Message.ChannelId.empty())
        return "No channel is configured; add one under Communications \u203A Channels";
      return std::nullopt;
    case MessageState::Bounced:
      return "Address suppressed by the bounce";
    case MessageState::Failed:
      return "A failed send is retried with Resend";
    case MessageState::Delivered:
      break;
  }
  // Reached by delivered messages and by state numbers outside the four named ones, which the open
  // enum lets through.
  return std::nullopt;
}

std::vector<Fact> MessageDetail::Basics() const {
  // Stays none until the message is resolved, and its row then shows the dash.
  const std::optional<base::TimeSpan> latency = Message.Latency();
  return {
      {"Message", Message.Id},
      {"Module", Message.Module},
      {"Recipient", Message.To.ToString()},
      {"Channel", Message.ChannelId.empty() ? Dash : Message.ChannelId},
      {"Accepted", LocalTime(Message.AcceptedAt)},
      {"Latency", latency ? base::Format(latency->TotalMilliseconds(), "N0") + " ms" : Dash},
      {"Attempts", base::Format(Message.Attempts, "N0")},
      {"Return path", Message.ReturnPathTag.value_or("(shared inbox)")},
  };
}

// Resends follow the basic facts, so a message resent twice gives ten: eight basic and two
// "Resent".
std::vector<Fact> MessageDetail::Facts() const {
  std::vector<Fact> facts = Basics();
  // The install always sends a resend list; a message without one simply has no resends to show.
  if (Message.Resends)
    for (const Resend& resend : *Message.Resends)
      facts.emplace_back("Resent", LocalTime(resend.At) + " \u00B7 by " + resend.By);
  return facts;
}

std::string MessageDetail::ToString() const {
  std::string attempts;
  base::wire::ValueKind<base::wire::List<Attempt>>::Text(attempts, Attempts);
  std::string facts = "[";
  for (const Fact& fact : Facts()) {
    // The text starts as the bracket alone, with size 1, so the first fact gets no separator and
    // each later one does.
    if (facts.size() > 1) facts += ", ";
    facts += "(" + fact.first + ", " + fact.second + ")";
  }
  facts += "]";
  return base::RecordText("MessageDetail")
      .Add("Message", Message.ToString())
      .Add("Attempts", attempts)
      .Add("ResendState", CheckText(ResendState()))
      .Add("StateNote", StateNote().value_or(""))
      .Add("Facts", facts)
      .Build();
}

}  // namespace modules::communications
