/*
 * Builds and runs the agents and tools category: mode chips, approval switches, run limits and a
 * card of tool grants with one check row each. A user's change to the mode, a limit or a grant row
 * ends in page_.AgentDefaultsChanged, and listeners then read the state back through the
 * accessors. Grant rows live both in rows_ and as children of card_, and the two must change
 * together. Built-in rows come first and stay; contributed rows follow and are replaced as a
 * group, which changes the card's height and so needs a new layout.
 */
#include "modules/chat/screens/settings/ChatAgentsToolsSettings.h"

#include <algorithm>

#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

// Modes, ModeNames and modeChips_ are matched by index. A further mode needs an entry in both
// arrays, a higher loop bound in the constructor and another chip in Elements.
constexpr ChatInteractionMode Modes[] = {ChatInteractionMode::Manual, ChatInteractionMode::Auto,
                                         ChatInteractionMode::Plan};
const char* const ModeNames[] = {"manual", "auto", "plan"};

}  // namespace

// The base class is initialised before grant_, so DefaultEnabled is read before the grant is moved
// from. The body must use grant_, because the parameter has been emptied by then.
GrantRow::GrantRow(ChatToolGrant grant) : CheckTextRow(grant.DefaultEnabled), grant_(std::move(grant)) {
  Check()->CheckedChanged.Subscribe([this](bool) { CheckedChanged.Invoke(); });
  SetTooltip(grant_.ApprovalQuestion);
}

std::string GrantRow::Tag() const {
  // The suffix depends on the same ApprovalQuestion that the constructor sets as the tooltip.
  return grant_.Risk + (grant_.ApprovalQuestion ? " · asks first" : "");
}

void GrantRow::OnDraw(tirsane::gfx::Canvas& canvas) {
  // The panel draws first so that the texts land on top of it. Colours are fetched from the
  // current theme on each draw, so a theme change shows at the next repaint.
  tirsane::Panel::OnDraw(canvas);
  const auto& colors = tirsane::Theme::Current()->Colors;
  DrawTexts(canvas, grant_.Name, Tag(), grant_.Scoped ? colors.StatusPassText : colors.TextMuted);
}

ChatAgentsToolsSettings::ChatAgentsToolsSettings(ChatSettingsHost& page) : page_(page) {
  modeLabel_ = SettingsRows::SectionLabel("DEFAULT INTERACTION MODE");
  for (std::size_t i = 0; i < 3; ++i) {
    auto chip = std::make_shared<tirsane::Button>();
    chip->SetText(ModeNames[i]);
    chip->SetFontSize(12);
    // The mode is copied into the handler, so it does not depend on the loop variable after the
    // loop ends.
    chip->Clicked.Subscribe([this, mode = Modes[i]] { ChooseMode(mode); });
    modeChips_.push_back(std::move(chip));
  }
  modeCaption_ = SettingsRows::Caption(
      "manual asks per tool call · auto approves everything · plan proposes the run first. New sessions "
      "start "
      "here; the footer mode chip changes it per session.");
  approvalsLabel_ = SettingsRows::SectionLabel("APPROVALS");
  autoApprove_ = page.Toggle("Auto-approve read-only tools in manual mode", true);
  remember_ = page.Toggle("Remember approvals for the session (per tool)", false);
  // Made without page.Toggle and then disabled: this switch displays a fixed state and gets no
  // change handler here.
  narration_ = SettingsRows::Switch("Narrate every tool call", true);
  narration_->SetIsEnabled(false);
  narrationChip_ = std::make_shared<tirsane::Chip>();
  narrationChip_->SetText("always on");
  narrationChip_->SetFontSize(10.5f);
  narrationChip_->SetPillHeight(20);
  narrationChip_->SetFilled(false);
  // The chip is a mere label, so it is kept out of hit testing.
  narrationChip_->SetIsHitTestVisible(false);
  narrationCaption_ = SettingsRows::Caption(
      "Narration is the visibility guarantee (NarratedFunction) — it cannot be disabled, only shown here so "
      "the "
      "contract is discoverable.");
  limitsLabel_ = SettingsRows::SectionLabel("RUN LIMITS");
  maxToolCallsLabel_ = SettingsRows::FieldLabel("Max tool calls per run");
  toolTimeoutLabel_ = SettingsRows::FieldLabel("Tool timeout (seconds)");
  maxToolCalls_ = SettingsRows::LimitBox("50");
  toolTimeout_ = SettingsRows::LimitBox("120");
  maxToolCalls_->TextChanged.Subscribe([this](const std::string&) { page_.AgentDefaultsChanged.Invoke(); });
  toolTimeout_->TextChanged.Subscribe([this](const std::string&) { page_.AgentDefaultsChanged.Invoke(); });
  grantsLabel_ = SettingsRows::SectionLabel("TOOL GRANTS — DEFAULT TOOLSET");
  card_ = std::make_shared<GrantsCard>();
  for (const ChatToolGrant& grant : ChatToolPolicy::BuiltInGrants()) AddRow(grant);
  // Taken after the built-in grants and before any contributed ones, this count marks the border
  // that SetContributedGrants never removes past.
  builtInRows_ = rows_.size();
  grantsCaption_ = SettingsRows::Caption(
      "The default toolset for new sessions. Agents narrow it further via their grants — an agent can never "
      "widen past this list. Agent mode itself is LOCAL-ONLY (loopback · private range · *.local); enforced "
      "in "
      "AgentChat.Create, so no toggle exists here.");
  // Needs the chips to exist. mode_ is Manual already, but without this call no chip would be
  // given its variant until another mode is chosen.
  SetDefaultMode(ChatInteractionMode::Manual);
}

ChatAgentsToolsSettings::~ChatAgentsToolsSettings() = default;

// Used for built-in and contributed grants alike, which keeps rows_ and the card's children in the
// same order. Names are not checked for duplicates.
std::shared_ptr<GrantRow> ChatAgentsToolsSettings::AddRow(const ChatToolGrant& grant) {
  auto row = std::make_shared<GrantRow>(grant);
  row->CheckedChanged.Subscribe([this] { page_.AgentDefaultsChanged.Invoke(); });
  card_->AddChild(row);
  rows_.push_back(row);
  return row;
}

void ChatAgentsToolsSettings::SetDefaultMode(ChatInteractionMode mode) {
  mode_ = mode;
  for (std::size_t i = 0; i < modeChips_.size(); ++i)
    modeChips_[i]->SetVariant(Modes[i] == mode ? tirsane::ButtonVariant::Primary
                                               : tirsane::ButtonVariant::Secondary);
}

void ChatAgentsToolsSettings::ChooseMode(ChatInteractionMode mode) {
  // Clicking the chip of the current mode changes nothing and reports nothing.
  if (mode == mode_) return;
  // The mode is updated before the event, so a listener that calls DefaultMode gets the new one.
  SetDefaultMode(mode);
  page_.AgentDefaultsChanged.Invoke();
}

void ChatAgentsToolsSettings::SetContributedGrants(const std::vector<ChatToolGrant>& grants) {
  // Removes from the back until the built-in rows remain. With 5 built-in and 2 contributed rows,
  // a call with 3 grants drops 2, adds 3 and ends at 8; an empty list leaves the 5. Ticks on
  // removed rows are lost, as new rows start from DefaultEnabled.
  while (rows_.size() > builtInRows_) {
    // The child is removed while rows_ still holds the row, since back() supplies the pointer.
    card_->RemoveChild(rows_.back().get());
    rows_.pop_back();
  }
  for (const ChatToolGrant& grant : grants) AddRow(grant);
  // The card's height follows from the number of rows, so everything is laid out again.
  page_.Layout();
}

std::vector<std::string> ChatAgentsToolsSettings::OfferedGrants() const {
  std::vector<std::string> names;
  for (const auto& row : rows_) names.push_back(row->Grant().Name);
  return names;
}

std::vector<std::string> ChatAgentsToolsSettings::EnabledGrants() const {
  std::vector<std::string> names;
  for (const auto& row : rows_)
    if (row->Check()->IsChecked()) names.push_back(row->Grant().Name);
  return names;
}

void ChatAgentsToolsSettings::SetEnabledGrants(const std::vector<std::string>& names) {
  // Names without a row are ignored, and an empty list unticks all rows.
  for (const auto& row : rows_)
    row->Check()->SetIsChecked(std::find(names.begin(), names.end(), row->Grant().Name) != names.end());
}

std::vector<std::shared_ptr<UiElement>> ChatAgentsToolsSettings::Elements() const {
  // The fixed indexes rely on the constructor having made three chips. Grant rows are not listed
  // because they are children of card_.
  return {modeLabel_,         modeChips_[0],     modeChips_[1],
          modeChips_[2],      modeCaption_,      approvalsLabel_,
          autoApprove_,       remember_,         narration_,
          narrationChip_,     narrationCaption_, limitsLabel_,
          maxToolCallsLabel_, toolTimeoutLabel_, maxToolCalls_,
          toolTimeout_,       grantsLabel_,      card_,
          grantsCaption_};
}

void ChatAgentsToolsSettings::Layout(float x, float y, float contentWidth) {
  const bool twoColumns = contentWidth >= 700;
  // The right column takes 400 plus a gap of 24. At a width of 700 the left column is 276 and the
  // grants start at x + 300.
  const float left = twoColumns ? std::max(0.0f, contentWidth - 400 - 24) : contentWidth;
  const auto& colors = tirsane::Theme::Current()->Colors;
  // The constructor sets no colours on this chip; they are taken from the current theme at each
  // layout.
  narrationChip_->SetTextColor(colors.TextMuted);
  narrationChip_->SetBorderColor(colors.TextMuted);

  UiElement::Place(*modeLabel_, Rect::FromXYWH(x, y, left, 16));
  float chipX = x;
  for (const auto& chip : modeChips_) {
    const float width = chip->MeasuredWidth();
    UiElement::Place(*chip, Rect::FromXYWH(chipX, y + 22, width, 26));
    chipX += width + 6;
  }
  float bottom = SettingsRows::ArrangeCaption(*modeCaption_, x, y + 22 + 32, left);
  const float approvalsTop = bottom + 14;
  UiElement::Place(*approvalsLabel_, Rect::FromXYWH(x, approvalsTop, left, 16));
  UiElement::Place(*autoApprove_, Rect::FromXYWH(x, approvalsTop + 22, left, 26));
  UiElement::Place(*remember_, Rect::FromXYWH(x, approvalsTop + 54, left, 26));
  const float narrationTop = approvalsTop + 86;
  UiElement::Place(*narration_, Rect::FromXYWH(x, narrationTop, left, 26));
  const float chipWidth = narrationChip_->MeasuredWidth();
  // Puts the chip 10 after the switch's text, but not past the right edge of the column. The
  // string must match the switch's label, or the chip lands in the wrong place. With a text width
  // of 140 and a chip of 70, a column of 276 gives x + 198, while one of 240 limits it to x + 170.
  const float chipLeft = std::min(x + 48 + ChatTextWidth("Narrate every tool call", 13) + 10,
                                  x + std::max(0.0f, left - chipWidth));
  UiElement::Place(*narrationChip_, Rect::FromXYWH(chipLeft, narrationTop + 3, chipWidth, 20));
  bottom = SettingsRows::ArrangeCaption(*narrationCaption_, x, narrationTop + 32, left);

  const float limitsTop = bottom + 14;
  UiElement::Place(*limitsLabel_, Rect::FromXYWH(x, limitsTop, left, 16));
  // Two fields with a gap of 10, each at most 180 wide: 133 in a column of 276, 180 in one of 600.
  const float fieldWidth = std::min(180.0f, std::max(0.0f, (left - 10) / 2));
  UiElement::Place(*maxToolCallsLabel_, Rect::FromXYWH(x, limitsTop + 22, fieldWidth, 14));
  UiElement::Place(*toolTimeoutLabel_, Rect::FromXYWH(x + fieldWidth + 10, limitsTop + 22, fieldWidth, 14));
  const float boxesTop = limitsTop + 40;
  UiElement::Place(*maxToolCalls_, Rect::FromXYWH(x, boxesTop, fieldWidth, 30));
  UiElement::Place(*toolTimeout_, Rect::FromXYWH(x + fieldWidth + 10, boxesTop, fieldWidth, 30));

  const float grantsX = twoColumns ? x + left + 24 : x;
  const float grantsWidth = twoColumns ? 400 : contentWidth;
  // In one column the grants go below the limit boxes, which are 30 high, after a gap of 18.
  const float grantsTop = twoColumns ? y : boxesTop + 30 + 18;
  UiElement::Place(*grantsLabel_, Rect::FromXYWH(grantsX, grantsTop, grantsWidth, 16));
  const float cardHeight = GrantsCard::HeightFor(rows_.size());
  UiElement::Place(*card_, Rect::FromXYWH(grantsX, grantsTop + 22, grantsWidth, cardHeight));
  SettingsRows::ArrangeCaption(*grantsCaption_, grantsX, grantsTop + 22 + cardHeight + 10, grantsWidth);
}

}  // namespace modules::chat
