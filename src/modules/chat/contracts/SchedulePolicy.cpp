/*
 * Checks a schedule against three rules in turn and returns the sentence for the first one broken,
 * so a schedule that breaks two reports only the earlier.
 */
#include "modules/chat/contracts/SchedulePolicy.h"

#include "base/Text.h"

namespace modules::chat {

std::optional<std::string> SchedulePolicy::Refusal(const ChatScheduleData& schedule) {
  if (schedule.Mode == ChatInteractionMode::Manual)
    return "A schedule cannot ask for approval on every call \u2014 nobody is watching when it runs. Choose "
           "Auto or Plan.";
  if (base::IsBlank(TextOf(schedule.Prompt)))
    return "A schedule needs a prompt: there is nobody to type one when it fires.";
  // IntervalMinutes matters only to the Interval cadence; a daily schedule holding 0 passes.
  if (schedule.Cadence == ScheduleCadence::Interval && schedule.IntervalMinutes <= 0)
    return "An interval of less than a minute would make every check due at once.";
  return std::nullopt;
}

}  // namespace modules::chat
