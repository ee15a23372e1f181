/*
 * Builds the composer settings and places them in one or two columns. Edits to the text boxes, the
 * slash command checks and the send key raise the page's ComposerChanged. The send key lives in
 * sendKey_ and is mirrored by the two chips: SetSendKey sets it silently, while ChooseKey handles
 * a click and reports it. Slash command visibility is held by the check boxes themselves, written
 * by SetVisibleSlashCommands and read back by AllowList. Layout runs downwards, each section
 * starting from the bottom that the caption above it returned.
 */
#include "modules/chat/screens/settings/ChatComposerSettings.h"

#include <algorithm>

#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/SlashCommandRow.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

// No bounds are set, because Layout sizes a chip by its measured text. The variant is only a
// start; SetSendKey decides which chip is Primary.
std::shared_ptr<tirsane::Button> KeyChip(std::string text) {
  auto chip = std::make_shared<tirsane::Button>();
  chip->SetText(std::move(text));
  chip->SetFontSize(12);
  chip->SetVariant(tirsane::ButtonVariant::Secondary);
  return chip;
}

}  // namespace

// Names come in the order of the rows, and the result is an empty list when nothing is checked.
std::vector<std::string> ComposerSettingsRows::AllowList(
    const std::vector<std::shared_ptr<SlashCommandRow>>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows)
    if (row->Check()->IsChecked()) names.push_back(row->Command().Name);
  return names;
}

ChatComposerSettings::ChatComposerSettings(ChatSettingsHost& page) : page_(page) {
  sendKeyLabel_ = SettingsRows::SectionLabel("SEND KEY");
  enterChip_ = KeyChip("Enter sends");
  cmdEnterChip_ = KeyChip("Ctrl+Enter sends");
  sendKeyCaption_ =
      SettingsRows::Caption("The other combination inserts a newline; Shift+Enter always does.");
  entryLabel_ = SettingsRows::SectionLabel("ENTRY");
  maxLinesLabel_ = SettingsRows::FieldLabel("Max height before scroll");
  placeholderLabel_ = SettingsRows::FieldLabel("Placeholder");
  maxLines_ = SettingsRows::LimitBox("8 lines");
  placeholder_ = SettingsRows::LimitBox("Ask anything…");
  restoreDraft_ = page.ComposerToggle("Restore the unsent draft when reopening a session", true);
  parkDraft_ = page.ComposerToggle("Park the current draft when restoring a staged prompt", true);
  draftCaption_ = SettingsRows::Caption(
      "Parking is why text is never destroyed — restoring stages whatever was typed instead of overwriting "
      "it.");
  ribbonLabel_ = SettingsRows::SectionLabel("RIBBON BUTTONS");
  ribbon_[0] = page.ComposerCheck("Stage", true);
  ribbon_[1] = page.ComposerCheck("Add (attach)", true);
  ribbon_[2] = page.ComposerCheck("Link folders", true);
  ribbon_[3] = page.ComposerCheck("Model chip", false);
  ribbon_[4] = page.ComposerCheck("Dictate", true);
  ribbonCaption_ =
      SettingsRows::Caption("Add stays greyed for accounts without Image attach, whatever this says.");
  dictationLabel_ = SettingsRows::SectionLabel("DICTATION");
  sendOnRelease_ = page.ComposerToggle("Send as soon as you let go of Dictate", false);
  dictationCaption_ = SettingsRows::Caption(
      "Off, the words land in the entry for a look first. Speech is transcribed on this machine; nothing is "
      "sent "
      "anywhere.");
  slashLabel_ = SettingsRows::SectionLabel("SLASH COMMANDS");
  slashCard_ = std::make_shared<GrantsCard>();
  // One row per known command, starting from the command's own default visibility. The card shows
  // the rows, while slashRows_ keeps them by type for later reading and writing.
  for (const SlashCommand& command : SlashCommands::All()) {
    auto row = std::make_shared<SlashCommandRow>(command, command.DefaultVisible);
    row->CheckedChanged.Subscribe([this](bool) { page_.ComposerChanged.Invoke(); });
    slashCard_->AddChild(row);
    // The move has to stay last, as row is empty afterwards.
    slashRows_.push_back(std::move(row));
  }
  drawerOnSlash_ = page.ComposerToggle("Open the drawer as soon as  /  is typed", true);
  slashCaption_ = SettingsRows::Caption(
      "Unchecked commands stay callable by typing them in full; they just don't appear in the drawer.");

  enterChip_->Clicked.Subscribe([this] { ChooseKey("enter"); });
  cmdEnterChip_->Clicked.Subscribe([this] { ChooseKey("cmdEnter"); });
  maxLines_->TextChanged.Subscribe([this](const std::string&) { page_.ComposerChanged.Invoke(); });
  placeholder_->TextChanged.Subscribe([this](const std::string&) { page_.ComposerChanged.Invoke(); });
  // Goes through the silent setter, so choosing the initial key raises no ComposerChanged.
  SetSendKey("enter");
}

ChatComposerSettings::~ChatComposerSettings() = default;

void ChatComposerSettings::SetSendKey(const std::optional<std::string>& key) {
  // An empty optional compares unequal to the text, so a missing key and an unknown one both
  // become "enter", and sendKey_ only ever holds one of the two names.
  sendKey_ = key == "cmdEnter" ? "cmdEnter" : "enter";
  const bool cmd = sendKey_ == "cmdEnter";
  enterChip_->SetVariant(cmd ? tirsane::ButtonVariant::Secondary : tirsane::ButtonVariant::Primary);
  cmdEnterChip_->SetVariant(cmd ? tirsane::ButtonVariant::Primary : tirsane::ButtonVariant::Secondary);
}

void ChatComposerSettings::ChooseKey(const std::string& key) {
  // A click on the chip already chosen changes nothing and must not be reported as a change.
  if (key == sendKey_) return;
  SetSendKey(key);
  page_.ComposerChanged.Invoke();
}

// Every row is written, so a command outside the visible set loses its check.
// SlashCommands::Visible decides what an empty optional means, and names without a row have no
// effect here.
void ChatComposerSettings::SetVisibleSlashCommands(const std::optional<std::vector<std::string>>& names) {
  const std::vector<SlashCommand> visible = SlashCommands::Visible(names);
  for (const auto& row : slashRows_) {
    const bool shown = std::any_of(visible.begin(), visible.end(),
                                   [&](const SlashCommand& c) { return c.Name == row->Command().Name; });
    row->Check()->SetIsChecked(shown);
  }
}

// Holds everything that Layout places, so a new control has to be added in both. The ribbon checks
// are listed by index, unlike in Layout's loop, and the slash command rows are left out because
// they belong to slashCard_.
std::vector<std::shared_ptr<UiElement>> ChatComposerSettings::Elements() const {
  return {sendKeyLabel_,     enterChip_,      cmdEnterChip_,  sendKeyCaption_,   entryLabel_, maxLinesLabel_,
          placeholderLabel_, maxLines_,       placeholder_,   restoreDraft_,     parkDraft_,  draftCaption_,
          ribbonLabel_,      ribbon_[0],      ribbon_[1],     ribbon_[2],        ribbon_[3],  ribbon_[4],
          ribbonCaption_,    dictationLabel_, sendOnRelease_, dictationCaption_, slashLabel_, slashCard_,
          drawerOnSlash_,    slashCaption_};
}

void ChatComposerSettings::Layout(float x, float y, float contentWidth) {
  // From 700 up the slash commands get a column of 360 on the right after a gap of 24. A width of
  // 1000 leaves 616 on the left; exactly 700 leaves 316.
  const bool twoColumns = contentWidth >= 700;
  const float left = twoColumns ? std::max(0.0f, contentWidth - 360 - 24) : contentWidth;

  UiElement::Place(*sendKeyLabel_, Rect::FromXYWH(x, y, left, 16));
  const float chipsTop = y + 22;
  float chipX = x;
  for (const auto& chip : {enterChip_, cmdEnterChip_}) {
    const float width = chip->MeasuredWidth();
    UiElement::Place(*chip, Rect::FromXYWH(chipX, chipsTop, width, 30));
    chipX += width + 8;
  }
  float bottom = SettingsRows::ArrangeCaption(*sendKeyCaption_, x, chipsTop + 36, left);

  const float entryTop = bottom + 14;
  UiElement::Place(*entryLabel_, Rect::FromXYWH(x, entryTop, left, 16));
  // Two fields share the column with a gap of 10, each at most 220: a column of 616 gives 220, one
  // of 316 gives 153.
  const float fieldWidth = std::min(220.0f, std::max(0.0f, (left - 10) / 2));
  const float labelsTop = entryTop + 22;
  UiElement::Place(*maxLinesLabel_, Rect::FromXYWH(x, labelsTop, fieldWidth, 14));
  UiElement::Place(*placeholderLabel_, Rect::FromXYWH(x + fieldWidth + 10, labelsTop, fieldWidth, 14));
  const float boxesTop = labelsTop + 18;
  UiElement::Place(*maxLines_, Rect::FromXYWH(x, boxesTop, fieldWidth, 30));
  UiElement::Place(*placeholder_, Rect::FromXYWH(x + fieldWidth + 10, boxesTop, fieldWidth, 30));
  UiElement::Place(*restoreDraft_, Rect::FromXYWH(x, boxesTop + 40, left, 26));
  UiElement::Place(*parkDraft_, Rect::FromXYWH(x, boxesTop + 72, left, 26));
  bottom = SettingsRows::ArrangeCaption(*draftCaption_, x, boxesTop + 104, left);

  const float ribbonTop = bottom + 14;
  UiElement::Place(*ribbonLabel_, Rect::FromXYWH(x, ribbonTop, left, 16));
  float lineTop = ribbonTop + 22;
  float checkX = x;
  bool first = true;
  for (const auto& check : ribbon_) {
    // The text's width plus 26 for the rest of the check box.
    const float width = ChatTextWidth(check->Text(), check->FontSize()) + 26;
    // Wraps like words on a line. In a column of 316, checks 70, 120 and 110 wide start at 0, 84
    // and 218; the third would end at 328, so it moves 30 down to the left edge. The first flag
    // keeps a check wider than the column on its line, which would otherwise leave an empty line
    // above it.
    if (!first && checkX + width > x + left) {
      lineTop += 30;
      checkX = x;
      first = true;
    }
    UiElement::Place(*check, Rect::FromXYWH(checkX, lineTop, width, 26));
    checkX += width + 14;
    first = false;
  }
  // Measured from the last line used, so the caption moves down with each wrap.
  bottom = SettingsRows::ArrangeCaption(*ribbonCaption_, x, lineTop + 32, left);
  UiElement::Place(*dictationLabel_, Rect::FromXYWH(x, bottom + 14, left, 16));
  UiElement::Place(*sendOnRelease_, Rect::FromXYWH(x, bottom + 36, left, 26));
  // The three offsets of this section count from the ribbon caption's bottom, so bottom may only
  // be overwritten here, at the end.
  bottom = SettingsRows::ArrangeCaption(*dictationCaption_, x, bottom + 68, left);

  const float slashX = twoColumns ? x + left + 24 : x;
  const float slashWidth = twoColumns ? 360 : contentWidth;
  // Beside the other settings this starts at the top; in a single column it follows the dictation
  // caption.
  const float slashTop = twoColumns ? y : bottom + 18;
  UiElement::Place(*slashLabel_, Rect::FromXYWH(slashX, slashTop, slashWidth, 16));
  // Allows 30 for each command and 12 more for the card, so ten commands give 312. The toggle and
  // caption below are placed from this sum, so it must agree with how the card spaces its rows.
  const float cardHeight = 30 * static_cast<float>(slashRows_.size()) + 12;
  UiElement::Place(*slashCard_, Rect::FromXYWH(slashX, slashTop + 22, slashWidth, cardHeight));
  const float toggleTop = slashTop + 22 + cardHeight + 12;
  UiElement::Place(*drawerOnSlash_, Rect::FromXYWH(slashX, toggleTop, slashWidth, 26));
  SettingsRows::ArrangeCaption(*slashCaption_, slashX, toggleTop + 32, slashWidth);
}

}  // namespace modules::chat
