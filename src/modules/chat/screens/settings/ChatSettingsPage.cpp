/*
 * Holds the category list and the scrolled content of the chat settings page, and shows one
 * category at a time. Each category is an object created here with the page as its host; most
 * getters and setters at the end simply forward to one of them. A switch stores the new state,
 * then MountCategory exchanges the elements in the content panel, and Layout places them. Changes
 * made by the user leave through the ChatSettingsHost events, which the page inherits.
 */
#include "modules/chat/screens/settings/ChatSettingsPage.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatAdvancedSettings.h"
#include "modules/chat/screens/settings/ChatAgentsToolsSettings.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatComposerSettings.h"
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"
#include "modules/chat/screens/settings/ChatJsonSettings.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "modules/chat/screens/skills/ChatSkillsSection.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;
using Element = std::shared_ptr<UiElement>;

// Leaves the colour to Layout, which applies the current theme.
std::shared_ptr<tirsane::Label> CrumbLabel(std::string text, bool bold) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(14);
  label->SetBold(bold);
  return label;
}

}  // namespace

// The one table behind the list, the labels and the unmounting. A category without a row here
// would have no node to click, and CategoryBound would miss its elements. It is built on the first
// call and lives until the program ends, so references into it stay valid.
const std::vector<ChatSettingsPage::CategoryRow>& ChatSettingsPage::Categories() {
  using G = tirsane::IconGlyph;
  static const std::vector<CategoryRow> Rows = {
      {"Accounts", ChatSettingsCategory::Accounts, G::Key},
      {"Appearance", ChatSettingsCategory::Appearance, G::Palette},
      {"Composer", ChatSettingsCategory::Composer, G::Edit},
      {"Agents & tools", ChatSettingsCategory::AgentsTools, G::Agent},
      {"Skills", ChatSettingsCategory::Skills, G::Toolbox},
      {"Data & sync", ChatSettingsCategory::DataSync, G::Database},
      {"Advanced", ChatSettingsCategory::Advanced, G::Sliders},
  };
  return Rows;
}

const std::string& ChatSettingsPage::LabelOf(ChatSettingsCategory category) {
  for (const CategoryRow& row : Categories())
    if (row.Category == category) return row.Label;
  // A value without a row falls back to the first label, "Accounts", so the returned reference is
  // always valid.
  return Categories().front().Label;
}

// The frame comes first, then the categories, then the list and its handlers, and last the
// mounting, which needs all the categories to exist.
ChatSettingsPage::ChatSettingsPage()
    : categoryColumn_(std::make_shared<tirsane::Panel>()),
      contentPanel_(std::make_shared<tirsane::Panel>()),
      contentScroll_(std::make_shared<tirsane::ScrollView>()),
      search_(std::make_shared<tirsane::SearchBox>()),
      categoryList_(std::make_shared<tirsane::TreeView>()),
      settingsCrumb_(CrumbLabel("Settings ›", false)),
      categoryCrumb_(CrumbLabel("Accounts", true)),
      newAccountCrumb_(CrumbLabel("› New account", false)) {
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength{216, tirsane::GridUnitType::Pixel}, tirsane::GridLength::Star(1)});
  SetColumnSpacing(0);
  SetRowSpacing(0);
  Add(categoryColumn_, 0, 0);
  contentScroll_->SetContent(contentPanel_);
  Add(contentScroll_, 0, 1);

  search_->SetPlaceholder("Search settings");
  categoryList_->SetRowHeight(32);
  categoryList_->SetFontSize(13);
  categoryList_->SetIndent(0);
  categoryList_->SetChromeless(true);
  categoryColumn_->AddChild(search_);
  categoryColumn_->AddChild(categoryList_);
  // These two crumbs belong to no category, so MountCategory leaves them in the panel through each
  // switch.
  contentPanel_->AddChild(settingsCrumb_);
  contentPanel_->AddChild(categoryCrumb_);

  // The categories receive the page while it is still being built and may call back for toggles.
  // That works because the panels and crumbs already exist from the initializer list.
  accounts_ = std::make_unique<ChatAccountsSettings>(*this);
  appearance_ = std::make_unique<ChatAppearanceSettings>(*this);
  composer_ = std::make_unique<ChatComposerSettings>(*this);
  agentsTools_ = std::make_unique<ChatAgentsToolsSettings>(*this);
  dataSync_ = std::make_unique<ChatDataSyncSettings>(*this);
  // Has to come before advanced_, whose constructor takes the "Edit as JSON" button made by json_.
  json_ = std::make_unique<ChatJsonSettings>(*this);
  advanced_ = std::make_unique<ChatAdvancedSettings>(*this, json_->EditAsJsonButton());
  skills_ = std::make_shared<ChatSkillsSection>();

  for (const CategoryRow& row : Categories()) {
    auto node = std::make_shared<tirsane::TreeNode>(row.Label);
    node->SetIconGlyph(row.Glyph);
    // The tag ties a node to its category. A position wouldn't do, since filtering removes nodes
    // from the list.
    node->SetTag(row.Category);
    categoryList_->Nodes().push_back(std::move(node));
  }
  // Selected before the handler is attached, so this first choice doesn't run SetSelectedCategory
  // on a half-built page.
  categoryList_->SetSelectedNode(categoryList_->Nodes().front());
  categoryList_->SelectedNodeChanged.Subscribe([this](const std::shared_ptr<tirsane::TreeNode>& node) {
    // A cleared selection, or a node without a category tag, leaves the shown category as it is.
    if (!node) return;
    if (const auto* category = node->Tag().As<ChatSettingsCategory>()) SetSelectedCategory(*category);
  });
  search_->TextChanged.Subscribe([this](const std::string& text) { FilterCategories(text); });

  appearance_->BuildRows();
  // Called directly because SetMode returns early when the mode is unchanged, which would skip the
  // initial setup.
  ApplyMode();
  MountCategory();
}

ChatSettingsPage::~ChatSettingsPage() = default;

// The initial state is set before subscribing, so only later changes raise AgentDefaultsChanged.
// The handler captures the page, so the toggle must not fire after the page is gone.
std::shared_ptr<tirsane::ToggleSwitch> ChatSettingsPage::Toggle(std::string text, bool on) {
  CheckDrawThread();
  std::shared_ptr<tirsane::ToggleSwitch> toggle = SettingsRows::Switch(std::move(text), on);
  toggle->Toggled.Subscribe([this](bool) { AgentDefaultsChanged.Invoke(); });
  return toggle;
}

// Differs from Toggle only in the event it raises.
std::shared_ptr<tirsane::ToggleSwitch> ChatSettingsPage::ComposerToggle(std::string text, bool on) {
  CheckDrawThread();
  std::shared_ptr<tirsane::ToggleSwitch> toggle = SettingsRows::Switch(std::move(text), on);
  toggle->Toggled.Subscribe([this](bool) { ComposerChanged.Invoke(); });
  return toggle;
}

std::shared_ptr<tirsane::CheckBox> ChatSettingsPage::ComposerCheck(std::string text, bool checked) {
  CheckDrawThread();
  auto check = std::make_shared<tirsane::CheckBox>();
  check->SetText(std::move(text));
  check->SetFontSize(13);
  // Set before the subscription below, so the starting tick raises no ComposerChanged.
  check->SetIsChecked(checked);
  check->SetBounds(Rect::FromXYWH(0, 0, 0, 26));
  check->CheckedChanged.Subscribe([this](bool) { ComposerChanged.Invoke(); });
  return check;
}

void ChatSettingsPage::SetSelectedCategory(ChatSettingsCategory category) {
  CheckDrawThread();
  // Also ends the round trip through the list: SelectNodeOf may raise the list's change event,
  // whose handler calls back here with the category already stored.
  if (category == selected_) return;
  selected_ = category;
  // Leaving a category drops the JSON view, so coming back to Advanced shows the form.
  showingJson_ = false;
  SelectNodeOf(category);
  categoryCrumb_->SetText(LabelOf(category));
  MountCategory();
  Layout();
}

// Matches by tag. When no node carries the category, the selection is left alone.
void ChatSettingsPage::SelectNodeOf(ChatSettingsCategory category) {
  for (const auto& node : categoryList_->Nodes()) {
    const auto* tag = node->Tag().As<ChatSettingsCategory>();
    if (!tag || *tag != category) continue;
    if (categoryList_->SelectedNode() != node) categoryList_->SetSelectedNode(node);
    return;
  }
}

// Rebuilds the list with the categories whose label contains the query, ignoring case and outer
// blanks, in table order. The selected category stays even when it doesn't match, so the shown
// content keeps its node. With Accounts selected, " SY " leaves Accounts and Data & sync.
void ChatSettingsPage::FilterCategories(const std::string& query) {
  CheckDrawThread();
  const std::string trimmed = base::Trim(query);
  const std::string needle = base::ToLowerInvariant(trimmed);
  categoryList_->Nodes().clear();
  for (const CategoryRow& row : Categories()) {
    const bool passes = trimmed.empty() || row.Category == selected_ ||
                        base::ToLowerInvariant(row.Label).find(needle) != std::string::npos;
    if (!passes) continue;
    auto node = std::make_shared<tirsane::TreeNode>(row.Label);
    node->SetIconGlyph(row.Glyph);
    node->SetTag(row.Category);
    categoryList_->Nodes().push_back(std::move(node));
  }
  // The old nodes were replaced by new objects, so the selected category has to be picked again
  // among them.
  SelectNodeOf(selected_);
  Layout();
}

// The flag matters only while Advanced is selected, the one category with two sets of elements. An
// unchanged value returns before anything is mounted again.
void ChatSettingsPage::SetShowingJson(bool value) {
  CheckDrawThread();
  if (value == showingJson_) return;
  showingJson_ = value;
  MountCategory();
  Layout();
}

void ChatSettingsPage::SetMode(ChatSettingsMode mode) {
  CheckDrawThread();
  if (mode == mode_) return;
  mode_ = mode;
  // No MountCategory is needed: ApplyMode mounts or removes the crumb and lets the Accounts
  // category adjust itself.
  ApplyMode();
  Layout();
}

void ChatSettingsPage::ApplyMode() {
  CheckDrawThread();
  Mount(*contentPanel_, newAccountCrumb_, mode_ == ChatSettingsMode::Create);
  accounts_->ApplyMode(mode_ == ChatSettingsMode::Create);
}

// Compares the parent first, so adding or removing twice does nothing the second time, and an
// element that sits in another parent is not removed from it. A removed element stays alive
// because its category still holds it.
void ChatSettingsPage::Mount(UiElement& panel, const Element& element, bool show) {
  const bool present = element->Parent() == &panel;
  if (show && !present) panel.AddChild(element);
  if (!show && present) panel.RemoveChild(element.get());
}

// Lists what the category shows right now, so the answer for Advanced changes with showingJson_. A
// value outside the enum gives an empty list.
std::vector<Element> ChatSettingsPage::ElementsOf(ChatSettingsCategory category) const {
  switch (category) {
    case ChatSettingsCategory::Accounts:
      return accounts_->Elements();
    case ChatSettingsCategory::Composer:
      return composer_->Elements();
    case ChatSettingsCategory::AgentsTools:
      return agentsTools_->Elements();
    case ChatSettingsCategory::Skills:
      return {skills_};
    case ChatSettingsCategory::Appearance: {
      std::vector<Element> elements = {appearance_->Scroll(), appearance_->PreviewLabel(),
                                       appearance_->PreviewCard()};
      for (const Element& element : appearance_->BehaviourChildren()) elements.push_back(element);
      return elements;
    }
    case ChatSettingsCategory::DataSync:
      return dataSync_->DataSyncElements();
    case ChatSettingsCategory::Advanced:
      return showingJson_ ? json_->JsonElements() : advanced_->AdvancedElements();
  }
  return {};
}

// Collects all elements a category can have put in the panel, whatever is selected. One of the two
// Advanced sets appears twice, which is harmless because Mount skips an element that has already
// left.
std::vector<Element> ChatSettingsPage::CategoryBound() const {
  std::vector<Element> all;
  for (const CategoryRow& row : Categories())
    for (const Element& element : ElementsOf(row.Category)) all.push_back(element);
  // The Advanced category holds one of two sets; both leave on a switch.
  for (const Element& element : json_->JsonElements()) all.push_back(element);
  for (const Element& element : advanced_->AdvancedElements()) all.push_back(element);
  return all;
}

// Everything leaves before the selected set enters, so its elements are added after the crumbs in
// the order the category lists them. The flag for the JSON view has to be set before this call, as
// it decides the set. Positions come from a Layout afterwards.
void ChatSettingsPage::MountCategory() {
  CheckDrawThread();
  for (const Element& element : CategoryBound()) Mount(*contentPanel_, element, false);
  for (const Element& element : ElementsOf(selected_)) Mount(*contentPanel_, element, true);
}

Rect ChatSettingsPage::PaddedBounds() const {
  // The grid keeps no padding of its own: the page insets its columns itself.
  const Rect& b = Bounds();
  // Keeps right and bottom from falling before left and top, so the widths and heights worked out
  // from them are not negative.
  return Rect::FromLTRB(b.Left, b.Top, std::max(b.Left, b.Right), std::max(b.Top, b.Bottom));
}

// Sets colours and columns, places the list, then the selected category with scrolling taken off,
// and finally sizes the panel around what was placed.
void ChatSettingsPage::Layout() {
  const Rect padded = PaddedBounds();
  const float left = padded.Left, right = padded.Right, bottom = padded.Bottom;
  float top = padded.Top;
  const float width = right - left;
  const auto& colors = tirsane::Theme::Current()->Colors;
  settingsCrumb_->SetColor(colors.TextMuted);
  categoryCrumb_->SetColor(colors.Text);
  newAccountCrumb_->SetColor(colors.AccentText);
  categoryList_->SetSelectionBackground(colors.SurfaceHover);
  categoryList_->SetSelectionTextColor(colors.Text);

  float column = width;
  bool content = true;
  // The content needs at least 320 plus 28 on each side. From 592 wide the list keeps 216, from
  // 536 it shrinks to 160, and below that it takes the full width alone. A width of 600 leaves 328
  // for the content, and 550 leaves 334.
  if (width - 216 - 56 >= 320) {
    column = 216;
  } else if (width - 160 - 56 >= 320) {
    column = 160;
  } else {
    content = false;
  }
  if (content) {
    SetColumns({tirsane::GridLength{column, tirsane::GridUnitType::Pixel}, tirsane::GridLength::Star(1)});
    // Layout runs often, so the scroll view is added only when it was taken out by a narrower
    // pass.
    if (contentScroll_->Parent() != this) Add(contentScroll_, 0, 1);
  } else {
    SetColumns({tirsane::GridLength::Star(1), tirsane::GridLength{0, tirsane::GridUnitType::Pixel}});
    if (contentScroll_->Parent() == this) RemoveChild(contentScroll_.get());
  }
  const float contentColumn = content ? std::max(0.0f, width - column) : 0;

  // The search box is 36 high with 12 above it and 10 below, so the list starts 58 from the top.
  Place(*search_, Rect::FromXYWH(left + 12, top + 12, std::max(0.0f, column - 24), 36));
  Place(*categoryList_, Rect::FromLTRB(left + 8, top + 12 + 36 + 10, left + 8 + std::max(0.0f, column - 16),
                                       std::max(top + 58, bottom - 8)));

  if (content) {
    // The categories are placed where the scrolled column shows them; the column learns their extent
    // below, once they are.
    const float scrolled = static_cast<float>(contentScroll_->ScrollOffset());
    // Remembers the unscrolled top, because the visible height is needed again for the extent.
    const float pageTop = top;
    top -= scrolled;
    const float x = left + column + 28;
    const float contentWidth = std::max(0.0f, contentColumn - 56);
    Place(*settingsCrumb_, Rect::FromXYWH(x, top + 20, 70, 20));
    // A longer label than the crumb's 92 keeps its whole text ("Agents & tools" is wider at 14 bold).
    const float crumbWidth = std::max(92.0f, ChatTextWidth(categoryCrumb_->Text(), 14) * 1.08f + 4);
    Place(*categoryCrumb_, Rect::FromXYWH(x + 76, top + 20, crumbWidth, 20));
    // The offset 172 is the 76 before the category crumb, its minimum width of 92 and a gap of 4.
    // In other categories the crumb can still be mounted, so it gets an empty rectangle.
    if (mode_ == ChatSettingsMode::Create && selected_ == ChatSettingsCategory::Accounts)
      Place(*newAccountCrumb_, Rect::FromXYWH(x + 172, top + 20, std::max(0.0f, contentWidth - 172), 20));
    else
      Place(*newAccountCrumb_, Rect());
    const float y = top + 60;
    // Accounts, Appearance and the JSON view also receive the bottom edge and Skills is sized to
    // it; the rest get only a width and may run on below the window.
    switch (selected_) {
      case ChatSettingsCategory::Accounts:
        accounts_->Layout(x, y, contentWidth, bottom);
        break;
      case ChatSettingsCategory::Appearance:
        appearance_->Layout(x, y, contentWidth, bottom);
        break;
      case ChatSettingsCategory::Composer:
        composer_->Layout(x, y, contentWidth);
        break;
      case ChatSettingsCategory::AgentsTools:
        agentsTools_->Layout(x, y, contentWidth);
        break;
      case ChatSettingsCategory::Skills:
        Place(*skills_, Rect::FromXYWH(x, y, contentWidth, std::max(0.0f, bottom - y - 28)));
        break;
      case ChatSettingsCategory::DataSync:
        dataSync_->Layout(x, y, contentWidth);
        break;
      case ChatSettingsCategory::Advanced:
        if (showingJson_)
          json_->Layout(x, y, contentWidth, bottom);
        else
          advanced_->LayoutAdvanced(x, y, contentWidth);
        break;
    }
    // The panel is at least as high as the visible area and otherwise ends 16 below its lowest
    // visible child. Subtracting the shifted top cancels the scrolling: a bottom of 1300 with top
    // 0 gives 1316, and scrolled by 100 it is 1200 with top -100, again 1316. Empty rectangles
    // don't count.
    float extent = bottom - pageTop;
    for (const auto& child : contentPanel_->Children())
      if (child->IsVisible() && !child->Bounds().IsEmpty())
        extent = std::max(extent, child->Bounds().Bottom + 16 - top);
    Place(*contentPanel_, Rect::FromXYWH(left + column, top, contentColumn, extent));
  }
  // Runs last, so the grid works with the columns and the panel extent of this pass.
  tirsane::Grid::Layout();
}

// Detaches the listeners from all events of ChatSettingsHost. The handlers on the controls stay,
// so the controls still raise these events but reach nobody until the host subscribes again. An
// event added to ChatSettingsHost needs its line here too.
void ChatSettingsPage::ClearHostHandlers() {
  CheckDrawThread();
  AppearanceChanged.Clear();
  ComposerChanged.Clear();
  AgentDefaultsChanged.Clear();
  JsonRequested.Clear();
  JsonAccepted.Clear();
  AddAccountRequested.Clear();
  RemoveAccountRequested.Clear();
  AccountSelected.Clear();
  ActivateAccountRequested.Clear();
  SaveRequested.Clear();
  CancelRequested.Clear();
  TestConnectionRequested.Clear();
  ProviderPicked.Clear();
  DataSyncChanged.Clear();
  TestStorageConnectionRequested.Clear();
  ClearCacheRequested.Clear();
  ExportSessionsRequested.Clear();
  AdvancedChanged.Clear();
  OpenLogFolderRequested.Clear();
  CopyDiagnosticsRequested.Clear();
  ResetRequested.Clear();
}

// The page keeps no copy of the values below: each call goes to the category that owns them. The
// setters check the draw thread first, while the getters don't.
ChatDensity ChatSettingsPage::CurrentDensity() const {
  return appearance_->CurrentDensity();
}
void ChatSettingsPage::RefreshAppearance(bool keepPreset) {
  CheckDrawThread();
  appearance_->Refresh(keepPreset);
}
std::optional<float> ChatSettingsPage::ReadingWidth() const {
  return appearance_->ReadingWidth();
}
void ChatSettingsPage::SetReadingWidth(std::optional<float> width) {
  CheckDrawThread();
  appearance_->SetReadingWidth(width);
}
// Refers to the string inside the composer category, so copy it if the old key is still needed
// after SetSendKey.
const std::string& ChatSettingsPage::SendKey() const {
  return composer_->SendKey();
}
void ChatSettingsPage::SetSendKey(const std::optional<std::string>& key) {
  CheckDrawThread();
  composer_->SetSendKey(key);
}
void ChatSettingsPage::SetVisibleSlashCommands(const std::optional<std::vector<std::string>>& names) {
  CheckDrawThread();
  composer_->SetVisibleSlashCommands(names);
}
ChatInteractionMode ChatSettingsPage::DefaultMode() const {
  return agentsTools_->DefaultMode();
}
void ChatSettingsPage::SetDefaultMode(ChatInteractionMode mode) {
  CheckDrawThread();
  agentsTools_->SetDefaultMode(mode);
}
void ChatSettingsPage::SetContributedGrants(const std::vector<ChatToolGrant>& grants) {
  CheckDrawThread();
  agentsTools_->SetContributedGrants(grants);
}
std::vector<std::string> ChatSettingsPage::OfferedGrants() const {
  return agentsTools_->OfferedGrants();
}
std::vector<std::string> ChatSettingsPage::EnabledGrants() const {
  return agentsTools_->EnabledGrants();
}
void ChatSettingsPage::SetEnabledGrants(const std::vector<std::string>& names) {
  CheckDrawThread();
  agentsTools_->SetEnabledGrants(names);
}

}  // namespace modules::chat
