/*
 * Holds the fixed explanations of the destinations and turns a destination key into a page.
 * StubFor takes the text from ExplanationFor and the kind of page from the shell's list
 * destinations, so one key is matched against two tables kept in different places. Keys are rail
 * captions compared exactly, case included, so a renamed caption has to change in both tables as
 * well as on the rail.
 */
#include "modules/administration/screens/AdministrationStubs.h"

#include <algorithm>
#include <map>

#include "modules/administration/screens/AdministrationListPage.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/StubPage.h"

namespace modules::administration {

// The string is built on the first call and lives until the program ends, so callers may hold on
// to the reference.
const std::string& AdministrationStubs::OverviewSentence() {
  static const std::string sentence =
      "Whether the platform is reachable and which edition it runs, environments Ready, every module's "
      "faults "
      "and last boot, key adoption, enforcement and Graph consent, each tile saying how it fails. Waiting on "
      "a "
      "health provider bound through Monitor's adapter, and the tiles themselves.";
  return sentence;
}

std::optional<std::string> AdministrationStubs::ExplanationFor(const std::string& key) {
  // Adjacent literals are joined with nothing between them, so each piece must carry its own space
  // at the break. Overview, Environments and Security have no entry.
  static const std::map<std::string, std::string> explanations{
      {"Agents",
       "The agents the hub runs, and who may use them. The platform API has no endpoint for this yet. Tool "
       "grants "
       "stay Chat's policy (agent-tool-policy); what Administration owns here is not decided."},
      {"Model endpoints",
       "The model endpoints agents call, and their keys. The platform API has no endpoint for this yet."},
      {"Jobs",
       "Scheduled and running work across modules. The platform API has no endpoint for this yet. Data "
       "Factory's "
       "runs are that module's own; which jobs surface here is not decided."},
      {"Storage",
       "Each environment's databases, <environment>_<product>_<module>, and their size. The platform API has "
       "no "
       "endpoint for this yet."},
      {"Activity",
       "Who changed what, and when. The platform API has no endpoint for this yet. The platform keeps no "
       "audit "
       "trail to read."},
      {"Tenants",
       "The customers this factory serves: Entra-verified identity, key state, adoption. The platform API "
       "has no "
       "endpoint for this yet. /workspaces is factory-only and is not the tenant list."},
      {"Teams",
       "Teams, their roles and their environments, from /security/teams. Waiting on its list and record "
       "form; the "
       "platform already serves the data."},
      {"Business units",
       "The business-unit tree teams belong to, from /security/business-units. Waiting on its list and "
       "record "
       "form; the platform already serves the data."},
      {"Users",
       "People as Entra resolves them, read-only, with Invite. The platform API has no endpoint for this "
       "yet. "
       "There is no user list and no invite endpoint."},
      {"Assignments",
       "Which team holds which role in which environment, from /security/assignments. Waiting on its list "
       "and "
       "record form; the platform already serves the data."},
      {"API keys",
       "Service keys for the entity API, and channel keys: minted, rotated and revoked, each shown once. "
       "Waiting "
       "on its list and dialogs; /channel-keys serves channel keys, and service keys have no endpoint yet."},
      {"Settings",
       "Platform URL, edition and refresh are on the window's Settings surface, under Administration: this "
       "row opens them there, as does the Settings row at the foot of the window's rail."},
  };
  auto found = explanations.find(key);
  if (found == explanations.end()) return std::nullopt;
  return found->second;
}

// Every key gets a page, even one in neither table. "Jobs" gives a list page with its text,
// "Settings" is not a list destination and gives a plain stub with its text, and "Security" gives
// a plain stub without one.
std::shared_ptr<tirsane::UiElement> AdministrationStubs::StubFor(const std::string& key) {
  const auto explanation = ExplanationFor(key);
  const auto& lists = AdministrationShell::Destinations::Lists();
  // The list page is given a plain string, so a missing text becomes an empty one, as for
  // "Environments". The plain stub receives the optional itself.
  if (std::find(lists.begin(), lists.end(), key) != lists.end())
    return std::make_shared<AdministrationListPage>(key, explanation.value_or(""));
  return std::make_shared<StubPage>(key, explanation);
}

}  // namespace modules::administration
