/*
 * Declares the object that owns the advanced settings controls and exposes them to the settings
 * page and other callers. It is not a UI element itself: a caller constructs it, mounts what
 * AdvancedElements returns and calls LayoutAdvanced with the space available. The control types
 * are only forward-declared, so code that works with a returned control must include that
 * control's own header.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tirsane {
class Button;
class Label;
class TextBlock;
class TextBox;
class ToggleSwitch;
class UiElement;
}  // namespace tirsane

namespace modules::chat {

class ChatSettingsHost;
class ContentCard;

// The Advanced category: diagnostics (raw logging, stream timings, log level and retention, the log
// folder, a diagnostics copy), network limits, the experiments, and the reset block with the version.
class ChatAdvancedSettings {
 public:
  // Keeps a reference to page, which must outlive this object. editAsJson must not be null, since
  // LayoutAdvanced dereferences it.
  ChatAdvancedSettings(ChatSettingsHost& page, std::shared_ptr<tirsane::Button> editAsJson);
  ~ChatAdvancedSettings();

  // The toggle of the experiment with that key (ordinal), or null.
  std::shared_ptr<tirsane::ToggleSwitch> ExperimentFor(const std::string& key) const;

  // These accessors return references to the members, valid as long as this object lives; copy the
  // shared_ptr to hold a control for longer.
  const std::shared_ptr<tirsane::ToggleSwitch>& RawLogging() const { return rawLogging_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& StreamTimings() const { return streamTimings_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& TrustPinned() const { return trust_; }
  const std::shared_ptr<tirsane::TextBox>& LogLevelBox() const { return logLevel_; }
  const std::shared_ptr<tirsane::TextBox>& KeepLogsBox() const { return keepLogs_; }
  const std::shared_ptr<tirsane::TextBox>& RequestTimeoutBox() const { return timeout_; }
  const std::shared_ptr<tirsane::TextBox>& ProbeIntervalBox() const { return probe_; }
  // In the order of AdvancedSettings::Experiments(), one toggle per entry.
  const std::vector<std::shared_ptr<tirsane::ToggleSwitch>>& Experiments() const { return experiments_; }
  const std::shared_ptr<ContentCard>& ExperimentsCard() const { return experimentsCard_; }
  const std::shared_ptr<ContentCard>& ResetCard() const { return resetCard_; }
  const std::shared_ptr<tirsane::Button>& OpenFolderButton() const { return openFolder_; }
  const std::shared_ptr<tirsane::Button>& CopyButton() const { return copy_; }
  const std::shared_ptr<tirsane::Button>& ResetButton() const { return reset_; }

  // The 21 controls in mounting order.
  std::vector<std::shared_ptr<tirsane::UiElement>> AdvancedElements() const;
  // Needs repeating when the width changes, because the column count and the caption heights
  // depend on it. The x and y given are the top left of the content, with the JSON button placed
  // above y.
  void LayoutAdvanced(float x, float y, float width);

 private:
  // Runs in the constructor's initialiser list while later members do not exist yet, so it must
  // not touch them. Its handler needs just page_, which is declared first and thus bound before
  // any toggle is made.
  std::shared_ptr<tirsane::ToggleSwitch> AdvancedToggle(std::string text, bool on);

  ChatSettingsHost& page_;
  std::shared_ptr<tirsane::Button> editAsJson_;
  std::shared_ptr<tirsane::Label> diagnosticsLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> rawLogging_;
  std::shared_ptr<tirsane::ToggleSwitch> streamTimings_;
  std::shared_ptr<tirsane::Label> levelLabel_;
  std::shared_ptr<tirsane::Label> keepLabel_;
  std::shared_ptr<tirsane::TextBox> logLevel_;
  std::shared_ptr<tirsane::TextBox> keepLogs_;
  std::shared_ptr<tirsane::Button> openFolder_;
  std::shared_ptr<tirsane::Button> copy_;
  std::shared_ptr<tirsane::TextBlock> loggingCaption_;
  std::shared_ptr<tirsane::Label> networkLabel_;
  std::shared_ptr<tirsane::Label> timeoutLabel_;
  std::shared_ptr<tirsane::Label> probeLabel_;
  std::shared_ptr<tirsane::TextBox> timeout_;
  std::shared_ptr<tirsane::TextBox> probe_;
  std::shared_ptr<tirsane::ToggleSwitch> trust_;
  std::shared_ptr<tirsane::Label> experimentsLabel_;
  std::shared_ptr<ContentCard> experimentsCard_;
  // Also children of experimentsCard_. Adding or reordering entries here without the contract list
  // would make ExperimentFor return the wrong toggle.
  std::vector<std::shared_ptr<tirsane::ToggleSwitch>> experiments_;
  std::shared_ptr<tirsane::TextBlock> experimentsCaption_;
  std::shared_ptr<tirsane::Label> resetLabel_;
  std::shared_ptr<ContentCard> resetCard_;
  std::shared_ptr<tirsane::Button> reset_;
  std::shared_ptr<tirsane::TextBlock> resetCaption_;
  std::shared_ptr<tirsane::TextBlock> versionLine_;
};

}  // namespace modules::chat
