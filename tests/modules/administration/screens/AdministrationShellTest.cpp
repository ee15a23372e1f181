/*
 * Checks the parts the administration shell is built from, without a platform or a dispatcher: the
 * rail of each edition, the header and status texts derived from a session state, the stub pages,
 * the optional shell document, the module registration and the settings rows. The tests build the
 * objects directly and compare exact rows and sentences, so a change of wording or order has to be
 * made here as well. They share no state beyond two small helpers, one flattening a rail into
 * strings and one building a session state.
 */
#include "modules/administration/screens/AdministrationShell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "host/settings/SettingsSchema.h"
#include "modules/administration/screens/AdministrationListPage.h"
#include "modules/administration/screens/AdministrationModuleRegistration.h"
#include "modules/administration/screens/AdministrationSettings.h"
#include "modules/administration/screens/AdministrationShellDocument.h"
#include "modules/administration/screens/AdministrationStubs.h"
#include "modules/administration/screens/ShellLines.h"
#include "modules/administration/screens/StubPage.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::administration {
namespace {

// Writes each row as group/text, so a row without a group starts with a slash. Comparing these
// lists checks order, grouping and labels at once.
std::vector<std::string> Rows(const tirsane::NavigationView& rail) {
  std::vector<std::string> rows;
  for (const auto& item : rail.Items()) rows.push_back(item->Group + "/" + item->Text);
  return rows;
}

TEST(AdministrationShell, EachEditionHasItsRail) {
  const std::vector<std::string> customer{"/Overview",
                                          "/Environments",
                                          "Hub/Agents",
                                          "Hub/Model endpoints",
                                          "Hub/Jobs",
                                          "Hub/Storage",
                                          "Hub/Activity",
                                          "Identity/Teams",
                                          "Identity/Business units",
                                          "Identity/Users",
                                          "Identity/Assignments",
                                          "Access/API keys",
                                          "Access/Security",
                                          "/Settings"};
  EXPECT_EQ(Rows(*AdministrationShell::Rail(AdministrationEdition::Customer)), customer);
  // Differs from the customer rail in two ways: Tenants is added under Identity, and Environments
  // moves from the top into Access. That makes 15 rows against 14.
  const std::vector<std::string> factory{"/Overview",
                                         "Hub/Agents",
                                         "Hub/Model endpoints",
                                         "Hub/Jobs",
                                         "Hub/Storage",
                                         "Hub/Activity",
                                         "Identity/Tenants",
                                         "Identity/Teams",
                                         "Identity/Business units",
                                         "Identity/Users",
                                         "Identity/Assignments",
                                         "Access/API keys",
                                         "Access/Environments",
                                         "Access/Security",
                                         "/Settings"};
  auto rail = AdministrationShell::Rail(AdministrationEdition::Factory);
  EXPECT_EQ(Rows(*rail), factory);
  EXPECT_EQ(rail->BottomItemCount(), 1);
  EXPECT_TRUE(rail->ShowModeToggle());
  for (const auto& item : rail->Items()) EXPECT_NE(item->Glyph, tirsane::IconGlyph::None) << item->Text;
}

// Follows one shell through four rails. "Security" is on both edition rails and survives the
// switch; with no edition just "Settings" is left, so the selection falls to it; and since the
// customer rail has "Settings" too, the selection then stays there.
TEST(AdministrationShell, ShowRailKeepsTheDestinationWhenItCan) {
  AdministrationShell shell(AdministrationEdition::Customer, nullptr);
  ASSERT_TRUE(shell.SelectDestination("Security"));
  shell.ShowRail(AdministrationEdition::Factory);
  EXPECT_EQ(shell.SelectedDestination(), "Security");
  EXPECT_EQ(shell.ShownEdition(), AdministrationEdition::Factory);
  shell.ShowRail(std::nullopt);
  EXPECT_EQ(Rows(*shell.Nav()), std::vector<std::string>{"/Settings"});
  EXPECT_EQ(shell.Nav()->SelectedIndex(), 0);
  EXPECT_EQ(shell.ShownEdition(), std::nullopt);
  shell.ShowRail(AdministrationEdition::Customer);
  EXPECT_EQ(shell.SelectedDestination(), "Settings");
  // Tenants is on the factory rail only, so on the customer rail selecting it reports false.
  ASSERT_TRUE(shell.SelectDestination("Tenants") == false);
}

TEST(AdministrationShell, HubSourcesLabelTakesItsTextsSize) {
  AdministrationShell shell(AdministrationEdition::Customer, nullptr);
  shell.ShowHubSources(ShellLines::HubSources({}));
  EXPECT_EQ(shell.HubSourcesLabel()->Text(), "hub sources: none bound");
  EXPECT_GT(shell.HubSourcesLabel()->Bounds().Width(), 0);
  // The label is sized as soon as its text is shown, with no layout call in between. The width is
  // rounded up, so a text measuring 140.2 would get 141 and not lose its last fraction.
  EXPECT_EQ(shell.HubSourcesLabel()->Bounds().Width(), std::ceil(shell.HubSourcesLabel()->Measure().Width));
  EXPECT_EQ(ShellLines::HubSources({"Fabric", "Monitor"}), "hub sources: Fabric · Monitor");
}

// Builds a state for the table below. The edition defaults to Customer, so a case without one must
// pass nullopt explicitly; account and organisation default to absent.
SessionState Lines(SessionMode mode, PlatformReach reach, std::optional<std::string> address,
                   std::optional<AdministrationEdition> edition = AdministrationEdition::Customer,
                   std::optional<std::string> account = std::nullopt,
                   std::optional<AdminOrganisation> organisation = std::nullopt) {
  SessionState state;
  state.Mode = mode;
  state.Reach = reach;
  state.Address = std::move(address);
  state.Edition = edition;
  state.Account = std::move(account);
  state.Organisation = std::move(organisation);
  return state;
}

TEST(ShellLines, TitleTooltipAndStatusFollowTheState) {
  // A case without a state stands for the time before the first reading; a case without a tooltip
  // expects none at all, not an empty one.
  struct Case {
    const char* name;
    std::optional<SessionState> state;
    std::string title;
    std::optional<std::string> tooltip;
    std::string status;
  };
  const std::string address = "https://platform.contoso.example/";
  // The empty name with a reason beside it is what puts "organisation name not read" in the title
  // and the reason in the tooltip. With no organisation at all, the title leaves that part out and
  // there is no tooltip.
  const AdminOrganisation unnamed{"o", "", "Graph consent is missing."};
  // Mode and reach together choose the words. For the same account "ann", Open adds "(Tenant
  // Admin)", Locked after a refusal adds "(no Tenant Admin role)", and Locked while signed out
  // drops the name for "not signed in". With an edition the status gives the address's host;
  // without one, the full address. An address that is not absolute, such as "platform/", has no
  // host to give and reads "no platform bound" even when the session is open.
  const std::vector<Case> cases{
      {"no state", std::nullopt, "Tirsane Administration", std::nullopt, "Reading the platform…"},
      {"customer, unnamed organisation",
       Lines(SessionMode::Open, PlatformReach::Answered, address, AdministrationEdition::Customer, "ann",
             unnamed),
       "Tirsane Administration · organisation name not read · your install · customer edition",
       "Graph consent is missing.", "platform.contoso.example · customer edition · ann (Tenant Admin)"},
      {"unnamed, no reason",
       Lines(SessionMode::Open, PlatformReach::Answered, address, AdministrationEdition::Factory,
             std::nullopt, AdminOrganisation{"o", {}, {}}),
       "Tirsane Administration · organisation name not read · factory install",
       "The platform did not say why the organisation name was not read.",
       "platform.contoso.example · factory edition"},
      {"locked with an account",
       Lines(SessionMode::Locked, PlatformReach::Refused, address, AdministrationEdition::Customer, "ann"),
       "Tirsane Administration · your install · customer edition", std::nullopt,
       "platform.contoso.example · customer edition · ann (no Tenant Admin role)"},
      {"locked, signed out",
       Lines(SessionMode::Locked, PlatformReach::SignedOut, address, AdministrationEdition::Customer, "ann"),
       "Tirsane Administration · your install · customer edition", std::nullopt,
       "platform.contoso.example · customer edition · not signed in"},
      {"no edition, refused", Lines(SessionMode::NoEdition, PlatformReach::Refused, address, std::nullopt),
       "Tirsane Administration · no edition · platform refused this account", std::nullopt,
       address + " · refused this account"},
      {"no edition, signed out",
       Lines(SessionMode::NoEdition, PlatformReach::SignedOut, address, std::nullopt),
       "Tirsane Administration · no edition · sign-in needed", std::nullopt,
       address + " · needs a signed-in account"},
      {"no edition, no platform",
       Lines(SessionMode::NoEdition, PlatformReach::Unreachable, std::nullopt, std::nullopt),
       "Tirsane Administration · no edition · platform unreachable", std::nullopt, "no platform bound"},
      {"an address that is not absolute", Lines(SessionMode::Open, PlatformReach::Answered, "platform/"),
       "Tirsane Administration · your install · customer edition", std::nullopt,
       "no platform bound · customer edition"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShellLines::Title(c.state), c.title);
    EXPECT_EQ(ShellLines::TitleTooltip(c.state), c.tooltip);
    EXPECT_EQ(ShellLines::Status(c.state), c.status);
  }
}

TEST(AdministrationStubs, ListDestinationsGetListPages) {
  for (const auto& key : AdministrationShell::Destinations::Lists()) {
    // Listed as a list destination, but the app shows its own environments page there, so its stub
    // is not checked.
    if (key == "Environments") continue;
    auto page = std::dynamic_pointer_cast<AdministrationListPage>(AdministrationStubs::StubFor(key));
    ASSERT_NE(page, nullptr) << key;
    EXPECT_EQ(page->Stub()->Explanation()->Text(), AdministrationStubs::ExplanationFor(key)) << key;
  }
  // Settings gets a plain stub page rather than a list page, and its text points to where the
  // settings really are.
  auto settings = std::dynamic_pointer_cast<StubPage>(AdministrationStubs::StubFor("Settings"));
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->Explanation()->Text().find("on the window's Settings surface, under Administration"),
            std::string::npos);
  EXPECT_EQ(
      AdministrationStubs::ExplanationFor("API keys"),
      "Service keys for the entity API, and channel keys: minted, rotated and revoked, each shown once. "
      "Waiting on its list and dialogs; /channel-keys serves channel keys, and service keys have no "
      "endpoint yet.");
  // A name made only of a space is rejected, not just an empty one.
  EXPECT_THROW(AdministrationListPage(" ", "x"), base::ArgumentException);

  StubPage stub("Jobs", "why");
  // The expected numbers follow from a margin of 24 on each side: left 10 + 24 = 34, top 20 + 24 =
  // 44, width 300 − 48 = 252. The explanation starts 28 below the title's top, at 72.
  stub.SetBounds(tirsane::gfx::Rect::FromXYWH(10, 20, 300, 200));
  stub.Layout();
  // The texts take their slots' place and width; their height follows the wrapped text.
  for (const auto& [text, top] : {std::pair{stub.Title(), 44.0f}, std::pair{stub.Explanation(), 72.0f}}) {
    EXPECT_EQ(text->Bounds().Left, 34);
    EXPECT_EQ(text->Bounds().Top, top);
    EXPECT_EQ(text->Bounds().Width(), 252);
  }
  // At a width of 40 the two margins take 48, leaving nothing for the text; its bounds must become
  // empty instead of getting a negative width.
  stub.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 40, 200));
  stub.Layout();
  EXPECT_TRUE(stub.Title()->Bounds().IsEmpty());
}

TEST(AdministrationShellDocument, OnlyAShellDocumentShapesTheRail) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("administration-shell-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&](const char* name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned and read.
    std::ofstream(folder / name) << text;
    return folder / name;
  };
  // The factory edition is named in its file; the customer edition uses the plain name.
  EXPECT_EQ(AdministrationShellDocument::FileName(AdministrationEdition::Factory),
            "administration.factory.shell.json");
  EXPECT_EQ(AdministrationShellDocument::FileName(AdministrationEdition::Customer),
            "administration.shell.json");
  EXPECT_EQ(AdministrationShellDocument::PathOf(AdministrationEdition::Customer).parent_path().filename(),
            "administration");
  // A document that cannot be used yields null rather than an exception. The three cases differ:
  // no file, text that is not JSON, and valid JSON that is an array instead of a shell
  // description.
  EXPECT_EQ(AdministrationShellDocument::TryDescribe(folder / "missing.json"), nullptr);
  EXPECT_EQ(AdministrationShellDocument::TryDescribe(write("not-json.json", "{ rail: ")), nullptr);
  EXPECT_EQ(AdministrationShellDocument::TryDescribe(write("not-shell.json", "[1, 2]")), nullptr);
  // The checks above are non-fatal, so a failed one still lets the test reach this cleanup.
  std::filesystem::remove_all(folder);
}

TEST(AdministrationModuleRegistration, OneEditionPerInstall) {
  base::ServiceCollection services;
  AdministrationModuleRegistration::AddAdministrationModule(services, AdministrationEdition::Customer);
  // Registering the same edition again must leave this number unchanged. A repeated registration
  // could otherwise give the host two modules where the app's test expects exactly one.
  const auto count = services.Descriptors().size();
  AdministrationModuleRegistration::AddAdministrationModule(services, AdministrationEdition::Customer);
  EXPECT_EQ(services.Descriptors().size(), count);
  try {
    AdministrationModuleRegistration::AddAdministrationModule(services, AdministrationEdition::Factory);
    // Reached only if the call did not throw. An exception of another type is not caught below and
    // fails the test as well.
    ADD_FAILURE() << "a second edition was accepted";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(
        e.what(),
        "Administration is already registered as the Customer edition; this call asked for Factory. An "
        "install has one edition.");
  }
  // The refused call must leave nothing behind: the count is still that of the first registration.
  EXPECT_EQ(services.Descriptors().size(), count);
}

TEST(AdministrationSettings, ContributesThreeRowsUnderAdministration) {
  host::SettingsSchema schema;
  AdministrationSettings settings;
  EXPECT_EQ(settings.Module(), "administration");
  settings.Contribute(schema);
  std::vector<std::string> rows;
  for (const char* id : {AdministrationSettings::PlatformUrl, AdministrationSettings::Edition,
                         AdministrationSettings::RefreshCadence}) {
    auto definition = schema.Find(id);
    // Fatal on purpose, since the lines below dereference the definition.
    ASSERT_NE(definition, nullptr) << id;
    // Packs label, category, scope and the read-only mark into one string. The scope is written as
    // its enum number, so reordering the enumerators would change the expected rows.
    rows.push_back(definition->Label + "|" + definition->Category + "|" +
                   std::to_string(static_cast<int>(definition->Scope)) +
                   (definition->ReadOnly ? "|read-only" : ""));
  }
  // Together with the three lookups above, this shows that nothing else was contributed.
  EXPECT_EQ(schema.Count(), 3u);
  EXPECT_EQ(rows,
            (std::vector<std::string>{"Platform URL|Administration|1", "Edition|Administration|1|read-only",
                                      "Refresh|Administration|0"}));
  // The choices are compared in order, so "Every 5 minutes" has to stay first.
  EXPECT_EQ(*schema.Find(AdministrationSettings::RefreshCadence)->Options,
            (std::vector<std::string>{"Every 5 minutes", "Manual", "Every minute", "Every 15 minutes"}));
}

}  // namespace
}  // namespace modules::administration
