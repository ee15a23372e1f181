/*
 * Builds the controls of the advanced settings category, wires them to the host page and positions
 * them. Edits to the toggles and text boxes end in page_.AdvancedChanged, while the folder, copy
 * and reset buttons each raise an event of their own on the page; nothing is stored here. After
 * construction, AdvancedElements hands out the top-level controls and LayoutAdvanced places them
 * along with the children of the two cards. The constructor and ExperimentFor share one rule:
 * experiments_ runs parallel to AdvancedSettings::Experiments().
 */
#include "modules/chat/screens/settings/ChatAdvancedSettings.h"

#include <algorithm>

#include "modules/chat/contracts/AdvancedSettings.h"
#include "modules/chat/screens/settings/AdvancedSettingsVersion.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Button> AdvancedButton(std::string text) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(tirsane::ButtonVariant::Secondary);
  button->SetFontSize(12);
  return button;
}

// The caption's wrapped height at that width, at least 16.
float CaptionHeight(tirsane::TextBlock& caption, float width) {
  // Measuring moves the caption to the origin with a provisional height of 16, so the caller must
  // place it again afterwards, as LayoutAdvanced does for its three card captions.
  UiElement::Place(caption, Rect::FromXYWH(0, 0, width, 16));
  caption.Layout();
  return std::max(16.0f, caption.Bounds().Height());
}

}  // namespace

// The handlers capture this and reach the page through page_, so both this object and the page
// must be alive whenever one of the controls raises an event. editAsJson is created by the caller
// and gets no click handler here.
ChatAdvancedSettings::ChatAdvancedSettings(ChatSettingsHost& page,
                                           std::shared_ptr<tirsane::Button> editAsJson)
    : page_(page),
      editAsJson_(std::move(editAsJson)),
      diagnosticsLabel_(SettingsRows::SectionLabel("DIAGNOSTICS")),
      rawLogging_(AdvancedToggle("Log raw requests and responses", false)),
      streamTimings_(AdvancedToggle("Keep stream timings in the meta line", true)),
      levelLabel_(SettingsRows::FieldLabel("Log level")),
      keepLabel_(SettingsRows::FieldLabel("Keep logs for")),
      logLevel_(SettingsRows::LimitBox("Information")),
      keepLogs_(SettingsRows::LimitBox("7 days")),
      openFolder_(AdvancedButton("Open log folder")),
      copy_(AdvancedButton("Copy diagnostics")),
      loggingCaption_(SettingsRows::Caption(
          "Raw logging writes prompts verbatim to disk — off by default, and it never records API keys.")),
      networkLabel_(SettingsRows::SectionLabel("NETWORK")),
      timeoutLabel_(SettingsRows::FieldLabel("Request timeout (s)")),
      probeLabel_(SettingsRows::FieldLabel("Server probe interval (s)")),
      timeout_(SettingsRows::LimitBox("300")),
      probe_(SettingsRows::LimitBox("30")),
      trust_(AdvancedToggle("Trust the pinned Ludrin certificate", true)),
      experimentsLabel_(SettingsRows::SectionLabel("EXPERIMENTS")),
      experimentsCard_(std::make_shared<ContentCard>()),
      experimentsCaption_(SettingsRows::Caption("Experiments can change or disappear between builds.")),
      resetLabel_(SettingsRows::SectionLabel("RESET")),
      resetCard_(std::make_shared<ContentCard>()),
      reset_(AdvancedButton("Reset settings to defaults")),
      resetCaption_(SettingsRows::Caption(AdvancedSettings::ResetCaption())),
      versionLine_(SettingsRows::Caption(AdvancedSettingsVersion::VersionLine())) {
  // One toggle is added per experiment, in list order. ExperimentFor depends on that, because it
  // uses an index into the list as an index into experiments_.
  for (const Experiment& experiment : AdvancedSettings::Experiments()) {
    // The experiment with the key splitView starts switched on, the others start off.
    auto toggle = AdvancedToggle(experiment.Label, experiment.Key == "splitView");
    experimentsCard_->AddChild(toggle);
    experiments_.push_back(std::move(toggle));
  }
  experimentsCard_->AddChild(experimentsCaption_);
  resetCard_->AddChild(reset_);
  resetCard_->AddChild(resetCaption_);
  resetCard_->AddChild(versionLine_);

  // The boxes already hold their starting texts when the handlers are attached, so filling in 300
  // or 30 does not report a change.
  for (const auto& box : {logLevel_, keepLogs_, timeout_, probe_})
    box->TextChanged.Subscribe([this](const std::string&) { page_.AdvancedChanged.Invoke(); });
  openFolder_->Clicked.Subscribe([this] { page_.OpenLogFolderRequested.Invoke(); });
  copy_->Clicked.Subscribe([this] { page_.CopyDiagnosticsRequested.Invoke(); });
  reset_->Clicked.Subscribe([this] { page_.ResetRequested.Invoke(); });
}

ChatAdvancedSettings::~ChatAdvancedSettings() = default;

// The switch gets its starting state before the handler is attached, so construction raises no
// change. The new state is dropped: AdvancedChanged carries no value, and a listener has to read
// the controls.
std::shared_ptr<tirsane::ToggleSwitch> ChatAdvancedSettings::AdvancedToggle(std::string text, bool on) {
  auto toggle = SettingsRows::Switch(std::move(text), on);
  toggle->Toggled.Subscribe([this](bool) { page_.AdvancedChanged.Invoke(); });
  return toggle;
}

std::shared_ptr<tirsane::ToggleSwitch> ChatAdvancedSettings::ExperimentFor(const std::string& key) const {
  const auto& list = AdvancedSettings::Experiments();
  // Finds the position of the key in the contract list and returns the toggle at the same
  // position. The first match wins if a key occurs twice, and the size check yields null if the
  // list has more entries than there are toggles.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Key == key) return i < experiments_.size() ? experiments_[i] : nullptr;
  return nullptr;
}

std::vector<std::shared_ptr<UiElement>> ChatAdvancedSettings::AdvancedElements() const {
  // The experiment toggles, the reset button and the captions inside the cards are absent because
  // they were already added as children of experimentsCard_ and resetCard_.
  return {
      editAsJson_,      diagnosticsLabel_, rawLogging_, streamTimings_, levelLabel_,     keepLabel_,
      logLevel_,        keepLogs_,         openFolder_, copy_,          loggingCaption_, networkLabel_,
      timeoutLabel_,    probeLabel_,       timeout_,    probe_,         trust_,          experimentsLabel_,
      experimentsCard_, resetLabel_,       resetCard_};
}

void ChatAdvancedSettings::LayoutAdvanced(float x, float y, float w) {
  const float jsonWidth = editAsJson_->MeasuredWidth();
  // The JSON button is right-aligned and sits 46 above y, so the caller must leave that much room
  // over the content.
  UiElement::Place(*editAsJson_, Rect::FromXYWH(x + w - jsonWidth, y - 46, jsonWidth, 34));
  const bool twoColumns = w >= 700;
  // From a width of 700 the right column takes 360 plus a gap of 24, which is the 384 subtracted
  // here. At exactly 700 the left column is 316 wide and the right one starts at x + 340.
  const float d = twoColumns ? std::max(0.0f, w - 384) : w;
  // Paired fields share the column with a gap of 10 and stop growing at 220. A column of 316 gives
  // 153 each, a column of 600 gives 220, and a very narrow one gives 0 instead of a negative
  // width.
  const float half = std::min(220.0f, std::max(0.0f, (d - 10) / 2));

  UiElement::Place(*diagnosticsLabel_, Rect::FromXYWH(x, y, d, 16));
  UiElement::Place(*rawLogging_, Rect::FromXYWH(x, y + 22, d, 26));
  UiElement::Place(*streamTimings_, Rect::FromXYWH(x, y + 52, d, 26));
  UiElement::Place(*levelLabel_, Rect::FromXYWH(x, y + 88, half, 14));
  UiElement::Place(*keepLabel_, Rect::FromXYWH(x + half + 10, y + 88, half, 14));
  UiElement::Place(*logLevel_, Rect::FromXYWH(x, y + 106, half, 34));
  UiElement::Place(*keepLogs_, Rect::FromXYWH(x + half + 10, y + 106, half, 34));
  const float openWidth = openFolder_->MeasuredWidth();
  UiElement::Place(*openFolder_, Rect::FromXYWH(x, y + 150, openWidth, 34));
  UiElement::Place(*copy_, Rect::FromXYWH(x + openWidth + 10, y + 150, copy_->MeasuredWidth(), 34));
  // The caption wraps, so its height depends on the width. The network block below is therefore
  // placed relative to this returned value and not to y.
  const float captionBottom = SettingsRows::ArrangeCaption(*loggingCaption_, x, y + 194, d);

  UiElement::Place(*networkLabel_, Rect::FromXYWH(x, captionBottom + 16, d, 16));
  UiElement::Place(*timeoutLabel_, Rect::FromXYWH(x, captionBottom + 38, half, 14));
  UiElement::Place(*probeLabel_, Rect::FromXYWH(x + half + 10, captionBottom + 38, half, 14));
  UiElement::Place(*timeout_, Rect::FromXYWH(x, captionBottom + 56, half, 34));
  UiElement::Place(*probe_, Rect::FromXYWH(x + half + 10, captionBottom + 56, half, 34));
  UiElement::Place(*trust_, Rect::FromXYWH(x, captionBottom + 100, d, 26));

  const float ox = twoColumns ? x + d + 24 : x;
  // In one column the experiments follow the trust toggle, which starts at captionBottom + 100 and
  // is 26 high, after a gap of 20.
  const float oy = twoColumns ? y : captionBottom + 100 + 26 + 20;
  const float w2 = twoColumns ? 360 : w;
  const float inner = std::max(0.0f, w2 - 12);
  UiElement::Place(*experimentsLabel_, Rect::FromXYWH(ox, oy, w2, 16));
  const float h = CaptionHeight(*experimentsCaption_, inner);
  const float n = static_cast<float>(experiments_.size());
  // The height must match the offsets used below. With 3 experiments and a caption of 16 it is
  // 126: toggles at 6, 36 and 66, caption from 104 to 120, and a margin of 6 at the bottom.
  const Rect card = Rect::FromXYWH(ox, oy + 22, w2, n * 30 + 20 + h);
  UiElement::Place(*experimentsCard_, card);
  for (std::size_t i = 0; i < experiments_.size(); ++i)
    UiElement::Place(*experiments_[i],
                     Rect::FromXYWH(card.Left + 6, card.Top + 6 + 30 * static_cast<float>(i), inner, 26));
  UiElement::Place(*experimentsCaption_, Rect::FromXYWH(card.Left + 6, card.Top + 14 + 30 * n, inner, h));

  UiElement::Place(*resetLabel_, Rect::FromXYWH(ox, card.Bottom + 18, w2, 16));
  const float hr = CaptionHeight(*resetCaption_, inner);
  const float hv = CaptionHeight(*versionLine_, inner);
  // The 68 covers the margins, the button and the gaps around the two wrapped texts. With hr = 32
  // and hv = 16 the card is 116 high and the version line runs from 94 to 110, leaving 6 below it.
  const Rect resetCard = Rect::FromXYWH(ox, card.Bottom + 40, w2, hr + hv + 68);
  UiElement::Place(*resetCard_, resetCard);
  UiElement::Place(*reset_, Rect::FromXYWH(resetCard.Left + 6, resetCard.Top + 6,
                                           std::min(reset_->MeasuredWidth(), inner), 34));
  UiElement::Place(*resetCaption_, Rect::FromXYWH(resetCard.Left + 6, resetCard.Top + 50, inner, hr));
  UiElement::Place(*versionLine_, Rect::FromXYWH(resetCard.Left + 6, resetCard.Top + 62 + hr, inner, hv));
}

}  // namespace modules::chat
