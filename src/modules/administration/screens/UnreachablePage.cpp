/*
 * Turns the last session state into an explanation of why there is no edition. The constructor
 * builds the buttons and shows the page for no state at all; each later call to Show rewrites the
 * title, the paragraph and the three facts together, so no text from an earlier state is left
 * behind. The buttons do no work themselves: a click is passed on through RetryRequested or
 * ChangeUrlRequested.
 */
#include "modules/administration/screens/UnreachablePage.h"

#include <string>

#include "modules/administration/screens/PageParts.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::administration {

namespace {

constexpr const char* UnreachableTitle = "Can't reach the platform";

// The address as the sentence names it: a very long one is cut (never inside a UTF-8 sequence), so the
// paragraph stays a few lines and the card with its buttons stays on the page. The Platform URL fact
// keeps the whole address.
std::string InSentence(const std::string& address) {
  constexpr std::size_t MaxBytes = 120;
  if (address.size() <= MaxBytes) return address;
  // Index of the first byte to drop. While that byte is a UTF-8 continuation byte (10xxxxxx) the
  // cut would split a character, so it moves back to the character's lead byte. With a three-byte
  // character at 118 to 120, keep goes from 119 to 118 and the whole character is dropped before
  // the ellipsis is added.
  std::size_t keep = MaxBytes - 1;
  while (keep > 0 && (static_cast<unsigned char>(address[keep]) & 0xC0) == 0x80) --keep;
  return address.substr(0, keep) + "\u2026";
}

}  // namespace

// Labels and styles pair up by position, and ShowFacts passes its values in the same order, so a
// change to one list must be made in all three.
UnreachablePage::UnreachablePage()
    : SessionPage("cloud", UnreachableTitle, {"Platform URL", "Last attempt", "Edition"},
                  {FactStyle{12, true}, FactStyle{12, true, true}, FactStyle{12.5f, false}},
                  [](const tirsane::ThemeData& theme) { return theme.Colors.StatusWarnText; }) {
  retry_ = page_parts::MakeButton("Retry", "replay", tirsane::ButtonVariant::Primary, 77);
  retry_->Clicked.Subscribe([this] { RetryRequested.Invoke(); });
  changeUrl_ =
      page_parts::MakeButton("Change platform URL", "settings", tirsane::ButtonVariant::Secondary, 176);
  changeUrl_->Clicked.Subscribe([this] { ChangeUrlRequested.Invoke(); });
  ActionRow()->AddChild(retry_);
  ActionRow()->AddChild(changeUrl_);
  Note()->SetText("Settings stays reachable: it is this app's own, not the platform's.");
  // Gives the page its text before any state arrives. Show begins with the draw thread check, so
  // that check applies to construction as well.
  Show(std::nullopt);
}

bool UnreachablePage::OffersRetry() const {
  return Offers(retry_);
}

void UnreachablePage::OfferRetry(bool offer) {
  CheckDrawThread();
  Offer(retry_, offer);
}

void UnreachablePage::Show(const std::optional<SessionState>& state) {
  CheckDrawThread();
  // Reach is looked at only when there is an address to name. A state without one takes the else
  // branch whatever its Reach says, though its time and detail still appear in the facts below.
  if (state && state->Address) {
    const std::string address = InSentence(*state->Address);
    switch (state->Reach) {
      case PlatformReach::Refused:
        Title()->SetText("The platform refused this account");
        Paragraph()->SetText(address +
                             " knows the signed-in account and will not answer it. Signing in again asks the "
                             "same question: ask the platform's administrator for access, then Retry.");
        break;
      case PlatformReach::SignedOut:
        Title()->SetText("Sign in to reach the platform");
        Paragraph()->SetText(address +
                             " answers only a signed-in account, and this session has none it accepts. Sign "
                             "in, and Administration asks it again which edition this install is. Until then "
                             "nothing is guessed.");
        break;
      case PlatformReach::Failed:
        Title()->SetText("The platform names no edition");
        Paragraph()->SetText(address +
                             " answered, but not with an edition this module knows. Until it does there is "
                             "nothing to administer, and nothing is guessed.");
        break;
      // Takes each reach without a sentence of its own, so a newly added value still gets a title
      // and a paragraph.
      default:
        Title()->SetText(UnreachableTitle);
        Paragraph()->SetText("Administration calls " + address +
                             " for everything it shows, and the platform has not answered with an edition. "
                             "Until it does there is no edition, so there is nothing to administer and "
                             "nothing is guessed.");
        break;
    }
  } else {
    Title()->SetText(UnreachableTitle);
    Paragraph()->SetText(
        "No platform address is bound to this install, so there is no edition and nothing to administer. "
        "Nothing is guessed.");
  }
  // The attempt's own clock reading: the time the user saw when it happened, offset and all.
  const std::string detail = state ? state->Detail.value_or("No answer.") : std::string();
  // A state without a detail reads like "14:03:22 · No answer.", and no state at all reads "not
  // yet".
  std::string attempt = state ? state->AttemptedAt.ToString("HH:mm:ss") + " · " + detail : "not yet";
  ShowFacts(state && state->Address ? *state->Address : "no platform bound", attempt, "none");
}

}  // namespace modules::administration
