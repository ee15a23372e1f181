/*
 * Shows the settings document as JSON and controls the way in and out of that view. Text arrives
 * through one of two SetJsonText calls: one checks it on the spot, the other takes work done
 * earlier by Prepare. Both feed the viewer and the minimap and end in ShowValidation, whose stored
 * result decides whether EditAsForm may leave. The page mounts JsonElements and has to place its
 * category crumb before it calls Layout here, as the JSON crumb is positioned from it.
 */
#include "modules/chat/screens/settings/ChatJsonSettings.h"

#include <algorithm>

#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/EditorStatusStrip.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/editor/Minimap.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

// The width stays zero until a layout sets it from the measured text and glyph.
std::shared_ptr<tirsane::Button> JsonButton(std::string text, tirsane::ButtonVariant variant,
                                            tirsane::IconGlyph glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetFontSize(12);
  button->SetGlyph(glyph);
  button->SetBounds(Rect::FromXYWH(0, 0, 0, 34));
  return button;
}

// Sets no colour; Layout takes that from the current theme on each pass.
std::shared_ptr<tirsane::Label> DocumentLabel(std::string text, float size, bool bold) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetBold(bold);
  return label;
}

}  // namespace

// The viewer and the minimap become children of the card, so mounting the card brings both. The
// "Edit as JSON" button is made here but handed to the Advanced form, which shows it.
ChatJsonSettings::ChatJsonSettings(ChatSettingsPage& page)
    : page_(page),
      editAsJson_(
          JsonButton("Edit as JSON", tirsane::ButtonVariant::Secondary, tirsane::IconGlyph::Variable)),
      crumb_(DocumentLabel("› JSON", 14, false)),
      card_(std::make_shared<ContentCard>()),
      viewer_(std::make_shared<tirsane::JsonView>()),
      minimap_(std::make_shared<tirsane::Minimap>()),
      format_(JsonButton("Format", tirsane::ButtonVariant::Secondary, tirsane::IconGlyph::List)),
      editAsForm_(JsonButton("Edit as form", tirsane::ButtonVariant::Primary, tirsane::IconGlyph::Sliders)),
      title_(DocumentLabel("settings.json", 12.5f, true)),
      scope_(DocumentLabel("— user scope", 12.5f, false)),
      access_(DocumentLabel("read-write · schema attached", 11.5f, false)),
      strip_(std::make_shared<tirsane::EditorStatusStrip>()),
      caption_(ChatSettingsPage::Caption(
          "Unknown keys are flagged by the attached schema, not discarded. Saving invalid JSON is blocked — "
          "the "
          "status strip turns red and Edit as form stays disabled until it parses.")) {
  viewer_->SetFontSize(12.5f);
  viewer_->SetShowLineNumbers(true);
  viewer_->SetShowFolding(true);
  viewer_->SetChromeless(true);
  card_->AddChild(viewer_);
  card_->AddChild(minimap_);
  editAsJson_->Clicked.Subscribe([this] { EditAsJson(); });
  format_->Clicked.Subscribe([this] { Format(); });
  editAsForm_->Clicked.Subscribe([this] { EditAsForm(); });
  // No validator can be set yet, so this puts the strip and the form button in the state of a
  // default JsonValidation.
  RefreshJsonProblems();
}

ChatJsonSettings::~ChatJsonSettings() = default;

// The viewer holds the text and no second copy is kept here, so take a copy before setting a new
// text.
const std::string& ChatJsonSettings::JsonText() const {
  return viewer_->Text();
}

void ChatJsonSettings::SetJsonText(const std::optional<std::string>& text) {
  viewer_->SetText(text.value_or(""));
  // The minimap reads the text back from the viewer, so the two show the same string.
  minimap_->SetText(viewer_->Text());
  RefreshJsonProblems();
}

// Works from its arguments alone and touches no control, so the check result has to be passed in
// with the text.
ChatJsonSettings::Shown ChatJsonSettings::Prepare(std::string text, JsonValidation validation) {
  Shown shown;
  // Measured before the next line moves the text away.
  shown.MapLines = tirsane::Minimap::MeasureLines(text);
  shown.View = tirsane::JsonView::Prepare(std::move(text));
  shown.Validation = validation;
  return shown;
}

void ChatJsonSettings::SetJsonText(Shown shown) {
  // The minimap needs the text too, so it is copied before the prepared view is moved into the
  // viewer.
  std::string text = shown.View.Text;
  viewer_->SetPrepared(std::move(shown.View));
  minimap_->SetMeasured(std::move(text), std::move(shown.MapLines));
  ShowValidation(shown.Validation);
}

void ChatJsonSettings::RefreshJsonProblems() {
  ShowValidation(validator_ ? validator_(viewer_->Text()) : JsonValidation{});
}

void ChatJsonSettings::ShowValidation(const JsonValidation& validation) {
  // Stored because EditAsForm consults it later. The strip follows the error count while the
  // button and its tooltip follow CanSave, so the validator has to keep the two in agreement.
  validation_ = validation;
  strip_->SetProblemCount(validation_.ErrorCount);
  editAsForm_->SetIsEnabled(validation_.CanSave);
  editAsForm_->SetTooltip(validation_.CanSave ? "" : "Fix the problems before switching back");
}

void ChatJsonSettings::EditAsJson() {
  // The request goes out before the switch, giving a handler the chance to supply the text first.
  // The handler may also have switched the page itself, hence the test that follows.
  page_.JsonRequested.Invoke();
  if (!page_.ShowingJson()) page_.SetShowingJson(true);
}

// Without a formatter, or when it returns nothing, the text stays as it is. A formatted text goes
// through SetJsonText and is therefore validated again.
void ChatJsonSettings::Format() {
  if (!formatter_) return;
  if (std::optional<std::string> formatted = formatter_(viewer_->Text())) SetJsonText(formatted);
}

void ChatJsonSettings::EditAsForm() {
  // Relies on the last stored result and doesn't validate again, so the stored result has to
  // belong to the text now in the viewer.
  if (!validation_.CanSave) return;
  // The text is read before the form comes back, which changes nothing in the viewer.
  const std::string text = viewer_->Text();
  // The form is back before JsonAccepted is raised, so a handler finds the page out of its JSON
  // view.
  if (page_.ShowingJson()) page_.SetShowingJson(false);
  page_.JsonAccepted.Invoke(text);
}

std::vector<std::shared_ptr<UiElement>> ChatJsonSettings::JsonElements() const {
  return {crumb_, card_, format_, editAsForm_, title_, scope_, access_, strip_, caption_};
}

// Colours are read on each pass, so a changed theme shows after the next layout.
void ChatJsonSettings::Layout(float x, float y, float contentWidth, float paddedBottom) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  crumb_->SetColor(colors.AccentText);
  title_->SetColor(colors.Text);
  scope_->SetColor(colors.TextMuted);
  access_->SetColor(colors.TextMuted);

  const Rect& category = page_.CategoryCrumb()->Bounds();
  UiElement::Place(
      *crumb_, Rect::FromXYWH(category.Right + 8, category.Top, ChatTextWidth(crumb_->Text(), 14) + 4, 20));
  // Both buttons are right-aligned in the band above the card. With a content width of 600, a form
  // button of 110 and a format button of 80, they start at x + 490 and x + 400.
  const float formWidth = editAsForm_->MeasuredWidth();
  const float formatWidth = format_->MeasuredWidth();
  UiElement::Place(*editAsForm_, Rect::FromXYWH(x + contentWidth - formWidth, y - 46, formWidth, 34));
  UiElement::Place(*format_,
                   Rect::FromXYWH(x + contentWidth - formWidth - 10 - formatWidth, y - 46, formatWidth, 34));

  // Keeps 78 free under the card for the caption. With paddedBottom 800 and y 60 the card is 662
  // high; in a short window it stops at 124, which still leaves the viewer 60.
  const float cardHeight = std::max(124.0f, paddedBottom - y - 78);
  const Rect card = Rect::FromXYWH(x, y, contentWidth, cardHeight);
  UiElement::Place(*card_, card);
  // The title is bold: measured as drawn, or its last letters would be cut.
  const float titleWidth =
      tirsane::Theme::Current()->Typography.BoldFont(12.5f).MeasureText(title_->Text()) + 4;
  UiElement::Place(*title_, Rect::FromXYWH(card.Left + 14, card.Top + 8, titleWidth, 18));
  const float accessWidth = ChatTextWidth(access_->Text(), 11.5f) + 4;
  // The access note is placed from the right edge first, because the scope gets only what remains
  // between it and the title.
  const Rect access = Rect::FromXYWH(card.Right - 14 - accessWidth, card.Top + 8, accessWidth, 18);
  UiElement::Place(*access_, access);
  const float scopeLeft = card.Left + 14 + titleWidth + 6;
  const float scopeWidth = ChatTextWidth(scope_->Text(), 12.5f) + 4;
  // A narrow card drops the scope rather than running it into the access note.
  if (scopeLeft + scopeWidth > access.Left - 10)
    UiElement::Place(*scope_, Rect());
  else
    UiElement::Place(*scope_, Rect::FromXYWH(scopeLeft, card.Top + 8, scopeWidth, 18));

  // The map is 56 wide and 10 from the card's right edge. Its bottom can't rise above its top, so
  // the rectangle is never inverted.
  const Rect map = Rect::FromLTRB(card.Right - 10 - 56, card.Top + 40, card.Right - 10,
                                  std::max(card.Top + 40, card.Bottom - 36));
  UiElement::Place(*minimap_, map);
  const float viewerRight = std::max(card.Left + 4, map.Left - 10);
  UiElement::Place(*viewer_, Rect::FromLTRB(card.Left + 4, card.Top + 34, viewerRight,
                                            std::max(card.Top + 34, card.Bottom - 30)));
  // The viewer is laid out before its hidden lines are read, so the minimap gets the state left by
  // this pass.
  viewer_->Layout();
  minimap_->SetHiddenLines(viewer_->HiddenLines());
  // The strip is a sibling of the card and covers its last 30, exactly where the viewer stops.
  UiElement::Place(*strip_, Rect::FromXYWH(card.Left, card.Bottom - 30, contentWidth, 30));
  ChatSettingsPage::ArrangeCaption(*caption_, x, card.Bottom + 12, contentWidth);
}

}  // namespace modules::chat
