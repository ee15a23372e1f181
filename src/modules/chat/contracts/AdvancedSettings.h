#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modules::chat {

// An experiment switch of the advanced settings: its key and the label shown for it.
struct Experiment {
  std::string Key;
  std::string Label;

  bool operator==(const Experiment&) const = default;
  std::string ToString() const;
};

class AdvancedSettings {
 public:
  // splitView, inlineFormRendering, voiceInput: the settings ExperimentSplitView,
  // ExperimentInlineFormRendering and ExperimentVoiceInput, in that order.
  static const std::vector<Experiment>& Experiments();
  // Trace, Debug, Information, Warning, Error.
  static const std::vector<std::string>& LogLevels();
  // What a reset keeps.
  static const std::vector<std::string>& KeptOnReset();
  // "Accounts, sessions and staged prompts are kept. Confirmation dialog first."
  static std::string ResetCaption();
  // The listed level that equals the text ignoring case, as the list spells it; else "Information".
  static std::string NormaliseLevel(std::optional<std::string_view> level);
  // The first number of the text, rounded half to even, within [minimum, maximum]; without a
  // non-negative number, the fallback within them. A minimum above the maximum is refused.
  static std::int32_t ParseSeconds(std::optional<std::string_view> text, std::int32_t fallback,
                                   std::int32_t minimum, std::int32_t maximum);
};

}  // namespace modules::chat
