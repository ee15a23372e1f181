/*
 * Puts the locked and unreachable administration pages into a state through Show and the Offer
 * calls, then reads back the texts, buttons, colours and bounds they expose. State builds the
 * session state, while Facts and Actions flatten a page into string lists that one comparison can
 * check for content, order and count. The tests of wording and button order use a bare page. The
 * tests of clicks, colours and layout place the page in a PageScene, and after a later change they
 * run frames before reading the page again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/administration/screens/LockedPage.h"
#include "modules/administration/screens/PageScene.h"
#include "modules/administration/screens/UnreachablePage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::administration {
namespace {

// The pages are expected to repeat this text unchanged, final slash included, both as a fact and
// at the start of some paragraphs.
constexpr const char* Address = "https://platform.example.test/";

// A state opened at 10:26:53 in a zone one hour ahead: the page writes that clock reading as it is.
SessionState State(SessionMode mode, PlatformReach reach, std::optional<std::string> address,
                   std::optional<std::string> detail, std::optional<std::string> account = std::nullopt) {
  SessionState state;
  state.Mode = mode;
  state.Reach = reach;
  state.Address = std::move(address);
  state.Detail = std::move(detail);
  state.Account = std::move(account);
  // With the one-hour offset this instant is 09:26:53 in UTC. The expected facts begin with
  // 10:26:53, so a page that converted the time before writing it would fail.
  state.AttemptedAt = base::DateTimeOffset(2025, 3, 14, 10, 26, 53, base::TimeSpan::FromHours(1));
  return state;
}

// Keeps the page's own order, which the tests rely on: first the address or account, then the last
// attempt or the teams, then the third fact.
std::vector<std::string> Facts(const SessionPage& page) {
  std::vector<std::string> facts;
  for (const auto& value : page.FactTexts()) facts.push_back(value);
  return facts;
}

std::vector<std::string> Actions(const SessionPage& page) {
  std::vector<std::string> texts;
  // The row may hold only buttons, because each cast result is used directly. Children are read in
  // panel order, so the list shows where a button stands as well as whether it is there.
  for (const auto& child : page.ActionRow()->Children())
    texts.push_back(std::dynamic_pointer_cast<tirsane::Button>(child)->Text());
  return texts;
}

// Searching backwards from position 0 can match only at index 0, so the rest of a long text is not
// scanned. An empty start matches any text.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// The length is 8 for the scheme, 9980 letters and 12 for the ending, 10,000 characters in all.
// The string is built once and handed out by reference.
const std::string& LongAddress() {
  static const std::string address = "https://" + std::string(9980, 'a') + ".example.com";
  return address;
}

TEST(SessionPages, TitleParagraphAndFactsFollowTheState) {
  struct Case {
    const char* name;
    // Picks the page class under test: true builds a LockedPage, false an UnreachablePage.
    bool locked;
    // Without a value, Show is told that no attempt was made, and the unreachable page then writes
    // "not yet" instead of a time.
    std::optional<SessionState> state;
    const char* title;
    std::string paragraph;           // its first words; empty: not checked
    std::vector<std::string> facts;  // empty: not checked
  };
  // A std::string copy, because the expected texts below join it to literals with +, which two
  // plain character pointers do not allow.
  const std::string address = Address;
  // Several rows use "x" as the detail, so title and paragraph must come from the mode and reach
  // rather than from the detail text. A missing detail is expected to read "No answer." after the
  // time. For the long address the sentence holds the first 119 characters and an ellipsis, 120 in
  // all.
  const std::vector<Case> cases{
      {"unreachable, none",
       false,
       std::nullopt,
       "Can't reach the platform",
       "No platform address is bound to this install, so there is no edition ",
       {"no platform bound", "not yet", "none"}},
      {"unreachable, timed out",
       false,
       State(SessionMode::NoEdition, PlatformReach::Unreachable, address, "No answer: timed out."),
       "Can't reach the platform",
       "Administration calls " + address + " for everything it shows",
       {address, "10:26:53 · No answer: timed out.", "none"}},
      {"refused",
       false,
       State(SessionMode::NoEdition, PlatformReach::Refused, address, "Refused (403)."),
       "The platform refused this account",
       address + " knows the signed-in account ",
       {address, "10:26:53 · Refused (403).", "none"}},
      {"signed out",
       false,
       State(SessionMode::NoEdition, PlatformReach::SignedOut, address, "x"),
       "Sign in to reach the platform",
       address + " answers only a signed-in account",
       {}},
      {"failed",
       false,
       State(SessionMode::NoEdition, PlatformReach::Failed, address, "x"),
       "The platform names no edition",
       address + " answered, but not with an edition",
       {}},
      // A very long address is cut in the sentence so the card and its buttons stay on the page; the
      // fact beside it still holds the whole address.
      {"unreachable, a 10,000-character address",
       false,
       State(SessionMode::NoEdition, PlatformReach::Unreachable, LongAddress(), "x"),
       "Can't reach the platform",
       "Administration calls " + LongAddress().substr(0, 119) + "… for everything it shows",
       {LongAddress(), "10:26:53 · x", "none"}},
      {"no detail",
       false,
       State(SessionMode::NoEdition, PlatformReach::Unreachable, address, std::nullopt),
       "Can't reach the platform",
       "",
       {address, "10:26:53 · No answer.", "none"}},
      {"an attempt without an address",
       false,
       State(SessionMode::NoEdition, PlatformReach::Unreachable, std::nullopt, "No platform is bound."),
       "Can't reach the platform",
       "No platform address is bound",
       {"no platform bound", "10:26:53 · No platform is bound.", "none"}},
      {"locked, signed out",
       true,
       State(SessionMode::Locked, PlatformReach::SignedOut, address, "x", "ann"),
       "Sign in to administer",
       "The platform answered, but accepts no account ",
       {"nobody the platform accepts", "not read until you sign in", "Tenant Admin (a team role)"}},
      {"locked, refused, no account",
       true,
       State(SessionMode::Locked, PlatformReach::Refused, address, "x"),
       "Administration needs Tenant Admin",
       "You are signed in as an account the platform did not name. No team you are in holds",
       {"an account the platform did not name", "none that hold ManageSecurity",
        "Tenant Admin (a team role)"}},
      {"locked, refused, account",
       true,
       State(SessionMode::Locked, PlatformReach::Refused, address, "x", "ann@example.test"),
       "Administration needs Tenant Admin",
       "You are signed in as ann@example.test. ",
       {"ann@example.test", "none that hold ManageSecurity", "Tenant Admin (a team role)"}},
      {"locked, none",
       true,
       std::nullopt,
       "Administration needs Tenant Admin",
       "You are signed in as an account the platform did not name.",
       {}},
  };
  for (const auto& c : cases) {
    // Adds the row's name to each failure reported in this pass of the loop, since the checks
    // below are shared by all rows.
    SCOPED_TRACE(c.name);
    // Held by the common base so that one set of checks serves both pages. Each pass makes a new
    // page, so no text can carry over from an earlier row.
    std::shared_ptr<SessionPage> page;
    if (c.locked) {
      auto locked = std::make_shared<LockedPage>();
      locked->Show(c.state);
      page = locked;
    } else {
      auto unreachable = std::make_shared<UnreachablePage>();
      unreachable->Show(c.state);
      page = unreachable;
    }
    EXPECT_EQ(page->Title()->Text(), c.title);
    if (!c.paragraph.empty()) {
      // A failed EXPECT_TRUE would print only false, so the whole paragraph is added to the
      // message.
      EXPECT_TRUE(StartsWith(page->Paragraph()->Text(), c.paragraph)) << page->Paragraph()->Text();
    }
    if (!c.facts.empty()) {
      // Comparing whole lists also fixes the number of facts at three for the rows that name them.
      EXPECT_EQ(Facts(*page), c.facts);
    }
  }
}

// One page goes through signed out and then refused. A Show that wrote the note only for the
// signed-out case would leave that text standing after the second call.
TEST(SessionPages, LockedNoteFollowsTheReachAndAnotherShowPutsItBack) {
  LockedPage page;
  // The note is there before any Show, so a page that has been given no state already reads as the
  // refused one does.
  EXPECT_EQ(page.Note()->Text(),
            "Ask a Tenant Admin to add an Entra group you belong to to a team that holds Tenant Admin.");
  page.Show(State(SessionMode::Locked, PlatformReach::SignedOut, Address, "x"));
  EXPECT_EQ(page.Note()->Text(),
            "What the account may do is the platform's answer after sign-in, not assumed from signing in.");
  page.Show(State(SessionMode::Locked, PlatformReach::Refused, Address, "x", "ann"));
  EXPECT_EQ(page.Note()->Text(),
            "Ask a Tenant Admin to add an Entra group you belong to to a team that holds Tenant Admin.");
  EXPECT_EQ(page.FactLabels()[0]->Text(), "Signed in as");
}

TEST(SessionPages, OfferingMovesButtonsToTheFrontOnce) {
  auto page = std::make_shared<UnreachablePage>();
  // A new unreachable page offers Retry without being asked to; signing in has to be offered.
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Retry", "Change platform URL"}));
  // Each offer is made twice to prove that repeating it changes nothing. If the second call
  // inserted again, the row would read "Sign in", "Sign in", "Change platform URL".
  page->OfferRetry(false);
  page->OfferRetry(false);
  page->OfferSignIn(true);
  page->OfferSignIn(true);
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Sign in", "Change platform URL"}));
  EXPECT_TRUE(page->OffersSignIn());
  EXPECT_FALSE(page->OffersRetry());
  // Taking the offers back restores the first row exactly, with Retry in front of the URL button
  // rather than appended after it.
  page->OfferSignIn(false);
  page->OfferRetry(true);
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Retry", "Change platform URL"}));

  LockedPage locked;
  // The locked page starts with an empty row, so the button offered next is its only one.
  EXPECT_TRUE(Actions(locked).empty());
  locked.OfferSignIn(true);
  locked.OfferSignIn(true);
  EXPECT_EQ(Actions(locked), (std::vector<std::string>{"Sign in"}));
}

TEST(SessionPages, ClicksRaiseTheirEvents) {
  auto page = std::make_shared<UnreachablePage>();
  // Sign in is not in the row of a new page, so it must be offered before it can be clicked. The
  // frame below comes after both offers and therefore shows all three buttons.
  page->OfferSignIn(true);
  page->OfferRetry(true);
  page_tests::PageScene scene(page);
  scene.Frame();
  std::vector<std::string> raised;
  // The three handlers append to one list, so the comparison proves that each click raises its own
  // event, once, and in the order of the clicks.
  page->RetryRequested.Subscribe([&] { raised.push_back("retry"); });
  page->ChangeUrlRequested.Subscribe([&] { raised.push_back("change"); });
  page->SignInRequested.Subscribe([&] { raised.push_back("sign in"); });
  scene.Click(*page->RetryButton());
  scene.Click(*page->ChangeUrlButton());
  scene.Click(*page->SignInButton());
  EXPECT_EQ(raised, (std::vector<std::string>{"retry", "change", "sign in"}));
}

TEST(SessionPages, TheCardIsCentredAndAThemeSwitchRecolours) {
  auto page = std::make_shared<UnreachablePage>();
  page->Show(State(SessionMode::NoEdition, PlatformReach::Unreachable, Address, "No answer: timed out."));
  page_tests::PageScene scene(page);
  scene.Save("administration-unreachable.png");
  const auto& card = page->FactsCard()->Bounds();
  EXPECT_FLOAT_EQ(card.Width(), 560);
  // With the width fixed at 560, this left edge leaves the same margin on both sides of the page.
  EXPECT_FLOAT_EQ(card.Left, (page_tests::PageScene::Width - 560) / 2);
  // Copied rather than referenced, because these colours are still compared after the theme has
  // been switched.
  const auto dark = scene.Theme().Data().Colors;
  EXPECT_EQ(page->Glyph()->Color(), dark.StatusWarnText);
  EXPECT_EQ(page->Paragraph()->Color(), dark.TextMuted);
  EXPECT_EQ(page->Note()->Color(), dark.TextDisabled);
  EXPECT_EQ(page->FactLabels()[2]->Color(), dark.TextMuted);

  // Show is not called again after the switch. The new colours have to arrive through the theme
  // and the next frame alone.
  tirsane::Theme::SetCurrent(tirsane::ThemeData::Light());
  scene.Frame();
  const auto& light = tirsane::Theme::Current()->Colors;
  // If both themes had the same muted colour, the checks below would pass without any recolouring,
  // so the test stops here in that case.
  ASSERT_NE(light.TextMuted, dark.TextMuted);
  EXPECT_EQ(page->Glyph()->Color(), light.StatusWarnText);
  EXPECT_EQ(page->Paragraph()->Color(), light.TextMuted);
  EXPECT_EQ(page->Note()->Color(), light.TextDisabled);
  EXPECT_EQ(page->FactLabels()[0]->Color(), light.TextMuted);

  auto locked = std::make_shared<LockedPage>();
  locked->Show(State(SessionMode::Locked, PlatformReach::Refused, Address, "x", "ann@example.test"));
  locked->OfferSignIn(true);
  page_tests::PageScene lockedScene(locked);
  lockedScene.Save("administration-locked.png");
  // The locked icon keeps its own colour.
  EXPECT_FALSE(locked->Glyph()->Color().has_value());
}

TEST(SessionPages, AFactTooLongForItsCellKeepsClearOfItsLabel) {
  auto page = std::make_shared<UnreachablePage>();
  // The address is 30 + 200 = 230 characters without a space, which leaves no word boundary to
  // wrap at.
  page->Show(State(SessionMode::NoEdition, PlatformReach::Unreachable,
                   "https://platform.example.test/" + std::string(200, 'p'), "No answer: timed out."));
  page_tests::PageScene scene(page);
  for (int frame = 0; frame < 3; ++frame) scene.Frame();
  const auto& card = page->FactsCard()->Bounds();
  // Labels and values are paired by index. A value must start strictly to the right of its label
  // but may touch the card's right edge.
  for (std::size_t row = 0; row < page->FactValues().size(); ++row) {
    const auto& value = page->FactValues()[row]->Bounds();
    EXPECT_GT(value.Left, page->FactLabels()[row]->Bounds().Right) << row;
    EXPECT_LE(value.Right, card.Right) << row;
  }
}

// The last attempt's detail tells the user what to do: it wraps inside the card, which grows, rather
// than being cut mid-word.
TEST(SessionPages, AnInstructionInAFactWrapsAndTheCardGrows) {
  const std::string detail = "No platform is bound to this install. Set the platform URL in Settings.";
  auto page = std::make_shared<UnreachablePage>();
  page->Show(State(SessionMode::NoEdition, PlatformReach::Unreachable, std::nullopt, detail));
  page_tests::PageScene scene(page);
  scene.Save("administration-unreachable-no-platform.png");
  // Row 1 is the last attempt. The cast gives access to the wrapped lines, and the assertion after
  // it stops the test before a null pointer is used.
  auto attempt = std::dynamic_pointer_cast<tirsane::TextBlock>(page->FactValues()[1]);
  ASSERT_TRUE(attempt);
  const auto& lines = attempt->Lines();
  ASSERT_GE(lines.size(), 2u);
  // Joining the lines with single spaces must give back the whole fact. A break inside a word
  // would put a space into that word, and a dropped word would be missing, so either one fails
  // here.
  EXPECT_EQ(base::Join(" ", lines), "10:26:53 \u00b7 " + detail);
  const auto& card = page->FactsCard()->Bounds();
  const auto& value = attempt->Bounds();
  // 130 is the height of the card when the detail fits, as the end of this test shows, so anything
  // above it means that the card has grown.
  EXPECT_GT(card.Height(), 130);
  EXPECT_GT(value.Left, page->FactLabels()[1]->Bounds().Right);
  // The growth has to push everything below it down: the third fact starts under the wrapped text,
  // 14 units stay free at the bottom of the card, and the buttons begin at least 16 units below
  // it.
  EXPECT_LE(value.Bottom, page->FactValues()[2]->Bounds().Top);
  EXPECT_LE(page->FactValues()[2]->Bounds().Bottom, card.Bottom - 14);
  EXPECT_GE(page->ActionRow()->Bounds().Top, card.Bottom + 16);

  // A detail that fits keeps the card's own height.
  page->Show(State(SessionMode::NoEdition, PlatformReach::Unreachable, Address, "No answer."));
  // The page that has just grown is reused, so this also proves that the card shrinks back when a
  // short detail replaces the long one.
  for (int frame = 0; frame < 3; ++frame) scene.Frame();
  EXPECT_FLOAT_EQ(page->FactsCard()->Bounds().Height(), 130);
}

}  // namespace
}  // namespace modules::administration
