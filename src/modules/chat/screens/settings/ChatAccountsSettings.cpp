/*
 * Builds the account list and the editor of one account, and lays them out side by side or
 * stacked. The editor's fixed controls are created once; a change of mode only swaps which of them
 * are children of the editor host, while cards and tiles are made from the rows and presets handed
 * in. User actions leave as events on the host page, which also supplies the mode. Layout reads
 * that mode directly, but the host's children follow it only through ApplyMode, so ApplyMode has
 * to run after the mode changes. The editor's height is measured by running the same field
 * placement that positions it.
 */
#include "modules/chat/screens/settings/ChatAccountsSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/settings/AccountCard.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/ProviderTile.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;
using Element = std::shared_ptr<UiElement>;

// The height of 34 equals that of the text boxes, so a button beside a box lines up with it.
std::shared_ptr<tirsane::Button> AccountButton(std::string text, tirsane::ButtonVariant variant,
                                               float width) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetBounds(Rect::FromXYWH(0, 0, width, 34));
  return button;
}

std::shared_ptr<tirsane::TextBox> FieldBox(std::string placeholder) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetPlaceholder(std::move(placeholder));
  box->SetBounds(Rect::FromXYWH(0, 0, 0, 34));
  return box;
}

std::shared_ptr<tirsane::CheckBox> CapabilityCheck(std::string text) {
  auto check = std::make_shared<tirsane::CheckBox>();
  check->SetText(std::move(text));
  check->SetFontSize(13);
  check->SetBounds(Rect::FromXYWH(0, 0, 0, 22));
  return check;
}

// The width LayoutCapabilities reserves for one check box: its text at its own font size plus a
// fixed 26, so a text 100 wide takes 126.
float CheckBoxWidth(const tirsane::CheckBox& check) {
  return ChatTextWidth(check.Text(), check.FontSize()) + 26;
}

// The element gets an empty rectangle but stays a child of its parent, so it takes no room and
// keeps its place in the child order.
void Park(UiElement& element) {
  UiElement::Place(element, Rect());
}

}  // namespace

// The child placer and the click handlers capture this, so the object must stay at one address for
// as long as its controls can call back. The page is held by reference and has to outlive it.
ChatAccountsSettings::ChatAccountsSettings(ChatSettingsHost& page) : page_(page) {
  heading_ = SettingsRows::SectionLabel("PROVIDER ACCOUNTS");
  addAccount_ = AccountButton("Add account", tirsane::ButtonVariant::Primary, 150);
  addAccount_->SetGlyph(tirsane::IconGlyph::Plus);
  list_ = std::make_shared<tirsane::WindowedStack>();
  list_->SetSpacing(8);
  list_->SetStretchCross(true);
  list_->SetAutoSize(true);
  listScroll_ = std::make_shared<tirsane::ScrollView>();
  listScroll_->SetContentInsetRight(8);
  listScroll_->SetContent(list_);
  listCaption_ = SettingsRows::Hint("");
  editorCard_ = std::make_shared<SurfaceCard>();
  editorTitle_ = std::make_shared<tirsane::Label>();
  editorTitle_->SetFontSize(15);
  editorTitle_->SetBold(true);
  editorHost_ = std::make_shared<tirsane::Panel>();
  editorCard_->AddChild(editorTitle_);
  editorCard_->AddChild(editorHost_);
  editorScroll_ = std::make_shared<tirsane::ScrollView>();
  editorScroll_->SetContent(editorCard_);
  // The fields are placed in the same coordinates as the host, not relative to its corner. The
  // host's bottom is held at or below its top, so a card that is too short gives an empty
  // rectangle rather than an inverted one.
  editorCard_->SetChildPlacer([this](const Rect& inner) {
    UiElement::Place(*editorTitle_, Rect::FromXYWH(inner.Left, inner.Top, inner.Width(), 22));
    const float hostTop = inner.Top + EditorHostTop;
    UiElement::Place(*editorHost_,
                     Rect::FromLTRB(inner.Left, hostTop, inner.Right, std::max(hostTop, inner.Bottom)));
    LayoutEditorFields(inner.Left, hostTop, inner.Right);
  });

  providerLabel_ = SettingsRows::FieldLabel("Provider");
  providerPicker_ = std::make_shared<tirsane::ComboBox>();
  providerPicker_->SetBounds(Rect::FromXYWH(0, 0, 0, 34));
  providerHint_ = SettingsRows::Hint("Provider — seeds the URL, the auth style and the capability defaults");
  nameLabel_ = SettingsRows::FieldLabel("Display name");
  nameBox_ = FieldBox("Name this account");
  urlLabel_ = SettingsRows::FieldLabel("Base URL");
  baseUrlBox_ = FieldBox("");
  testConnection_ = AccountButton("Test connection", tirsane::ButtonVariant::Secondary, 150);
  // Keys are kept by the owner-only key store of this machine, not by a platform keychain.
  keyLabel_ = SettingsRows::FieldLabel("API key — owner-only key file here, never synced");
  apiKeyBox_ = std::make_shared<tirsane::PasswordBox>();
  apiKeyBox_->SetPlaceholder("unchanged");
  apiKeyBox_->SetBounds(Rect::FromXYWH(0, 0, 0, 34));
  testResult_ = std::make_shared<tirsane::Label>();
  testResult_->SetFontSize(11.5f);
  // Wrapped, not elided: the sentence says why, and a reason cut short says nothing.
  addressRefusal_ = SettingsRows::Hint("");
  addressRefusal_->SetFontSize(11.5f);
  checks_[0] = CapabilityCheck("Agent mode (local only)");
  checks_[1] = CapabilityCheck("Tools");
  checks_[2] = CapabilityCheck("Inline images");
  checks_[3] = CapabilityCheck("Image attach");
  rule_ = std::make_shared<tirsane::Separator>();
  rule_->SetThickness(1);
  rule_->SetIsHitTestVisible(false);
  modelLabel_ = SettingsRows::FieldLabel("Default model");
  modelPicker_ = std::make_shared<tirsane::ComboBox>();
  modelPicker_->SetBounds(Rect::FromXYWH(0, 0, 0, 34));
  promptLabel_ = SettingsRows::FieldLabel("System prompt");
  systemPromptBox_ = FieldBox("inherit app default");
  makeActive_ = SettingsRows::Switch("Make this the active account", false);
  keysCaption_ = SettingsRows::Hint("");
  keysCaption_->SetFontSize(11);
  keysCaption_->SetLineSpacing(1.4f);
  cancel_ = AccountButton("Cancel", tirsane::ButtonVariant::Secondary, 96);
  save_ = AccountButton("Save", tirsane::ButtonVariant::Primary, 110);

  // The buttons only pass the request on; nothing is changed here. Save and Create are one button
  // with two texts, so SaveRequested is raised in both modes and the receiver tells them apart by
  // the page's mode.
  addAccount_->Clicked.Subscribe([this] { page_.AddAccountRequested.Invoke(); });
  save_->Clicked.Subscribe([this] { page_.SaveRequested.Invoke(); });
  cancel_->Clicked.Subscribe([this] { page_.CancelRequested.Invoke(); });
  testConnection_->Clicked.Subscribe([this] { page_.TestConnectionRequested.Invoke(); });
  // The host starts with the edit rows; no tiles exist yet. ApplyMode swaps the rows when a draft
  // is begun.
  BuildEditorRows(false);
}

ChatAccountsSettings::~ChatAccountsSettings() = default;

bool ChatAccountsSettings::Creating() const {
  return page_.Mode() == ChatSettingsMode::Create;
}

// Fields that the given mode does not use are left out of the host altogether, so Tab cannot reach
// them there. The tiles are taken from tiles_ as it is now, which is why new presets need another
// call.
void ChatAccountsSettings::BuildEditorRows(bool creating) {
  // The rows stand in the order they are read, which is the order Tab visits them: the provider first,
  // then name, address and key, the capabilities, the model and prompt, the switch.
  std::vector<Element> rows;
  if (creating) {
    rows.push_back(providerHint_);
    rows.insert(rows.end(), tiles_.begin(), tiles_.end());
  } else {
    rows.insert(rows.end(), {providerLabel_, providerPicker_});
  }
  rows.insert(rows.end(), {nameLabel_, nameBox_, urlLabel_, baseUrlBox_, addressRefusal_});
  // The test button shares a row with the key box in create mode and with the URL box in edit
  // mode. This order has to match the placement in LayoutEditorFields, or Tab would jump about.
  if (creating)
    rows.insert(rows.end(), {keyLabel_, apiKeyBox_, testConnection_});
  else
    rows.insert(rows.end(), {testConnection_, keyLabel_, apiKeyBox_});
  rows.insert(rows.end(), {testResult_, checks_[0], checks_[1], checks_[2], checks_[3], rule_, modelLabel_,
                           modelPicker_, promptLabel_, systemPromptBox_, makeActive_});
  if (creating) rows.push_back(keysCaption_);
  // The elements are compared by pointer and in order. When nothing differs the children stay
  // attached, so applying the same mode again does not pull out a field that is in use.
  const auto& present = editorHost_->Children();
  const bool same = present.size() == rows.size() && std::equal(rows.begin(), rows.end(), present.begin());
  if (same) return;
  editorHost_->ClearChildren();
  for (const Element& element : rows) editorHost_->AddChild(element);
}

void ChatAccountsSettings::SetAccounts(std::vector<ChatAccountRow> rows) {
  // A list rebuilt under the keys (Enter on "Make active" saves, and the save refills the list) keeps
  // them on the same account's card rather than dropping them to the top of the window.
  tirsane::UiScene* scene = list_->Scene();
  std::optional<std::string> keyed;
  Rect keyedBounds;
  // The scene is null while the list is not part of one. Focus is remembered only while its ring
  // shows, and it counts when it lies anywhere inside a card, such as on its remove button.
  if (scene && scene->IsFocusRingShown())
    for (const auto& card : BuiltCards())
      if (tirsane::UiScene::IsInSubtree(card.get(), scene->Focused())) {
        keyed = card->Row().Id;
        keyedBounds = card->Bounds();
      }
  // The rows are replaced before SetItems because its callbacks index rows_. They also serve cards
  // built later, so rows_ must keep matching the item count given here.
  rows_ = std::move(rows);
  list_->SetItems(
      rows_.size(), [](std::size_t) { return AccountCard::Height; },
      [this](std::size_t i, std::shared_ptr<UiElement> previous) {
        return BuildCard(i, std::move(previous));
      },
      [this](std::size_t i) { return rows_[i].Id; });
  if (!keyed) return;
  // The account is found by id, since its index may have changed. Card builds the row if it lies
  // outside the window; an account that is gone matches nothing and focus is left alone. The scene
  // cannot be null here, as keyed is set only when there is one.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Id == *keyed) {
      const std::shared_ptr<AccountCard> card = Card(i);
      // Where the old card stood until the next layout places it: a focus on an element not laid out
      // yet would be moved off it as hidden.
      card->SetBounds(keyedBounds);
      scene->SetFocusByKeyboard(card.get());
    }
}

Element ChatAccountsSettings::BuildCard(std::size_t index, Element previous) {
  const ChatAccountRow& row = rows_[index];
  // A card that still reads the same is kept, with the keyboard's focus on it.
  if (auto kept = std::dynamic_pointer_cast<AccountCard>(previous); kept && kept->Row() == row) {
    Dress(*kept);
    return kept;
  }
  auto card = std::make_shared<AccountCard>(row, !row.IsDraft);
  // The handlers hold a copy of the id, because row refers into rows_, which the next SetAccounts
  // replaces.
  const std::string id = row.Id;
  card->Clicked.Subscribe([this, id] { page_.AccountSelected.Invoke(id); });
  card->ActivateClicked.Subscribe([this, id] { page_.ActivateAccountRequested.Invoke(id); });
  card->RemoveClicked.Subscribe([this, id] { page_.RemoveAccountRequested.Invoke(id); });
  Dress(*card);
  return card;
}

// With no selected account, no card is marked as edited. The chip is refreshed after the flag
// because its text depends on whether the card is being edited.
void ChatAccountsSettings::Dress(AccountCard& card) const {
  card.SetIsEditing(selectedAccountId_ && card.Row().Id == *selectedAccountId_);
  card.RefreshChip();
}

std::shared_ptr<AccountCard> ChatAccountsSettings::Card(std::size_t index) const {
  return std::dynamic_pointer_cast<AccountCard>(list_->BuildAround(index));
}

// The window is half open: WindowEnd is one past the last built row. A row that is not an
// AccountCard is skipped, so callers need no null check.
std::vector<std::shared_ptr<AccountCard>> ChatAccountsSettings::BuiltCards() const {
  std::vector<std::shared_ptr<AccountCard>> built;
  for (std::size_t i = list_->WindowStart(); i < list_->WindowEnd(); ++i)
    if (auto card = std::dynamic_pointer_cast<AccountCard>(list_->RowOf(i))) built.push_back(std::move(card));
  return built;
}

// Replaces tiles and drop-down entries together, so that index i means the same preset in both;
// ApplyProviderSelection relies on that.
void ChatAccountsSettings::SetProviderPresets(const std::vector<ChatProviderPreset>& presets) {
  // The old tiles must leave the host before tiles_ forgets them. In edit mode they are not its
  // children, hence the check of the parent.
  for (const auto& tile : tiles_)
    if (tile->Parent() == editorHost_.get()) editorHost_->RemoveChild(tile.get());
  tiles_.clear();
  providerPicker_->Items().clear();
  for (const ChatProviderPreset& preset : presets) {
    auto tile = std::make_shared<ProviderTile>(preset);
    const std::string id = preset.Id;
    // A click on the tile already shown as selected still applies its preset: a new draft's bare
    // "https://" reads as the OpenAI-compatible one, and its tile must seed the address all the same.
    tile->Picked.Subscribe([this, id] {
      // SetSelectedProviderId raises nothing for an unchanged id, so a repeated pick is raised
      // directly.
      if (selectedProviderId_ == id)
        page_.ProviderPicked.Invoke(id);
      else
        SetSelectedProviderId(id);
    });
    providerPicker_->Items().push_back(preset.Name);
    tiles_.push_back(std::move(tile));
  }
  ApplyProviderSelection();
  // Brings the new tiles into the host when a draft is being edited; in edit mode the rows come
  // out the same and stay.
  ApplyMode(Creating());
}

void ChatAccountsSettings::SetSelectedProviderId(const std::optional<std::string>& id) {
  // Compared before the new value is stored. Going from none to "a" raises the event; "a" to "a"
  // does not, and neither does clearing the selection.
  const bool changed = id && id != selectedProviderId_;
  selectedProviderId_ = id;
  // Tiles and drop-down are updated before the event, so a handler already sees the new selection.
  ApplyProviderSelection();
  if (changed) page_.ProviderPicked.Invoke(*id);
}

void ChatAccountsSettings::ApplySelection() {
  // The cards not built yet are dressed when they are.
  for (const auto& card : BuiltCards()) Dress(*card);
}

// Marks the tile of the selected provider and moves the drop-down to the same index. If no preset
// has that id, all tiles are unmarked but the drop-down keeps its entry. Should two presets share
// an id, both tiles are marked and the drop-down takes the first.
void ChatAccountsSettings::ApplyProviderSelection() {
  int first = -1;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const bool selected = selectedProviderId_ && tiles_[i]->Preset().Id == *selectedProviderId_;
    tiles_[i]->SetIsSelected(selected);
    if (selected && first < 0) first = static_cast<int>(i);
  }
  if (first >= 0 && providerPicker_->SelectedIndex() != first) providerPicker_->SetSelectedIndex(first);
}

// The argument has to agree with the page's mode, because Layout asks the page and would otherwise
// place fields that are not in the host.
void ChatAccountsSettings::ApplyMode(bool creating) {
  save_->SetText(creating ? "Create" : "Save");
  keysCaption_->SetText("Keys never leave this machine · nothing is written until you press Create");
  BuildEditorRows(creating);
  editorCard_->SetAccent(creating);
}

// Gives the number of columns. The rows come first, as n / 4 rounded up, then the tiles are spread
// over them, again rounding up: 5 tiles need 2 rows and so 3 columns, giving rows of 3 and 2
// rather than 4 and 1.
int ChatAccountsSettings::TilesPerRow(std::size_t tiles) {
  if (tiles == 0) return 0;
  const int n = static_cast<int>(tiles);
  const int rows = (n + 3) / 4;
  return (n + rows - 1) / rows;
}

// Five tiles stand in 2 rows, so the height is 2 * 92 + 10 = 194. Without tiles one row's height
// is still reserved. The 92 and 10 must match the tile size and the step of 102 in
// LayoutEditorFields.
float ChatAccountsSettings::TileRowsHeight() const {
  const int perRow = TilesPerRow(tiles_.size());
  if (perRow == 0) return 92;
  const int rows = (static_cast<int>(tiles_.size()) + perRow - 1) / perRow;
  return static_cast<float>(rows) * 92 + static_cast<float>(rows - 1) * 10;
}

// Measuring moves the fields to coordinates starting at 0, so the card must be laid out at its
// real position afterwards, as Layout does.
float ChatAccountsSettings::EditorHeight(float width) {
  // Measured by laying the fields out: the card then holds exactly what it places, stacked or not.
  const float inner = std::max(0.0f, width - 2 * EditorPadding);
  if (inner <= 1) return 2 * EditorPadding + EditorHostTop;
  return 2 * EditorPadding + EditorHostTop + LayoutEditorFields(0, 0, inner);
}

// The editor card is missing here because it is the content of editorScroll_. Cancel is listed in
// both modes and merely parked in edit mode.
std::vector<Element> ChatAccountsSettings::Elements() const {
  return {heading_, addAccount_, listScroll_, listCaption_, editorScroll_, cancel_, save_};
}

// Runs in a fixed order: the caption is measured to size the list, the list and caption fix the
// top of a stacked editor, and the editor's height then decides where the buttons go.
void ChatAccountsSettings::Layout(float x, float y, float width, float paddedBottom) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const bool creating = Creating();
  listCaption_->SetText(
      creating ? "Add account appends an unsaved draft row and selects it. The draft is discarded on "
                 "Cancel or by deleting the row; nothing is written until you press Create."
               : "Chats, agents and runs use the active account. \u201cMake active\u201d on a card "
                 "switches to it at once; Save with \u201cMake this the active account\u201d on does the "
                 "same for the account shown. Ludrin is built in — name, URL and capabilities are pinned. "
                 "Agents run against LOCAL endpoints only; the gate is enforcement, not a checkbox.");
  heading_->SetColor(colors.TextMuted);
  listCaption_->SetColor(colors.TextMuted);
  keysCaption_->SetColor(colors.TextMuted);
  addAccount_->SetVariant(creating ? tirsane::ButtonVariant::Secondary : tirsane::ButtonVariant::Primary);
  testConnection_->SetBackground(colors.AppBackground);
  cancel_->SetBackground(colors.AppBackground);
  testResult_->SetColor(testPassed_ ? colors.StatusPassText : colors.StatusFail);
  addressRefusal_->SetColor(colors.StatusFail);
  editorTitle_->SetColor(colors.Text);

  const float bottom = std::max(paddedBottom - 28, y);
  const bool stacked = width < StackedBelow;
  // Side by side the editor takes up to 560 px of the right; a narrower section puts the list above an
  // editor of the full width.
  const float editor = stacked ? width : std::min(560.0f, std::max(0.0f, 0.46f * width));
  const float listWidth = stacked ? width : std::max(0.0f, width - editor - 24);
  UiElement::Place(*heading_, Rect::FromXYWH(x, y + 8, std::max(0.0f, listWidth - 160), 16));
  UiElement::Place(*addAccount_, Rect::FromXYWH(x + std::max(0.0f, listWidth - 150), y, 150, 34));
  // A provisional placement: the caption needs its width before Layout can wrap it and tell its
  // height. Its real position follows once the list's height is known.
  UiElement::Place(*listCaption_, Rect::FromXYWH(x, y, listWidth, 40));
  listCaption_->Layout();
  const float caption = std::max(stacked ? 16.0f : 40.0f, listCaption_->Bounds().Height());
  // Used when stacked: the list shows at least one card of 64 and at most two with their gap, 64 +
  // 8 + 64 = 136, and scrolls beyond that so the editor keeps its room.
  const float cardsHeight = std::max(64.0f, std::min(136.0f, list_->SizeRequest().Height));
  const float listHeight = stacked ? cardsHeight : std::max(0.0f, bottom - (y + 46) - caption - 12);
  UiElement::Place(*listScroll_, Rect::FromXYWH(x, y + 46, listWidth, listHeight));
  UiElement::Place(*listCaption_, Rect::FromXYWH(x, y + 46 + listHeight + 12, listWidth, caption));
  const float editorTop = stacked ? listCaption_->Bounds().Bottom + 16 : y;
  const float editorLeft = stacked ? x : x + listWidth + 24;
  const float height = EditorHeight(editor);
  // The card keeps its full height while the scroll view around it gets only the part that fits.
  UiElement::Place(*editorCard_, Rect::FromXYWH(editorLeft, editorTop, editor, height));
  // Taller than its room, the editor scrolls inside itself; its buttons stay under it in view, so the
  // editor is never left with its Cancel and Create half out of sight.
  const float room = std::max(0.0f, bottom - editorTop - ButtonsStrip);
  const float shown = std::min(room, height);
  UiElement::Place(*editorScroll_, Rect::FromXYWH(editorLeft, editorTop, editor, shown));
  // The buttons start 46 - 34 = 12 below the visible part. With room for 400 and a card of 520,
  // 400 is shown and the buttons stand at editorTop + 412.
  const float buttonsTop = editorTop + shown + (ButtonsStrip - 34);
  const float right = editorLeft + editor;
  if (creating)
    UiElement::Place(*cancel_, Rect::FromXYWH(right - 216, buttonsTop, 96, 34));
  else
    Park(*cancel_);
  UiElement::Place(*save_, Rect::FromXYWH(right - 110, buttonsTop, 110, 34));
}

// Flows the check boxes from left to right, with rows 30 apart. In a width of 300, four boxes of
// 120 start at 0 and 138, then wrap, as 276 + 120 passes 300; the result is top + 30 + 22.
float ChatAccountsSettings::LayoutCapabilities(float left, float top, float right) {
  float cx = left, cy = top;
  bool rowStarted = false;
  for (const auto& check : checks_) {
    const float w = CheckBoxWidth(*check);
    // The very first box never wraps, so one wider than the whole line does not leave an empty row
    // above it.
    if (rowStarted && cx + w > right) {
      cx = left;
      cy += 30;
    }
    UiElement::Place(*check, Rect::FromXYWH(cx, cy, w, 22));
    cx += w + 18;
    rowStarted = true;
  }
  return cy + 22;
}

// A labelled box takes 66: the label and its gap 20, the box 34, and 12 to the next row. Stacked,
// the pair takes twice that, 132. A width of 524 gives two boxes of (524 - 12) / 2 = 256.
float ChatAccountsSettings::LayoutPair(const FieldPair& pair, float a, float y, float r) {
  const float width = r - a;
  // Two boxes side by side need a readable width each; below it they stack.
  if (width < StackFieldsBelow) {
    UiElement::Place(pair.LeftLabel, Rect::FromXYWH(a, y, width, 16));
    UiElement::Place(pair.Left, Rect::FromXYWH(a, y + 20, width, 34));
    UiElement::Place(pair.RightLabel, Rect::FromXYWH(a, y + 66, width, 16));
    UiElement::Place(pair.Right, Rect::FromXYWH(a, y + 86, width, 34));
    return y + 132;
  }
  const float half = std::max(0.0f, (width - 12) / 2);
  UiElement::Place(pair.LeftLabel, Rect::FromXYWH(a, y, half, 16));
  UiElement::Place(pair.RightLabel, Rect::FromXYWH(a + half + 12, y, half, 16));
  UiElement::Place(pair.Left, Rect::FromXYWH(a, y + 20, half, 34));
  UiElement::Place(pair.Right, Rect::FromXYWH(a + half + 12, y + 20, half, 34));
  return y + 66;
}

float ChatAccountsSettings::LayoutBoxAndButton(UiElement& label, UiElement& box, UiElement& button, float a,
                                               float y, float r) {
  const float width = r - a;
  UiElement::Place(label, Rect::FromXYWH(a, y, width, 16));
  // When narrow, the button goes under the box and shrinks with the width; the row then takes 66 +
  // 34 + 12 = 112. Otherwise the box gives up 162, the button's 150 and a gap of 12.
  if (width < StackFieldsBelow) {
    UiElement::Place(box, Rect::FromXYWH(a, y + 20, width, 34));
    UiElement::Place(button, Rect::FromXYWH(a, y + 66, std::min(150.0f, width), 34));
    return y + 112;
  }
  UiElement::Place(box, Rect::FromXYWH(a, y + 20, std::max(0.0f, width - 162), 34));
  UiElement::Place(button, Rect::FromXYWH(r - 150, y + 20, 150, 34));
  return y + 66;
}

// Empty text takes no room, and the line stays parked by LayoutEditorFields. Otherwise it moves up
// 6 into the 12 left under the row above, so it reads as part of that box, and leaves 8 before the
// next row.
float ChatAccountsSettings::LayoutAddressRefusal(float a, float y, float width) {
  if (addressRefusal_->Text().empty()) return y;
  UiElement::Place(*addressRefusal_, Rect::FromXYWH(a, y - 6, width, 16));
  addressRefusal_->Layout();
  const float height = std::max(16.0f, addressRefusal_->Bounds().Height());
  UiElement::Place(*addressRefusal_, Rect::FromXYWH(a, y - 6, width, height));
  return y + height + 2;
}

// Serves both measuring and placing, so the height returned must depend on the width and the
// fields' state, never on where the fields start.
float ChatAccountsSettings::LayoutEditorFields(float a, float t, float r) {
  const float width = r - a;
  // Everything is parked first, so a field skipped below, such as an empty test result, does not
  // keep the rectangle of an earlier layout.
  for (const auto& child : editorHost_->Children()) Park(*child);
  if (width <= 1) return 0;
  const bool creating = Creating();

  float y = t;
  if (creating) {
    UiElement::Place(*providerHint_, Rect::FromXYWH(a, t, width, 16));
    // Wrapped text is placed twice: once to give it a width, then again with the height that
    // Layout found, at least 16.
    providerHint_->Layout();
    const float hint = std::max(16.0f, providerHint_->Bounds().Height());
    UiElement::Place(*providerHint_, Rect::FromXYWH(a, t, width, hint));
    const float y0 = t + hint + 6;
    const int perRow = TilesPerRow(tiles_.size());
    // The check also guards the division by perRow when there are no presets. With a width of 524
    // and 3 columns a tile is (524 - 20) / 3 = 168 wide.
    if (perRow > 0) {
      const float tileWidth =
          std::max(0.0f, (width - static_cast<float>(perRow - 1) * 10) / static_cast<float>(perRow));
      for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const float column = static_cast<float>(static_cast<int>(i) % perRow);
        const float row = static_cast<float>(static_cast<int>(i) / perRow);
        UiElement::Place(*tiles_[i],
                         Rect::FromXYWH(a + column * (tileWidth + 10), y0 + row * 102, tileWidth, 92));
      }
    }
    y = LayoutPair({*nameLabel_, *nameBox_, *urlLabel_, *baseUrlBox_}, a, y0 + TileRowsHeight() + 16, r);
    y = LayoutAddressRefusal(a, y, width);
    y = LayoutBoxAndButton(*keyLabel_, *apiKeyBox_, *testConnection_, a, y, r);
  } else {
    y = LayoutPair({*providerLabel_, *providerPicker_, *nameLabel_, *nameBox_}, a, y, r);
    y = LayoutBoxAndButton(*urlLabel_, *baseUrlBox_, *testConnection_, a, y, r);
    y = LayoutAddressRefusal(a, y, width);
    UiElement::Place(*keyLabel_, Rect::FromXYWH(a, y, width, 16));
    UiElement::Place(*apiKeyBox_, Rect::FromXYWH(a, y + 20, width, 34));
    y += 66;
  }
  // The result line adds 24 only while it has text, so the card's height changes when a result
  // appears or is cleared and Layout has to run again.
  if (!testResult_->Text().empty()) {
    UiElement::Place(*testResult_, Rect::FromXYWH(a, y, width, 16));
    y += 24;
  }
  const float capabilities = LayoutCapabilities(a, y, r);
  UiElement::Place(*rule_, Rect::FromXYWH(a, capabilities + 12, width, 1));
  y = LayoutPair({*modelLabel_, *modelPicker_, *promptLabel_, *systemPromptBox_}, a, capabilities + 26, r);
  // Save, and Cancel beside Create, sit under the card (Layout), not in it.
  UiElement::Place(*makeActive_, Rect::FromXYWH(a, y + 4, std::min(280.0f, width), 26));
  // Subtracting t turns the bottom coordinate into a height. The switch ends at y + 30, which
  // leaves 4 under it in edit mode.
  if (!creating) return y + 34 - t;
  // The note wraps at the card's width, under the switch.
  UiElement::Place(*keysCaption_, Rect::FromXYWH(a, y + 44, width, 16));
  keysCaption_->Layout();
  const float note = std::max(16.0f, keysCaption_->Bounds().Height());
  UiElement::Place(*keysCaption_, Rect::FromXYWH(a, y + 44, width, note));
  return y + 44 + note - t;
}

}  // namespace modules::chat
