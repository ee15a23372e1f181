/*
 * Supplies the fixed lists of the advanced settings and turns loosely typed input into values
 * within bounds. The lists are static locals, built on the first call and returned by reference,
 * so callers share one instance. The reset caption and the level check read these lists at run
 * time, so an edit to a list changes their results too. Unusable text leads to a default, while an
 * inverted range throws.
 */
#include "modules/chat/contracts/AdvancedSettings.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/contracts/Numeric.h"

namespace modules::chat {

std::string Experiment::ToString() const {
  return base::RecordText("Experiment").Add("Key", Key).Add("Label", Label).Build();
}

const std::vector<Experiment>& AdvancedSettings::Experiments() {
  static const std::vector<Experiment> experiments{
      {"splitView", "Split view"},
      {"inlineFormRendering", "Inline form rendering (render_form)"},
      {"voiceInput", "Voice input"}};
  return experiments;
}

const std::vector<std::string>& AdvancedSettings::LogLevels() {
  static const std::vector<std::string> levels{"Trace", "Debug", "Information", "Warning", "Error"};
  return levels;
}

const std::vector<std::string>& AdvancedSettings::KeptOnReset() {
  static const std::vector<std::string> kept{"Accounts", "sessions", "staged prompts"};
  return kept;
}

std::string AdvancedSettings::ResetCaption() {
  const auto& kept = KeptOnReset();
  // The list must hold at least one entry: end() - 1 and back() are undefined on an empty one.
  const std::vector<std::string> allButLast(kept.begin(), kept.end() - 1);
  return base::Join(", ", allButLast) + " and " + kept.back() + " are kept. Confirmation dialog first.";
}

std::string AdvancedSettings::NormaliseLevel(std::optional<std::string_view> level) {
  // "warning" gives "Warning"; null or an unlisted word such as "verbose" falls through to
  // "Information".
  if (level)
    for (const auto& known : LogLevels())
      if (base::EqualsOrdinalIgnoreCase(known, *level)) return known;
  return "Information";
}

std::int32_t AdvancedSettings::ParseSeconds(std::optional<std::string_view> text, std::int32_t fallback,
                                            std::int32_t minimum, std::int32_t maximum) {
  // Tested first because std::clamp is undefined when its lower bound exceeds its upper one.
  if (minimum > maximum)
    throw base::ArgumentException("'" + std::to_string(minimum) + "' cannot be greater than " +
                                  std::to_string(maximum) + ".");
  const auto number = Numeric::FirstNumber(text.value_or(""));
  // With a range of 5 to 60, "90" gives 60; "soon" gives the fallback, itself clamped, so a
  // fallback of 2 gives 5.
  if (number && *number >= 0) return Numeric::RoundClamp(*number, minimum, maximum);
  return std::clamp(fallback, minimum, maximum);
}

}  // namespace modules::chat
