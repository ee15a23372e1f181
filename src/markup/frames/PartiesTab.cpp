/*
 * Builds one card per party role, each with an organization picker, a contact picker and a list of
 * facts about the pair chosen. Choosing an organization refills and clears the contact, and either
 * choice refreshes the facts and raises Changed. Show loads saved picks through the same helpers
 * but raises Shown instead; a shared flag keeps the pickers' handlers silent meanwhile. Values and
 * RequiredMissing read the pickers directly, so no second copy of the selection is kept.
 */
#include "markup/frames/PartiesTab.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/frames/FittedCard.h"
#include "markup/frames/RecordForm.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {

namespace gfx = tirsane::gfx;
using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

std::shared_ptr<tirsane::Label> PartyText(std::string text, float size, bool muted = false) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAutoSize(true);
  label->SetVerticalAlignment(tirsane::Alignment::Center);
  if (muted) label->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  return label;
}

// The id field follows from what the options say the picker holds, and missing options count as
// holding nothing stated. The display template is replaced only by a non-empty composed label.
std::shared_ptr<tirsane::LookupBox> Picker(const std::optional<RecordFormOptions>& options) {
  auto picker = std::make_shared<tirsane::LookupBox>();
  picker->SetIdField(RecordForm::IdFieldFor(options ? options->Holds : std::nullopt));
  if (options && options->ComposedLabel && !options->ComposedLabel->empty())
    picker->SetDisplayTemplate(*options->ComposedLabel);
  return picker;
}

// Required wins over any text for the empty case; that text is added only to optional roles.
std::string RoleNote(const RecordFormPartyRole& role) {
  if (role.Required) return "required";
  if (role.WhenEmpty && !role.WhenEmpty->empty()) return "optional \u2014 empty, " + *role.WhenEmpty;
  return "optional";
}

std::shared_ptr<tirsane::Grid> AutoGrid(std::vector<GridLength> columns, float columnGap, float rowGap) {
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetAutoSize(true);
  grid->SetPadding(0);
  grid->SetColumns(std::move(columns));
  grid->SetColumnSpacing(columnGap);
  grid->SetRowSpacing(rowGap);
  return grid;
}

}  // namespace

// Each role keeps a pointer into the contract, which stays valid because the tab shares ownership
// of the contract.
PartiesTab::PartiesTab(std::shared_ptr<const RecordFormParties> parties) : contract_(std::move(parties)) {
  if (!contract_) throw base::ArgumentNullException("contract");
  SetOrientation(tirsane::Orientation::Vertical);
  SetSpacing(12);
  SetStretchCross(true);
  SetAutoSize(true);
  // Reserving up front keeps the roles in place while the loop adds more and hands references to
  // Card.
  roles_.reserve(contract_->Roles.size());
  for (const RecordFormPartyRole& role : contract_->Roles) {
    roles_.push_back(Role{&role, Picker(contract_->Organization), Picker(contract_->Contact), {}});
    AddChild(Card(roles_.back()));
  }
  if (contract_->ReadOnlyNote && !contract_->ReadOnlyNote->empty())
    AddChild(PartyText(*contract_->ReadOnlyNote, 11, true));
}

// Lays out the title, the pickers and the facts of one role, and also completes the role: it fills
// its value labels and subscribes to its pickers. It must run once per role, or the handlers would
// be doubled.
std::shared_ptr<tirsane::UiElement> PartiesTab::Card(Role& role) {
  auto card = std::make_shared<FittedCard>(26);
  card->SetElevated(false);
  card->SetShowBorder(true);
  card->SetPadding(13);
  card->SetCornerRadius(8);
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(8);
  stack->SetStretchCross(true);
  stack->SetAutoSize(true);
  card->AddChild(stack);

  const GridLength autoTrack{0, GridUnitType::Auto};
  auto title = AutoGrid({autoTrack, autoTrack}, 10, 0);
  title->SetRows({autoTrack});
  auto caption = PartyText(base::ToUpperInvariant(role.Contract->Label), 11);
  caption->SetBold(true);
  caption->SetTracking(1.2f);
  title->Add(caption, 0, 0);
  title->Add(PartyText(RoleNote(*role.Contract), 11, true), 0, 1);
  stack->AddChild(title);

  auto pickers = AutoGrid({GridLength::Star(1), GridLength::Star(1)}, 12, 4);
  pickers->SetRows({autoTrack, GridLength{30, GridUnitType::Pixel}});
  pickers->Add(PartyText("Organization", 11.5f), 0, 0);
  pickers->Add(PartyText("Contact", 11.5f), 0, 1);
  pickers->Add(role.Organization, 1, 0);
  pickers->Add(role.Contact, 1, 1);
  // There is no contact to choose until an organization is; FillContacts enables the picker.
  role.Contact->SetIsEnabled(false);
  stack->AddChild(pickers);

  auto facts = AutoGrid({GridLength{96, GridUnitType::Pixel}, GridLength::Star(1)}, 12, 2);
  for (const RecordFormCardField& field : contract_->CardFields) {
    // The row count before the push is the index of the new row: the first field reads 0 and lands
    // in row 0, the second reads 1.
    const auto row = static_cast<int>(facts->Rows().size());
    facts->Rows().push_back(autoTrack);
    facts->Add(PartyText(field.Label, 11.5f, true), row, 0);
    auto value = PartyText("\u2014", 11.5f);
    value->SetFixedPitch(field.Mono);
    facts->Add(value, row, 1);
    // The label is kept with its field so that RefreshCard can rewrite the text without rebuilding
    // the card.
    role.Values.emplace_back(value, &field);
  }
  stack->AddChild(facts);

  // Handlers find their role by key: the role list does not move after construction, but keys are
  // what the rest of the tab speaks.
  const std::string key = role.Contract->Key;
  role.Organization->SelectionChanged.Subscribe([this, key](int) {
    CheckDrawThread();
    // While the code itself is filling pickers, their selection events are not a user's choice and
    // must not raise Changed.
    if (filling_) return;
    Role* chosen = Find(key);
    if (chosen == nullptr) return;
    // Refilling and clearing the contact can raise its own selection event. The flag mutes that
    // handler, so one choice of organization gives one refresh and one Changed.
    filling_ = true;
    FillContacts(*chosen, chosen->Organization->SelectedId());
    // The old contact belonged to the previous organization, so it is cleared before the card is
    // read again.
    chosen->Contact->SetSelectedIndex(-1);
    filling_ = false;
    RefreshCard(*chosen);
    Changed.Invoke();
  });
  role.Contact->SelectionChanged.Subscribe([this, key](int) {
    CheckDrawThread();
    if (filling_) return;
    if (Role* chosen = Find(key)) RefreshCard(*chosen);
    Changed.Invoke();
  });
  return card;
}

// Offers the contacts of one organization. Without an organization, or with an empty id, the list
// is left empty and the picker disabled; without a contact source it is enabled but empty. The
// selection is left to the caller.
void PartiesTab::FillContacts(Role& role, const std::optional<std::string>& organization) {
  role.Contact->Rows().clear();
  const bool chosen = organization && !organization->empty();
  role.Contact->SetIsEnabled(chosen);
  if (chosen && contacts_) role.Contact->Rows() = contacts_(*role.Contract, *organization);
  role.Contact->Sync();
}

// Asks the card field source for each fact, passing both current ids, either of which may be
// missing. No source, no answer or an empty answer all show as a dash, so old text never lingers.
void PartiesTab::RefreshCard(Role& role) {
  const auto organization = role.Organization->SelectedId();
  const auto contact = role.Contact->SelectedId();
  for (const auto& [label, field] : role.Values) {
    std::optional<std::string> text;
    if (cardField_) text = cardField_(*role.Contract, organization, contact, *field);
    label->SetText(text && !text->empty() ? *text : "\u2014");
  }
}

// Loads the given picks into every role, clearing those that have none. Keys that match no role
// are ignored.
void PartiesTab::Show(const std::map<std::string, Pick>* picks) {
  CheckDrawThread();
  if (picks == nullptr) throw base::ArgumentNullException("picks");
  // The destructor lowers the flag even when a row source throws, so the pickers do not stay
  // muted.
  struct Filling {
    bool& flag;
    explicit Filling(bool& f) : flag(f) { flag = true; }
    ~Filling() { flag = false; }
  };
  {
    Filling filling(filling_);
    for (Role& role : roles_) {
      // Rows are fetched anew on each call and set before the id is selected, so the selection is
      // made against the current list. Without a source the list is empty.
      role.Organization->Rows() = organizations_ ? organizations_(*role.Contract) : Rows{};
      auto pick = picks->find(role.Contract->Key);
      const std::optional<std::string> organization =
          pick == picks->end() ? std::nullopt : pick->second.first;
      role.Organization->SetSelectedId(organization);
      // Contacts depend on the organization, so they are filled between the two selections; the
      // facts come last because they read both.
      FillContacts(role, organization);
      role.Contact->SetSelectedId(pick == picks->end() ? std::nullopt : pick->second.second);
      RefreshCard(role);
    }
  }
  // Raised after the flag is lowered, so a listener that changes a picker is handled as a normal
  // choice.
  Shown.Invoke();
}

PartiesTab::Role* PartiesTab::Find(const std::string& key) {
  for (Role& role : roles_)
    if (role.Contract->Key == key) return &role;
  return nullptr;
}

const PartiesTab::Role* PartiesTab::Find(const std::string& key) const {
  return const_cast<PartiesTab*>(this)->Find(key);
}

// Gives the live picker, not a copy, or null for an unknown role key.
std::shared_ptr<tirsane::LookupBox> PartiesTab::Organization(const std::string& roleKey) const {
  const Role* role = Find(roleKey);
  return role == nullptr ? nullptr : role->Organization;
}

std::shared_ptr<tirsane::LookupBox> PartiesTab::Contact(const std::string& roleKey) const {
  const Role* role = Find(roleKey);
  return role == nullptr ? nullptr : role->Contact;
}

// Every role gets an entry, even with nothing selected; the pair holds the organization first and
// the contact second, as Show expects it.
std::map<std::string, PartiesTab::Pick> PartiesTab::Values() const {
  std::map<std::string, Pick> values;
  for (const Role& role : roles_)
    values[role.Contract->Key] = {role.Organization->SelectedId(), role.Contact->SelectedId()};
  return values;
}

// Lists the keys of required roles without an organization, in contract order. A contact is not
// demanded: a required role with an organization and no contact counts as filled.
std::vector<std::string> PartiesTab::RequiredMissing() const {
  std::vector<std::string> missing;
  for (const Role& role : roles_) {
    if (!role.Contract->Required) continue;
    const auto organization = role.Organization->SelectedId();
    if (!organization || organization->empty()) missing.push_back(role.Contract->Key);
  }
  return missing;
}

}  // namespace markup
