/*
 * Formats message states, times and durations as display text. Clock shows local time without a
 * date, so messages from different days can carry the same text.
 */
#include "modules/communications/screens/MessageTexts.h"

#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"

namespace modules::communications {

std::string MessageTexts::State(MessageState state) {
  std::string text;
  base::wire::ValueKind<MessageState>::Text(text, state);
  return text;
}

std::string MessageTexts::Clock(const base::DateTimeOffset& time) {
  return time.ToLocalTime().ToString("HH:mm:ss");
}

std::string MessageTexts::Milliseconds(const base::TimeSpan& span) {
  return base::Format(span.TotalMilliseconds(), "N0") + " ms";
}

}  // namespace modules::communications
