/*
 * Draws the security settings as a searchable category list and a body rebuilt for the chosen
 * category. Show stores an overview and calls Select, the one place that builds the body from
 * overview_ and category_ and hands it to the frame. The toggle, notice and buttons are made once
 * in the constructor and put into new bodies as needed, so their state is set again where it
 * matters. Turning enforcement on raises EnforcementRequested directly, while turning it off goes
 * through a dialog and Confirm. Neither path changes overview_, so the facts follow only when Show
 * is called again.
 */
#include "modules/administration/screens/SecurityPage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Text.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/SettingsFrame.h"
#include "modules/administration/screens/PageParts.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"

namespace modules::administration {

namespace {

using page_parts::Sized;
using tirsane::GridLength;
using tirsane::GridUnitType;

// Each string is both the text of a row and the key Select compares. The third category has no
// constant because Select reaches it as the remaining case, so a fourth one would be drawn as
// administrators until Select gets a branch for it.
constexpr const char* EnforcementCategory = "Enforcement";
constexpr const char* ConsentCategory = "Graph consent";

// What each Graph permission the platform asks for is used for.
constexpr std::array<std::pair<const char*, const char*>, 2> GraphPermissions{{
    {"GroupMember.Read.All", "groups-claim overage fallback only"},
    {"Organization.Read.All", "the organisation's display name in the title bar"},
}};

std::shared_ptr<tirsane::Label> SecurityLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  return label;
}

// Picks the failed reads that are drawn as a warning. Any other reach, such as Unreachable or
// Failed, is drawn as an error.
bool WarnsOnly(PlatformReach reach) {
  return reach == PlatformReach::Refused || reach == PlatformReach::SignedOut;
}

}  // namespace

// Built on the first call and shared from then on. The order matters: rows follow it, and
// ShowCategories falls back to the first match.
const std::vector<std::string>& SecurityPage::Categories() {
  static const std::vector<std::string> categories{EnforcementCategory, ConsentCategory, "Administrators"};
  return categories;
}

SecurityPage::SecurityPage() {
  list_ = std::make_shared<tirsane::ListView>();
  list_->SetActivateOnClick(true);
  // The marked row and the category shown are one choice: a click, the arrow keys and Enter all reach
  // Select, and Select marks the row, so neither runs ahead of the other.
  const auto choose = [this](std::int32_t index) {
    CheckDrawThread();
    // MarkSelected uses -1 for "no row", so a negative index has to be turned away before the cast
    // to size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    // Marking a row can raise SelectionChanged again. Select stores category_ before it marks the
    // row, so the repeated call finds the category unchanged and does not draw a second time.
    if (category_ != shown_[static_cast<std::size_t>(index)]) Select(shown_[static_cast<std::size_t>(index)]);
  };
  list_->SelectionChanged.Subscribe(choose);
  list_->ItemInvoked.Subscribe(choose);
  search_ = std::make_shared<tirsane::TextBox>();
  search_->SetFontSize(12.5f);
  search_->SetPlaceholder("Search categories");
  // Outer blanks are dropped first, so " con " searches like "con".
  search_->TextChanged.Subscribe([this](const std::string& text) { ShowCategories(base::Trim(text)); });

  auto title = Sized(SecurityLabel("Security", 17), 400, 24);
  status_ = Sized(SecurityLabel("Reading the platform…", 12.5f), 400, 18);
  auto header = std::make_shared<tirsane::StackPanel>();
  header->SetOrientation(tirsane::Orientation::Vertical);
  header->SetSpacing(2);
  header->SetPadding(16);
  header->AddChild(title);
  header->AddChild(status_);

  toggle_ = Sized(std::make_shared<tirsane::ToggleSwitch>(), 240, 28);
  toggle_->SetText("Enforce roles");
  toggle_->Toggled.Subscribe([this](bool on) { OnToggled(on); });
  notice_ = Sized(std::make_shared<tirsane::InfoBar>(), 532, 72);
  notice_->SetWrapMessage(true);
  // The user cannot close the bar, because after an unanswered read it is all the body holds below
  // the heading.
  notice_->SetIsClosable(false);

  copy_ = page_parts::MakeButton("Copy URL", "content_copy", tirsane::ButtonVariant::Secondary, 98);
  copy_->Clicked.Subscribe([this] { CopyConsentUrl(); });
  consentPage_ =
      page_parts::MakeButton("Open consent page", "open_in_full", tirsane::ButtonVariant::Subtle, 162);
  consentPage_->SetIsEnabled(false);
  consentPage_->SetTooltip(
      "This install has no way to open a browser from Administration; copy the URL instead.");
  transfer_ = page_parts::MakeButton("Transfer…", {}, tirsane::ButtonVariant::Secondary, 96);
  transfer_->SetIsEnabled(false);
  transfer_->SetTooltip("The platform has no endpoint for transferring the bootstrap administrator yet.");

  frame_ = markup::SettingsFrame::Build(list_, search_);

  SetColumns({GridLength::Star(1)});
  SetRows({{64, GridUnitType::Pixel}, GridLength::Star(1)});
  SetColumnSpacing(0);
  SetRowSpacing(0);
  Add(header, 0, 0);
  Add(frame_->Frame()->Root(), 1, 0);

  // Has to come last: it can run Select, which uses the list, the notice and the frame made above.
  ShowCategories("");
}

// The overview is kept as a copy, since later category changes redraw from it without a new read.
// The category on show stays; Enforcement is the fallback when none is set.
void SecurityPage::Show(const SecurityOverview& overview) {
  CheckDrawThread();
  overview_ = overview;
  status_->SetText(overview.Summary());
  Select(category_.value_or(EnforcementCategory));
}

// Keeps the categories that contain the filter in any letter case. With "ent" both Enforcement and
// Graph consent stay, so either one remains on show. With "con" only Graph consent is left, and a
// page showing Enforcement moves to it. When nothing matches, the body keeps the old category and
// no row is marked.
void SecurityPage::ShowCategories(const std::string& filter) {
  shown_.clear();
  for (const auto& category : Categories())
    if (base::Contains(category, filter, base::StringComparison::OrdinalIgnoreCase))
      shown_.push_back(category);
  list_->Items().assign(shown_.begin(), shown_.end());
  list_->Refresh();
  // A category that is still listed is not drawn again, so typing does not rebuild the body. Its
  // row is marked anew because its index may have moved.
  if (category_ && std::find(shown_.begin(), shown_.end(), *category_) != shown_.end()) {
    MarkSelected();
    return;
  }
  if (!shown_.empty())
    Select(shown_.front());
  else
    MarkSelected();
}

// The index counts within shown_, not Categories(): under the filter "con", Graph consent is row 0
// instead of row 1. A category that is hidden or not set gives -1.
void SecurityPage::MarkSelected() {
  auto at = category_ ? std::find(shown_.begin(), shown_.end(), *category_) : shown_.end();
  list_->SetSelectedIndex(at == shown_.end() ? -1 : static_cast<std::int32_t>(at - shown_.begin()));
}

// Rebuilds the body even when the category is already the current one. Show and Confirm rely on
// this to bring the controls back to what overview_ says.
void SecurityPage::Select(const std::string& category) {
  category_ = category;
  MarkSelected();
  body_ = std::make_shared<tirsane::StackPanel>();
  body_->SetOrientation(tirsane::Orientation::Vertical);
  body_->SetSpacing(12);
  body_->SetPadding(16);
  auto heading = Sized(SecurityLabel(base::ToUpperInvariant(category), 11), 532, 16);
  heading->SetBold(true);
  body_->AddChild(heading);

  const bool consent = category == ConsentCategory;
  // Consent has an answer of its own, while the other two categories share Config. A failed Config
  // read therefore puts the notice in both of them and leaves consent unaffected.
  std::optional<UnansweredRead> unanswered;
  if (overview_) unanswered = consent ? Unanswered(&overview_->Consent) : Unanswered(&overview_->Config);
  // From here an answered read is taken to hold a Value; the dereferences below do not test for
  // it.
  if (overview_ && !unanswered) {
    if (category == EnforcementCategory)
      DrawEnforcement(*overview_->Config.Value);
    else if (consent)
      DrawConsent(*overview_->Consent.Value);
    else
      DrawAdministrators(*overview_->Config.Value);
  } else {
    // No overview yet reads as an error: nothing was read at all.
    notice_->SetSeverity(unanswered && WarnsOnly(unanswered->Reach) ? tirsane::InfoBarSeverity::Warning
                                                                    : tirsane::InfoBarSeverity::Error);
    // DrawConsent uses the same notice, so title and message are written on each draw and no text
    // is left over from the other use.
    notice_->SetTitle(overview_ ? "The platform did not answer" : "Not read yet");
    notice_->SetMessage(unanswered && unanswered->Detail ? *unanswered->Detail
                                                         : "Security is read when Administration opens.");
    notice_->SetIsOpen(true);
    body_->AddChild(notice_);
    // Otherwise Facts() would still report the category drawn before.
    facts_.clear();
  }
  frame_->ShowCategory(body_);
  Layout();
}

void SecurityPage::DrawEnforcement(const SecurityState& state) {
  // SetIsOn can raise Toggled. Without the flag a redraw would pass for a user's switch: drawing
  // "off" would open the confirmation and drawing "on" would request enforcement.
  settingToggle_ = true;
  toggle_->SetIsOn(state.Enforcement);
  settingToggle_ = false;
  body_->AddChild(toggle_);
  facts_ = {{"Enforce roles", state.Enforcement ? "On" : "Off"},
            {"Configuration version", std::to_string(state.ConfigVersion)}};
  AddFacts();
}

void SecurityPage::DrawConsent(const GraphConsent& consent) {
  // Only a fallback that is switched on but lacks consent needs the warning. When Enabled is false
  // the status reads "Fallback off", whatever Granted says.
  if (consent.Enabled && !consent.Granted) {
    notice_->SetSeverity(tirsane::InfoBarSeverity::Warning);
    notice_->SetTitle("Consent required");
    notice_->SetMessage(
        "People in more than 200 groups carry no groups claim; without Graph consent they resolve to NO "
        "teams "
        "and lose access rather than gain it.");
    notice_->SetIsOpen(true);
    body_->AddChild(notice_);
  }
  facts_ = {{"Status", !consent.Enabled ? "Fallback off" : consent.Granted ? "Granted" : "Not granted"}};
  for (const auto& [permission, use] : GraphPermissions) {
    facts_.emplace_back("Permission", permission);
    facts_.emplace_back("Used for", use);
  }
  // A missing URL is shown as blank. CopyConsentUrl reads the optional in overview_ instead of
  // this fact, so the blank is not copied in its place.
  facts_.emplace_back("Consent URL", consent.ConsentUrl.value_or(""));
  AddFacts();
  auto buttons = Sized(std::make_shared<tirsane::StackPanel>(), 532, 28);
  buttons->SetOrientation(tirsane::Orientation::Horizontal);
  buttons->SetSpacing(8);
  buttons->AddChild(copy_);
  buttons->AddChild(consentPage_);
  body_->AddChild(buttons);
}

void SecurityPage::DrawAdministrators(const SecurityState& state) {
  // The role is fixed text; only the administrator's id comes from the state.
  facts_ = {{"Bootstrap administrator", state.BootstrapAdminOid.value_or("")}, {"Role", "Tenant Admin"}};
  AddFacts();
  body_->AddChild(transfer_);
}

// Draws facts_ as it stands, so the caller fills it first. Each fact takes one 30-pixel row and
// the grid's height is set from the count: the six consent facts give 180, the two enforcement
// facts 60.
void SecurityPage::AddFacts() {
  auto grid = Sized(std::make_shared<tirsane::Grid>(), 532, 30.0f * static_cast<float>(facts_.size()));
  grid->SetColumns({{160, GridUnitType::Pixel}, GridLength::Star(1)});
  grid->SetColumnSpacing(0);
  grid->SetRowSpacing(0);
  std::vector<GridLength> rows;
  for (std::size_t i = 0; i < facts_.size(); ++i) {
    rows.push_back({30, GridUnitType::Pixel});
    const int row = static_cast<int>(i);
    grid->Add(SecurityLabel(facts_[i].first, 12.5f), row, 0);
    grid->Add(SecurityLabel(facts_[i].second, 12.5f), row, 1);
  }
  grid->SetRows(std::move(rows));
  body_->AddChild(grid);
}

void SecurityPage::OnToggled(bool on) {
  if (settingToggle_) return;
  if (on) {
    EnforcementRequested.Invoke(true);
    return;
  }
  // Holding the dialog in confirm_ marks the question as open until Confirm takes it out.
  confirm_ = ConfirmDialog();
  auto* scene = Scene();
  if (!scene) return;
  // The scene may close the dialog after the page is gone (Escape during teardown).
  scene->ShowDialog(confirm_, [weak = weak_from_this(), dialog = confirm_.get()] {
    auto self = std::static_pointer_cast<SecurityPage>(weak.lock());
    // The raw pointer is only compared, not dereferenced. A match means the dialog closed without
    // a button having answered it, which counts as a cancel.
    if (self && self->confirm_.get() == dialog) self->Confirm(false);
  });
}

// Only builds the dialog; OnToggled shows it. The callbacks depend on weak_from_this, so the page
// must be owned by a shared_ptr or the buttons would do nothing.
std::shared_ptr<tirsane::Dialog> SecurityPage::ConfirmDialog() {
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Turn enforcement off?");
  dialog->SetTitleGlyph(page_parts::Glyph("lock"));
  dialog->SetWidth(440);
  auto warning = Sized(std::make_shared<tirsane::InfoBar>(), 408, 96);
  warning->SetSeverity(tirsane::InfoBarSeverity::Warning);
  warning->SetTitle("Every member can do everything");
  warning->SetMessage(
      "With enforcement off, every authenticated member of your organisation passes every permission check.");
  warning->SetWrapMessage(true);
  warning->SetIsClosable(false);
  dialog->SetContent(warning);
  auto cancel = page_parts::MakeButton("Cancel", "close", tirsane::ButtonVariant::Secondary, 0);
  cancel->SetAutoSize(true);
  // The dialog's buttons may outlive the page in the scene's hands: they reach it only while it lives.
  cancel->Clicked.Subscribe([weak = weak_from_this()] {
    if (auto self = std::static_pointer_cast<SecurityPage>(weak.lock())) self->Confirm(false);
  });
  auto turnOff = page_parts::MakeButton("Turn off", "lock", tirsane::ButtonVariant::Primary, 0);
  turnOff->SetAutoSize(true);
  turnOff->Clicked.Subscribe([weak = weak_from_this()] {
    if (auto self = std::static_pointer_cast<SecurityPage>(weak.lock())) self->Confirm(true);
  });
  dialog->Buttons().push_back(cancel);
  dialog->Buttons().push_back(turnOff);
  dialog->SyncChildren();
  return dialog;
}

// Cancelling redraws Enforcement, which sets the switch back to the stored state. Turning off
// leaves the switch where the user put it and raises the request.
void SecurityPage::Confirm(bool turnOff) {
  // confirm_ is emptied before CloseDialog, which can run the close callback. That callback then
  // finds no match and does not call Confirm a second time.
  auto dialog = std::exchange(confirm_, nullptr);
  if (dialog && Scene()) Scene()->CloseDialog(dialog.get());
  if (!turnOff)
    Select(EnforcementCategory);
  else
    EnforcementRequested.Invoke(false);
}

// Leaves the clipboard alone when the overview, the consent answer, its URL, the scene or the
// clipboard is absent.
void SecurityPage::CopyConsentUrl() {
  if (!overview_ || !overview_->Consent.Value || !overview_->Consent.Value->ConsentUrl) return;
  auto* scene = Scene();
  if (!scene || !scene->Clipboard()) return;
  scene->Clipboard()->SetText(*overview_->Consent.Value->ConsentUrl);
}

// A positive collapse width wins over the page's own width. The breakpoint is applied before
// Grid::Layout so that this same pass places the frame in its new form.
void SecurityPage::Layout() {
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::administration
