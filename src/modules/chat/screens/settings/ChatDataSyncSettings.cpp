/*
 * Builds the Data & sync controls, fills them from values the host passes in and places them in
 * one or two columns. User actions travel the other way: a changed box or toggle raises
 * DataSyncChanged on the page, and the storage, cache and export buttons raise a request of their
 * own. The Show methods only write to controls, and ShowCorpora also changes the number of rows,
 * on which Layout bases the card height. The page therefore has to lay out again after the corpora
 * change.
 */
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"

#include <algorithm>

#include "modules/chat/contracts/RetentionSettings.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/DataSyncPolicy.h"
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

// Sets no bounds: Layout places these buttons by their measured width, which depends on the text
// and font size set here.
std::shared_ptr<tirsane::Button> DataButton(std::string text) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(tirsane::ButtonVariant::Secondary);
  button->SetFontSize(12);
  return button;
}

// Sets the state word alone; the detail text and the ok mark keep the defaults of StatusLine until
// something sets them.
std::shared_ptr<StatusLine> Status(std::string state) {
  auto line = std::make_shared<StatusLine>();
  line->SetState(std::move(state));
  return line;
}

}  // namespace

// The controls receive their initial values in the initializer list, before the body subscribes to
// them, so building the category raises no DataSyncChanged. Members are built in the order the
// class declares them, whatever the order of this list.
ChatDataSyncSettings::ChatDataSyncSettings(ChatSettingsHost& page)
    : page_(page),
      storageLabel_(SettingsRows::SectionLabel("STORAGE")),
      connectionLabel_(
          SettingsRows::FieldLabel("DocumentDB connection — stays on this machine, never synced")),
      connection_(SettingsRows::LimitBox("")),
      storageStatus_(Status("not connected")),
      storageTest_(DataButton("Test connection")),
      folderLabel_(SettingsRows::FieldLabel("Local data folder")),
      folder_(SettingsRows::LimitBox("~/.tirsane/chat")),
      // Keys are kept apart from this folder's synced records, by the owner-only key store.
      folderCaption_(
          SettingsRows::Caption("Holds staged-prompts.json, session transcripts and cached attachments. "
                                "API keys live in an owner-only key file, never synced.")),
      retentionLabel_(SettingsRows::SectionLabel("RETENTION")),
      keepLabel_(SettingsRows::FieldLabel("Keep sessions for")),
      cacheLabel_(SettingsRows::FieldLabel("Attachment cache limit")),
      keepSessions_(SettingsRows::LimitBox("forever")),
      cacheLimit_(SettingsRows::LimitBox("2 GB")),
      clearCache_(DataButton("Clear attachment cache")),
      export_(DataButton("Export all sessions")),
      groundingLabel_(SettingsRows::SectionLabel("GROUNDING (RAG)")),
      corporaCard_(std::make_shared<ContentCard>()),
      grounding_(SettingsRows::Switch("Ground answers with toolkit docs", true)),
      indexStatus_(Status("index stale")),
      rebuild_(DataButton("Rebuild index")),
      syncLabel_(SettingsRows::SectionLabel("LUDRIN SYNC")),
      sync_(SettingsRows::Switch("Sync sessions and staged prompts to Ludrin", true)),
      syncCaption_(SettingsRows::Caption(DataSyncPolicy::SyncCaption())) {
  // The box holds the masked text rather than the real connection, so it can't be edited and no
  // handler listens to it.
  connection_->SetIsEnabled(false);
  // No click handler is attached to this button; the tooltip tells the user why it stays disabled.
  rebuild_->SetIsEnabled(false);
  rebuild_->SetTooltip("The grounding index is rebuilt on the Ludrin, not from the app.");
  // As a child of the card the toggle comes and goes with it, which is why DataSyncElements
  // doesn't list it.
  corporaCard_->AddChild(grounding_);

  // The event carries neither the box nor its new text, so a listener reads the current values
  // from the controls. The handlers capture a plain this, so no control may raise an event once
  // this object is gone.
  for (const auto& box : {folder_, keepSessions_, cacheLimit_})
    box->TextChanged.Subscribe([this](const std::string&) { page_.DataSyncChanged.Invoke(); });
  for (const auto& toggle : {grounding_, sync_})
    toggle->Toggled.Subscribe([this](bool) { page_.DataSyncChanged.Invoke(); });
  storageTest_->Clicked.Subscribe([this] { page_.TestStorageConnectionRequested.Invoke(); });
  clearCache_->Clicked.Subscribe([this] { page_.ClearCacheRequested.Invoke(); });
  export_->Clicked.Subscribe([this] { page_.ExportSessionsRequested.Invoke(); });
}

ChatDataSyncSettings::~ChatDataSyncSettings() = default;

// The text passes through Mask before it reaches the box, and this object keeps no copy of the
// unmasked connection.
void ChatDataSyncSettings::ShowConnection(const std::optional<std::string>& connection) {
  connection_->SetText(DataSyncPolicy::Mask(connection));
}

// The state word and the ok mark come from the same flag, so they can't disagree; the detail is
// shown in both cases.
void ChatDataSyncSettings::ShowStorageStatus(const std::string& detail, bool connected) {
  storageStatus_->SetState(connected ? "connected" : "not connected");
  storageStatus_->SetDetail(detail);
  storageStatus_->SetIsOk(connected);
}

// RetentionSettings words both numbers, so the boxes show descriptions instead of bare days and
// megabytes. They are the same boxes the user types in, so a call replaces what was typed.
void ChatDataSyncSettings::ShowRetention(int keepDays, int cacheMegabytes) {
  keepSessions_->SetText(RetentionSettings::DescribeKeep(keepDays));
  cacheLimit_->SetText(RetentionSettings::DescribeCache(cacheMegabytes));
}

// Old rows leave the card while rows_ still owns them, so the pointers given to RemoveChild are
// valid; clearing rows_ first would leave nothing to remove them by. The grounding toggle is not
// in rows_ and stays in the card.
void ChatDataSyncSettings::ShowCorpora(const std::vector<GroundingCorpus>& corpora) {
  for (const auto& row : rows_) corporaCard_->RemoveChild(row.get());
  rows_.clear();
  for (const GroundingCorpus& corpus : corpora) {
    auto row = std::make_shared<GroundingCorpusRow>(corpus);
    // The card gets its pointer before the move below empties the local one.
    corporaCard_->AddChild(row);
    rows_.push_back(std::move(row));
  }
}

// The toggle and the corpus rows are missing because the card holds them. The index status and the
// rebuild button are listed, since they are siblings of the card and are merely placed over its
// lower part.
std::vector<std::shared_ptr<UiElement>> ChatDataSyncSettings::DataSyncElements() const {
  return {storageLabel_, connectionLabel_, connection_,     storageStatus_,  storageTest_, folderLabel_,
          folder_,       folderCaption_,   retentionLabel_, keepLabel_,      cacheLabel_,  keepSessions_,
          cacheLimit_,   clearCache_,      export_,         groundingLabel_, corporaCard_, indexStatus_,
          rebuild_,      syncLabel_,       sync_,           syncCaption_};
}

void ChatDataSyncSettings::Layout(float x, float y, float w) {
  // From 700 wide there are two columns: the right one takes 360 and the gap 24, together the 384
  // taken off the left. At w = 700 the left is 316 wide and the right runs from x + 340 to x +
  // 700. Below 700 both blocks use the full width, one under the other.
  const bool twoColumns = w >= 700;
  const float d = twoColumns ? std::max(0.0f, w - 384) : w;
  UiElement::Place(*storageLabel_, Rect::FromXYWH(x, y, d, 16));
  UiElement::Place(*connectionLabel_, Rect::FromXYWH(x, y + 22, d, 14));
  UiElement::Place(*connection_, Rect::FromXYWH(x, y + 40, d, 34));
  // The button gets at most 45% of the column so the status line keeps room. With d = 316 that
  // limit is 142.2; a button measuring 120 leaves 316 - 120 - 12 = 184 for the status.
  const float testWidth = std::min(storageTest_->MeasuredWidth(), std::max(0.0f, 0.45f * d));
  UiElement::Place(*storageTest_, Rect::FromXYWH(x + d - testWidth, y + 82, testWidth, 34));
  UiElement::Place(*storageStatus_, Rect::FromXYWH(x, y + 82, std::max(0.0f, d - testWidth - 12), 34));
  UiElement::Place(*folderLabel_, Rect::FromXYWH(x, y + 126, d, 14));
  UiElement::Place(*folder_, Rect::FromXYWH(x, y + 144, d, 34));
  // The caption reports where it ends, and the rest of this column hangs from that value, so a
  // taller caption pushes the retention controls down instead of overlapping them.
  const float captionBottom = SettingsRows::ArrangeCaption(*folderCaption_, x, y + 186, d);

  UiElement::Place(*retentionLabel_, Rect::FromXYWH(x, captionBottom + 16, d, 16));
  // Two equal fields with a gap of 10, each at most 220 wide. With d = 316 each gets 153; the cap
  // applies from d = 450.
  const float half = std::min(220.0f, std::max(0.0f, (d - 10) / 2));
  UiElement::Place(*keepLabel_, Rect::FromXYWH(x, captionBottom + 38, half, 14));
  UiElement::Place(*cacheLabel_, Rect::FromXYWH(x + half + 10, captionBottom + 38, half, 14));
  UiElement::Place(*keepSessions_, Rect::FromXYWH(x, captionBottom + 56, half, 34));
  UiElement::Place(*cacheLimit_, Rect::FromXYWH(x + half + 10, captionBottom + 56, half, 34));
  const float clearWidth = clearCache_->MeasuredWidth();
  UiElement::Place(*clearCache_, Rect::FromXYWH(x, captionBottom + 100, clearWidth, 34));
  UiElement::Place(*export_,
                   Rect::FromXYWH(x + clearWidth + 10, captionBottom + 100, export_->MeasuredWidth(), 34));

  const float ox = twoColumns ? x + d + 24 : x;
  // Stacked, the second block starts 20 below the buttons, which are 34 high; side by side it
  // starts level with the first.
  const float oy = twoColumns ? y : captionBottom + 100 + 34 + 20;
  const float column = twoColumns ? 360 : w;
  UiElement::Place(*groundingLabel_, Rect::FromXYWH(ox, oy, column, 16));
  const float n = static_cast<float>(rows_.size());
  // The fixed 90 is 40 above the rows for the toggle and 50 below them for the status and rebuild
  // line. Three corpora give 180, none gives 90.
  const Rect card = Rect::FromXYWH(ox, oy + 22, column, n * 30 + 90);
  UiElement::Place(*corporaCard_, card);
  // Leaves 6 free on each side of the card. In a 360 column inner is 348; a row is 340 wide,
  // starts 14 in and so also ends 6 before the right edge.
  const float inner = card.Right - card.Left - 12;
  UiElement::Place(*grounding_, Rect::FromXYWH(card.Left + 6, card.Top + 6, std::max(0.0f, inner), 26));
  for (std::size_t i = 0; i < rows_.size(); ++i)
    UiElement::Place(*rows_[i], Rect::FromXYWH(card.Left + 14, card.Top + 40 + 30 * static_cast<float>(i),
                                               std::max(0.0f, inner - 8), 30));
  // The top of the line under the last row; without rows it directly follows the toggle area.
  const float r0 = card.Top + 40 + 30 * n;
  const float rebuildWidth = std::min(rebuild_->MeasuredWidth(), std::max(0.0f, inner - 12));
  UiElement::Place(*rebuild_, Rect::FromXYWH(card.Right - 6 - rebuildWidth, r0 + 6, rebuildWidth, 34));
  UiElement::Place(*indexStatus_,
                   Rect::FromXYWH(card.Left + 6, r0 + 6, std::max(0.0f, inner - rebuildWidth - 12), 34));
  // The sync block is placed from the card's bottom, so it moves down as corpora are added.
  UiElement::Place(*syncLabel_, Rect::FromXYWH(ox, card.Bottom + 18, column, 16));
  UiElement::Place(*sync_, Rect::FromXYWH(ox, card.Bottom + 40, column, 26));
  // Nothing follows this caption, so its returned bottom edge isn't needed.
  SettingsRows::ArrangeCaption(*syncCaption_, ox, card.Bottom + 72, column);
}

}  // namespace modules::chat
