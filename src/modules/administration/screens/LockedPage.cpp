/*
 * Explains why administration is closed to the current session, either because nobody is signed in
 * or because the account lacks the needed role. Show sets the title, paragraph, note and facts on
 * both paths, so a switch leaves no text from the other case.
 */
#include "modules/administration/screens/LockedPage.h"

#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::administration {

// The three labels fix the order in which ShowFacts must receive its values: account, teams,
// needed role.
LockedPage::LockedPage()
    : SessionPage("lock", "Administration needs Tenant Admin", {"Signed in as", "Your teams", "Needed"},
                  {FactStyle{}, FactStyle{}, FactStyle{}}, nullptr) {
  // With no state yet, the page starts on the signed-in wording.
  Show(std::nullopt);
}

void LockedPage::Show(const std::optional<SessionState>& state) {
  CheckDrawThread();
  constexpr const char* Needed = "Tenant Admin (a team role)";
  if (state && state->Reach == PlatformReach::SignedOut) {
    Title()->SetText("Sign in to administer");
    Paragraph()->SetText(
        "The platform answered, but accepts no account from this session: nobody has signed in, or the "
        "sign-in has lapsed. Sign in, and Administration asks the platform again what the account may do.");
    Note()->SetText(
        "What the account may do is the platform's answer after sign-in, not assumed from signing in.");
    ShowFacts("nobody the platform accepts", "not read until you sign in", Needed);
    return;
  }
  std::string account =
      state && state->Account ? *state->Account : std::string("an account the platform did not name");
  Title()->SetText("Administration needs Tenant Admin");
  Paragraph()->SetText("You are signed in as " + account +
                       ". No team you are in holds a role with ManageSecurity, so every administration call "
                       "is refused. Nothing here is broken — this is deny by default doing its job.");
  Note()->SetText(
      "Ask a Tenant Admin to add an Entra group you belong to to a team that holds Tenant Admin.");
  ShowFacts(account, "none that hold ManageSecurity", Needed);
}

}  // namespace modules::administration
