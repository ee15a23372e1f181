/*
 * Builds the module's frame: a navigation rail beside the area for the shown page. The rail comes
 * from the coded table or, when given, from a shell description, and the constructor sets up the
 * action row to match. Both sources end in the same NewBookingInvoked event, so listeners need not
 * know which rail is in use.
 */
#include "modules/haulvane/screens/shell/HaulvaneShell.h"

#include <utility>
#include <vector>

#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::haulvane {

namespace {

struct HaulvaneRailRow {
  const char* Glyph;
  const char* Label;
  const char* Group;
};

// Rail order is table order. "Settings" must stay last, because Rail() pins the last item to the
// foot. Labels double as keys, so a renamed one must also change where its page is registered and
// in Destinations().
constexpr HaulvaneRailRow kHaulvaneRail[] = {
    {"cottage", "Home", "Today"},
    {"alt_route", "Dispatch", "Today"},
    {"schedule", "Appointments", "Today"},
    {"grid_view", "Yard", "Today"},
    {"description", "Quotes", "Commercial"},
    {"folder_special", "Bookings", "Commercial"},
    {"conveyor_belt", "Orders", "Commercial"},
    {"output", "Billing", "Commercial"},
    {"token", "Containers", "Equipment"},
    {"build", "Equipment", "Equipment"},
    {"map", "Service area", "Network"},
    {"call_split", "Lanes", "Network"},
    {"123", "Rates", "Network"},
    {"polyline", "Zones", "Network"},
    {"location_city", "Cities", "Network"},
    {"cloud", "Shipping lines", "Network"},
    {"crop_landscape", "Terminals", "Network"},
    {"south", "Ports", "Network"},
    {"person", "Organizations", "Parties"},
    {"how_to_reg", "Contacts", "Parties"},
    {"login", "Drivers", "Parties"},
    {"settings", "Settings", ""},
};

// The parse result is not tested: glyph starts as None for names that set nothing.
tirsane::IconGlyph HaulvaneRailGlyph(const char* name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse(name, glyph);
  return glyph;
}

std::shared_ptr<tirsane::NavigationItem> HaulvaneRailItem(const char* label, const char* group,
                                                          const char* glyph) {
  auto item = std::make_shared<tirsane::NavigationItem>();
  item->Text = label;
  item->Group = group;
  item->Glyph = HaulvaneRailGlyph(glyph);
  return item;
}

std::shared_ptr<tirsane::NavigationView> HaulvaneRailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return HaulvaneShell::Rail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

// The rail is made from the parameter before it is moved into description_, as the base is
// initialised first. The body must read the member, since the parameter is null by then.
HaulvaneShell::HaulvaneShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : PanelModuleShell(HaulvaneRailFor(description)), description_(std::move(description)) {
  if (description_) {
    // A described rail has no action row of its own: a lead action named "newBooking" stands for it.
    std::vector<std::string> names;
    for (const auto& action : description_->Lead) names.push_back(action.Name);
    SetLeadActions(std::move(names));
    // No index is an action row here; in the other branch 0 is the "New booking" item that Rail()
    // puts first.
    SetActionRowIndex(-1);
  } else {
    SetActionRowIndex(0);
  }
  // Both subscriptions are made for either rail, and the members hold them because the handlers
  // capture this.
  actionRow_ = ActionRowInvoked().SubscribeScoped([this] { NewBookingInvoked.Invoke(); });
  railAction_ = RailAction().SubscribeScoped([this](const std::string& name) {
    if (name == "newBooking") NewBookingInvoked.Invoke();
  });
  // Rail and page area share this single row, which takes the whole height.
  Rows().push_back(tirsane::GridLength::Star(1));
  Add(Nav(), 0, 0);
  Add(PageArea(), 0, 1);
}

HaulvaneShell::~HaulvaneShell() = default;

std::shared_ptr<tirsane::NavigationView> HaulvaneShell::Rail() {
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  rail->SetShowModeToggle(true);
  rail->SetBottomItemCount(1);
  // Must be the first item, to match the action row index 0 set in the constructor.
  rail->Items().push_back(HaulvaneRailItem("New booking", "", "add"));
  for (const auto& row : kHaulvaneRail)
    rail->Items().push_back(HaulvaneRailItem(row.Label, row.Group, row.Glyph));
  return rail;
}

// Built once at the first call, so the reference stays valid afterwards. The size is part of the
// type, so a new entry also changes the declaration.
const std::array<std::string, 13>& HaulvaneShell::Destinations() {
  static const std::array<std::string, 13> destinations = {
      "Quotes",         "Bookings",  "Orders", "Containers",    "Lanes",    "Rates",  "Zones",
      "Shipping lines", "Terminals", "Ports",  "Organizations", "Contacts", "Drivers"};
  return destinations;
}

}  // namespace modules::haulvane
