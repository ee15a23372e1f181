/*
 * Passes a blade's contents to the frame and formats the short texts that list pages show. A blade
 * is filled as plain data first and sent in one go by ShowIn; the formatters keep no state.
 */
#include "modules/datafactory/screens/BladeView.h"

#include <algorithm>
#include <cstdint>

#include "base/NumberFormat.h"
#include "markup/frames/MainViewFrame.h"

namespace modules::datafactory {

BladeView BladeView::Empty(std::string hint) {
  return BladeView{.Title = "Nothing selected", .Meta = std::move(hint), .NothingSelected = true};
}

void BladeView::ShowIn(markup::MainViewFrame& frame) const {
  if (NothingSelected)
    frame.ShowEmpty(Title, std::nullopt, Meta);
  else
    frame.ShowBlade(Title, Badge, Meta);
  // Sent for an empty blade too: its empty lists and unset notice replace what the last selection
  // showed.
  frame.ShowSections(&Facts);
  frame.ShowNotice(NoticeTitle, NoticeText, NoticeLevel);
  frame.ShowActions(&Actions, &Overflow);
}

std::string ListTexts::When(const std::optional<base::DateTimeOffset>& at) {
  return at ? at->ToString("dd MMM HH:mm") : None;
}

std::string ListTexts::Counted(std::size_t count, const std::string& singular) {
  // Zero takes the plural, as in "0 alerts".
  if (count == 1) return "1 " + singular;
  return base::Format(static_cast<std::int64_t>(count), "N0") + " " + singular + "s";
}

std::string ListTexts::Compact(std::int64_t count) {
  if (count < 1000) return std::to_string(count);
  // 2,500 gives 2.5 and "2.5k"; a whole 3,000 gives "3k", as the format drops a zero decimal.
  if (count < 1000000) return base::Format(static_cast<double>(count) / 1000.0, "0.#") + "k";
  return base::Format(static_cast<double>(count) / 1000000.0, "0.#") + "M";
}

namespace {

// Whole units of `unit` in the duration, truncated and held to the 32-bit range.
std::int64_t WholeUnits(base::TimeSpan duration, std::int64_t unit) {
  return std::clamp<std::int64_t>(duration.Ticks() / unit, INT32_MIN, INT32_MAX);
}

}  // namespace

std::string ListTexts::ShortDuration(const std::optional<base::TimeSpan>& duration) {
  if (!duration) return None;
  // The hours are a total and the minutes what is left over: 27 hours and 4 minutes give "27h
  // 04m", with no day part.
  if (*duration >= base::TimeSpan::FromTicks(base::TimeSpan::TicksPerHour))
    return std::to_string(WholeUnits(*duration, base::TimeSpan::TicksPerHour)) + "h " +
           base::Format(duration->Minutes(), "00") + "m";
  return MinutesDuration(*duration);
}

std::string ListTexts::MinutesDuration(base::TimeSpan duration) {
  // The same split one unit down: 90 seconds is one whole minute with 30 left, "1m 30s".
  if (duration >= base::TimeSpan::FromTicks(base::TimeSpan::TicksPerMinute))
    return std::to_string(WholeUnits(duration, base::TimeSpan::TicksPerMinute)) + "m " +
           base::Format(duration.Seconds(), "00") + "s";
  return std::to_string(duration.Seconds()) + "s";
}

}  // namespace modules::datafactory
