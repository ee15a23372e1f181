/*
 * Edits one organization on a single page and hands the result to the store. Edit loads a record
 * into organization_ and the controls; from then on typed texts live only in the boxes, while
 * status and role changes go straight into organization_ through OrganizationRules. SaveAsync
 * joins the two into a copy, sends it, and raises Saved once back on the frame thread. CancelAsync
 * raises Cancelled, asking first when dirty_ is set. Button presses start both tasks through the
 * Working event, so its subscriber owns the running task and sees its faults.
 */
#include "modules/accounting/screens/parties/OrganizationEditor.h"

#include <algorithm>
#include <exception>

#include "markup/contracts/RecordFormGrid.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/parties/OrganizationRules.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/screens/shared/FormSectionGrid.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using tirsane::gfx::Rect;

// A null placeholder leaves the box without one, as the name box uses it.
std::shared_ptr<tirsane::TextBox> Box(const char* placeholder) {
  auto box = std::make_shared<tirsane::TextBox>();
  if (placeholder) box->SetPlaceholder(placeholder);
  return box;
}

std::shared_ptr<tirsane::Button> EditorButton(const char* text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  button->SetVariant(variant);
  return button;
}

// Skips null entries and returns a pointer into the organization's own role list, or null when the
// list is absent or holds no such kind. Treat the pointer as good only until organization_ is
// replaced; BindRoleControls therefore looks it up afresh on each call.
const PartyRole* FirstRole(const Organization& organization, PartyRoleKind kind) {
  if (organization.Roles)
    for (const auto& role : *organization.Roles)
      if (role && role->Kind == kind) return &*role;
  return nullptr;
}

}  // namespace

OrganizationEditor::OrganizationEditor(std::shared_ptr<IOrganizationCommands> commands,
                                       std::shared_ptr<IAccountingHostServices> host)
    : commands_(std::move(commands)),
      host_(std::move(host)),
      organization_(Blank()),
      title_(std::make_shared<tirsane::TextBlock>()),
      tabs_(std::make_shared<tirsane::TabControl>()),
      name_(Box(nullptr)),
      status_(std::make_shared<tirsane::ComboBox>()),
      tradingName_(Box("Trading name")),
      taxId_(Box("Tax ID")),
      phone_(Box("Phone")),
      email_(Box("Email")),
      enableCustomer_(EditorButton("Enable Customer", tirsane::ButtonVariant::Secondary)),
      enableVendor_(EditorButton("Enable Vendor", tirsane::ButtonVariant::Secondary)),
      copyAddress_(EditorButton("Copy address from organization", tirsane::ButtonVariant::Subtle)),
      roleStatus_(std::make_shared<tirsane::SegmentedControl>()),
      hint_(std::make_shared<tirsane::TextBlock>()),
      save_(EditorButton("Save", tirsane::ButtonVariant::Primary)),
      cancel_(EditorButton("Cancel", tirsane::ButtonVariant::Subtle)) {
  title_->SetFontSize(12);
  // The tabs name the areas to come; every control stays on this one page whichever is chosen.
  for (const char* tab : {"Organization", "Customer", "Vendor", "Contacts"})
    tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>(tab, nullptr));
  // The order matters: index 1 is read as Inactive by the handler below and written as Inactive by
  // Edit.
  status_->Items() = {"Active", "Inactive"};
  status_->SetSelectedIndex(0);
  roleStatus_->Items() = {"Active", "Inactive"};
  roleStatus_->SetSelectedIndex(0);
  hint_->SetFontSize(11.5f);
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           title_, tabs_, name_, status_, tradingName_, taxId_, phone_, email_, enableCustomer_,
           enableVendor_, copyAddress_, roleStatus_, hint_, save_, cancel_})
    AddChild(child);

  // Subscribing comes after the starting values are set, so building the editor does not mark it
  // changed. The handlers capture this; subscriptions_ is the last member declared and so is
  // destroyed before the controls and fields the handlers use.
  for (const auto& box : {name_, tradingName_, taxId_, phone_, email_})
    subscriptions_.push_back(box->TextChanged.SubscribeScoped([this](const std::string&) { Changed(); }));
  subscriptions_.push_back(status_->SelectionChanged.SubscribeScoped([this](int index) {
    // Edit moves this control while loading; without the guard the rules would be applied to a
    // record that was just read.
    if (filling_) return;
    Changed();
    // Index 1 gives Inactive, and whatever else is reported, no selection included, gives Active.
    // The rules return a whole new organization, so the role controls are bound again from it.
    organization_ = OrganizationRules::ApplyStatus(organization_,
                                                   index == 1 ? PartyStatus::Inactive : PartyStatus::Active);
    BindRoleControls();
  }));
  subscriptions_.push_back(
      enableCustomer_->Clicked.SubscribeScoped([this] { EnableRole(PartyRoleKind::Customer); }));
  subscriptions_.push_back(
      enableVendor_->Clicked.SubscribeScoped([this] { EnableRole(PartyRoleKind::Vendor); }));
  subscriptions_.push_back(copyAddress_->Clicked.SubscribeScoped([this] {
    organization_ = OrganizationRules::CopyAddressToRole(organization_, PartyRoleKind::Customer);
    Changed();
  }));
  subscriptions_.push_back(save_->Clicked.SubscribeScoped([this] {
    // A second press while the store answers would store the organization twice.
    if (saving_) return;
    Working.Invoke(SaveAsync());
  }));
  subscriptions_.push_back(cancel_->Clicked.SubscribeScoped([this] { RequestBack(); }));
}

OrganizationEditor::~OrganizationEditor() = default;

// Also the record OrganizationsPage sends when a new organization is asked for.
Organization OrganizationEditor::Blank() {
  Organization organization;
  organization.Id = "";
  organization.Name = "";
  organization.Status = PartyStatus::Active;
  return organization;
}

// Setting a text from Edit raises the same event as typing does; filling_ tells the two apart.
void OrganizationEditor::Changed() {
  if (!filling_) dirty_ = true;
}

// Every field of the previous organization must be overwritten here, since the editor is reused.
// filling_ is up only while the controls are written, and dirty_ is cleared last so that nothing
// done during loading counts as a change.
void OrganizationEditor::Edit(const Organization& organization, bool isNew) {
  CheckDrawThread();
  organization_ = organization;
  isNew_ = isNew;
  filling_ = true;
  name_->SetText(organization.Name.value_or(std::string()));
  tradingName_->SetText(organization.TradingName);
  taxId_->SetText(organization.TaxId);
  phone_->SetText(organization.Phone);
  email_->SetText(organization.Email);
  status_->SetSelectedIndex(organization.Status == PartyStatus::Inactive ? 1 : 0);
  filling_ = false;
  title_->SetText(isNew ? std::string("Organizations \u00B7 New")
                        : "Organizations \u00B7 " + organization.Name.value_or(std::string()));
  // Binding goes before Layout because the hint text it sets decides where the buttons below the
  // hint are placed.
  BindRoleControls();
  Layout();
  dirty_ = false;
}

void OrganizationEditor::EnableRole(PartyRoleKind kind) {
  CheckDrawThread();
  organization_ = OrganizationRules::EnableRole(organization_, kind);
  Changed();
  BindRoleControls();
  Layout();
}

// Derives the role controls from organization_ alone, so it has to run after each change to roles
// or status. An enable button is available only while no role of its kind exists; a role that
// exists but is inactive still keeps it disabled. The role status needs a customer role and an
// organization that is not inactive.
void OrganizationEditor::BindRoleControls() {
  CheckDrawThread();
  const PartyRole* customer = FirstRole(organization_, PartyRoleKind::Customer);
  const PartyRole* vendor = FirstRole(organization_, PartyRoleKind::Vendor);
  const bool inactive = organization_.Status == PartyStatus::Inactive;
  enableCustomer_->SetIsEnabled(customer == nullptr);
  enableVendor_->SetIsEnabled(vendor == nullptr);
  roleStatus_->SetIsEnabled(customer != nullptr && !inactive);
  if (customer) roleStatus_->SetSelectedIndex(customer->Status == PartyStatus::Inactive ? 1 : 0);
  if (inactive)
    hint_->SetText("An inactive organization holds no active roles.");
  else if (customer || vendor)
    hint_->SetText("");
  else
    hint_->SetText("Enabling a role is permanent. Inactive is the way back, and it keeps the history.");
}

// Sends a copy made of organization_ plus the current box texts. saving_ is tested here too
// because the method is public and can be called without the button.
base::Task<> OrganizationEditor::SaveAsync() {
  CheckDrawThread();
  if (saving_) co_return;
  saving_ = true;
  save_->SetIsEnabled(false);
  Organization copy = organization_;
  copy.Name = name_->Text();
  copy.TradingName = tradingName_->Text();
  copy.TaxId = taxId_->Text();
  copy.Phone = phone_->Text();
  copy.Email = email_->Text();
  std::optional<Organization> stored;
  // C++ allows no co_await inside a catch handler, so the fault is kept here and rethrown after
  // the return to the frame thread.
  std::exception_ptr failure;
  try {
    auto saving = commands_->SaveAsync(copy);
    stored = co_await std::move(saving);
  } catch (...) {
    failure = std::current_exception();
  }
  // Must come before the flag and the button are touched: the store may answer on another thread.
  // Both are restored before the rethrow, so a failed save can be tried again.
  co_await OnFrame(dispatcher_);
  saving_ = false;
  save_->SetIsEnabled(true);
  // A failed save keeps the editor open and changed; the fault reaches the tracker.
  if (failure) std::rethrow_exception(failure);
  dirty_ = false;
  // Listeners get the record as the store returned it, or the copy that was sent when no record
  // came back.
  Saved.Invoke(stored.value_or(copy));
}

// A clean editor leaves without a question. A changed one leaves only after the host confirms;
// with no host nobody can be asked, so it stays open. dirty_ is not reset on leaving, as the next
// Edit does that.
base::Task<> OrganizationEditor::CancelAsync() {
  CheckDrawThread();
  if (dirty_ && host_) {
    auto asking = host_->ConfirmAsync("Discard these changes?", "Nothing has been saved yet.", "Discard");
    const bool discard = co_await std::move(asking);
    if (!discard) co_return;
  } else if (dirty_) {
    co_return;
  }
  co_await OnFrame(dispatcher_);
  Cancelled.Invoke();
}

void OrganizationEditor::RequestBack() {
  CheckDrawThread();
  Working.Invoke(CancelAsync());
}

// A width of 500 gives 468, 1000 gives 720 rather than 968, and 20 gives 0 rather than a negative
// width.
float OrganizationEditor::ContentColumn() const {
  return std::clamp(Bounds().Width() - 32, 0.0f, 720.0f);
}

std::int32_t OrganizationEditor::SectionColumns() const {
  return markup::RecordFormGrid::ColumnsFor(Bounds().Width());
}

// Places the fields from the top down, each row measured from the one before, while Save and
// Cancel hang from the bottom right corner. With two columns the rows start at 94, 134 and 174
// below the top; with one, the six fields start at 94, 134, 174, 214, 254 and 294.
void OrganizationEditor::Layout() {
  const Rect& b = Bounds();
  // Written as a negated comparison so that a NaN size is caught along with zero and negative
  // ones. The children get empty rectangles instead of keeping their old places.
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    for (const auto& child : Children()) Place(*child, Rect{});
    Panel::Layout();
    return;
  }
  const float content = ContentColumn();
  const bool two = SectionColumns() >= 2;
  const float field = two ? FormSectionGrid::PairSlotSpanningTwo() : content;
  const float x = b.Left + 16;
  const float y = b.Top;
  const auto at = [field](float left, float top) {
    return Rect::FromLTRB(left, top, left + field, top + 28);
  };
  // The second of a pair: beside the first in two columns, under it in one.
  const auto next = [&](const Rect& first) {
    return two ? at(first.Right + 12, first.Top) : at(first.Left, first.Bottom + 12);
  };
  // One field row is 28 high plus a gap of 12, making 40; in one column a pair takes two such
  // rows, making 80.
  const float step = two ? 40 : 80;

  Place(*title_, Rect::FromLTRB(x, y + 8, x + content, y + 26));
  Place(*tabs_, Rect::FromLTRB(b.Left, y + 34, b.Right, y + 70));
  const Rect name = at(x, y + 94);
  Place(*name_, name);
  Place(*status_, next(name));
  const Rect trading = at(x, name.Top + step);
  Place(*tradingName_, trading);
  Place(*taxId_, next(trading));
  const Rect phone = at(x, trading.Top + step);
  Place(*phone_, phone);
  Place(*email_, next(phone));
  // Keeps 24 between the last field and the hint in both forms: in two columns 52 less the phone
  // row's 28, in one column 92 less the 68 that phone, gap and email take.
  const float hintTop = phone.Top + (two ? 52 : 92);
  const bool hinted = !hint_->Text().empty();
  Place(*hint_, hinted ? Rect::FromLTRB(x, hintTop, x + content, hintTop + 16) : Rect{});
  // Without a hint the buttons move up by 28 into its place, so no blank line is left.
  const float enableTop = hinted ? hintTop + 28 : hintTop;
  Place(*enableCustomer_, Rect::FromLTRB(x, enableTop, x + 180, enableTop + 28));
  Place(*enableVendor_, Rect::FromLTRB(x + 188, enableTop, x + 368, enableTop + 28));
  const float roleTop = enableTop + 40;
  Place(*roleStatus_, Rect::FromLTRB(x, roleTop, x + 200, roleTop + 28));
  Place(*copyAddress_, Rect::FromLTRB(x + 208, roleTop, x + 468, roleTop + 28));
  Place(*save_, Rect::FromLTRB(b.Right - 112, b.Bottom - 42, b.Right - 16, b.Bottom - 14));
  Place(*cancel_, Rect::FromLTRB(b.Right - 208, b.Bottom - 42, b.Right - 120, b.Bottom - 14));
  Panel::Layout();
}

}  // namespace modules::accounting
