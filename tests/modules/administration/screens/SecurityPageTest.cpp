/*
 * Checks the security page, which shows one category at a time out of two separate platform
 * answers, configuration and consent. Show hands the page both answers, the search box or the
 * category list picks the category, and the helpers read the facts and body that result. The
 * fixture puts the page in a scene, sends clicks and keys through it and records each enforcement
 * request. Turning enforcement on is requested at once, while turning it off waits for a
 * confirmation dialog.
 */
#include "modules/administration/screens/SecurityPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/administration/screens/PageScene.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/StackPanel.h"

namespace modules::administration {
namespace {

using tirsane::InfoBarSeverity;

// The two answers stay separate so that a case can let one fail while the other succeeds.
SecurityOverview Overview(PlatformAnswer<SecurityState> config, PlatformAnswer<GraphConsent> consent) {
  return SecurityOverview{std::move(config), std::move(consent)};
}

// Only the flag varies. The fixed "0f8c-admin" and 7 come back later as the bootstrap
// administrator and the configuration version.
PlatformAnswer<SecurityState> Config(bool enforcement) {
  return PlatformAnswer<SecurityState>::Answered(SecurityState{enforcement, "0f8c-admin", 7});
}

// The flags decide the status: (false, false) reads "Fallback off", (true, true) reads "Granted",
// and (true, false) brings the "Consent required" notice. The explanation is a fixed text so that
// a test can look for it among the facts.
PlatformAnswer<GraphConsent> Consent(bool enabled, bool granted) {
  return PlatformAnswer<GraphConsent>::Answered(
      GraphConsent{enabled, granted, "the platform's own words", "https://login.example.test/consent"});
}

// Keeps order and repeats, which matters because the consent facts use the same label more than
// once.
std::vector<std::string> Labels(const SecurityPage& page) {
  std::vector<std::string> labels;
  for (const auto& fact : page.Facts()) labels.push_back(fact.first);
  return labels;
}

// Compares by identity among the direct children only. The page hands out its notice even while it
// is not drawn, so holding the pointer does not show that it is in the body.
bool InBody(const SecurityPage& page, const tirsane::UiElement* element) {
  for (const auto& child : page.Body()->Children())
    if (child.get() == element) return true;
  return false;
}

// The heading of the body: the category in capitals.
std::string Heading(const SecurityPage& page) {
  // The cast result is used unchecked: the body must have a first child, and that child must be a
  // label.
  return std::dynamic_pointer_cast<tirsane::Label>(page.Body()->Children().front())->Text();
}

// Setting the text is enough to make the page filter, with no key or frame needed. If the current
// category drops out, the page moves to one that matches; if nothing matches, it stays where it
// was.
void Search(SecurityPage& page, const std::string& text) {
  page.SearchBox()->SetText(text);
}

TEST(SecurityPage, ANewPageHasReadNothing) {
  auto page = std::make_shared<SecurityPage>();
  EXPECT_EQ(Heading(*page), "ENFORCEMENT");
  EXPECT_EQ(page->Category(), "Enforcement");
  // A page that was never given an answer says so through its notice, so an empty fact list is not
  // taken for an empty platform.
  ASSERT_TRUE(InBody(*page, page->Notice().get()));
  EXPECT_EQ(page->Notice()->Severity(), InfoBarSeverity::Error);
  EXPECT_EQ(page->Notice()->Title(), "Not read yet");
  EXPECT_EQ(page->Notice()->Message(), "Security is read when Administration opens.");
  EXPECT_EQ(page->StatusLabel()->Text(), "Reading the platform…");
  EXPECT_TRUE(page->Facts().empty());
  EXPECT_FALSE(page->ConsentPageButton()->IsEnabled());
  EXPECT_FALSE(page->TransferButton()->IsEnabled());
}

TEST(SecurityPage, EachCategoryDrawsFromItsOwnAnswer) {
  struct Case {
    const char* name;
    SecurityOverview overview;
    const char* category;
    std::optional<InfoBarSeverity> notice;  // none: no notice in the body
    const char* noticeTitle;
    std::vector<std::string> labels;
  };
  const auto refused = PlatformAnswer<SecurityState>::Refused("Refused this account (403).");
  const auto unreachable = PlatformAnswer<SecurityState>::Unreachable("No answer: timed out.");
  // "Permission" and "Used for" appear twice, once for each permission, so facts have to stay an
  // ordered list and cannot be keyed by label.
  const std::vector<std::string> consentLabels{"Status",     "Permission", "Used for",
                                               "Permission", "Used for",   "Consent URL"};
  // The configuration answer feeds both Enforcement and Administrators, so its refusal blanks the
  // two of them, while Graph consent still draws from its own answer. A missing consent is
  // different: it adds a notice but keeps all six facts.
  const std::vector<Case> cases{
      {"enforcement",
       Overview(Config(true), Consent(true, true)),
       "Enforcement",
       std::nullopt,
       "",
       {"Enforce roles", "Configuration version"}},
      {"administrators",
       Overview(Config(true), Consent(true, true)),
       "Administrators",
       std::nullopt,
       "",
       {"Bootstrap administrator", "Role"}},
      {"config refused: enforcement",
       Overview(refused, Consent(true, true)),
       "Enforcement",
       InfoBarSeverity::Warning,
       "The platform did not answer",
       {}},
      {"config refused: administrators",
       Overview(refused, Consent(true, true)),
       "Administrators",
       InfoBarSeverity::Warning,
       "The platform did not answer",
       {}},
      {"config refused: consent has its own answer", Overview(refused, Consent(false, false)),
       "Graph consent", std::nullopt, "", consentLabels},
      {"config unreachable",
       Overview(unreachable, Consent(true, true)),
       "Enforcement",
       InfoBarSeverity::Error,
       "The platform did not answer",
       {}},
      {"consent signed out",
       Overview(Config(true), PlatformAnswer<GraphConsent>::SignedOut("Sign in.")),
       "Graph consent",
       InfoBarSeverity::Warning,
       "The platform did not answer",
       {}},
      {"consent required", Overview(Config(true), Consent(true, false)), "Graph consent",
       InfoBarSeverity::Warning, "Consent required", consentLabels},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new page for each case keeps the search text and category of the previous one from leaking
    // in.
    auto page = std::make_shared<SecurityPage>();
    page->Show(c.overview);
    // Enforcement is where a new page starts, so its cases also cover the page with no search at
    // all.
    if (std::string(c.category) != "Enforcement") Search(*page, c.category);
    EXPECT_EQ(page->Category(), c.category);
    EXPECT_EQ(InBody(*page, page->Notice().get()), c.notice.has_value());
    if (c.notice) {
      EXPECT_EQ(page->Notice()->Severity(), *c.notice);
      EXPECT_EQ(page->Notice()->Title(), c.noticeTitle);
    }
    EXPECT_EQ(Labels(*page), c.labels);
    // The status line sums up both answers, so it does not depend on the category on show.
    EXPECT_EQ(page->StatusLabel()->Text(), c.overview.Summary());
  }
}

TEST(SecurityPage, FactsSayWhatThePlatformHolds) {
  auto page = std::make_shared<SecurityPage>();
  page->Show(Overview(Config(false), Consent(false, false)));
  EXPECT_EQ(page->Facts(),
            (std::vector<SecurityPage::Fact>{{"Enforce roles", "Off"}, {"Configuration version", "7"}}));
  EXPECT_FALSE(page->Toggle()->IsOn());

  Search(*page, "graph");
  EXPECT_EQ(page->Facts().front(), (SecurityPage::Fact{"Status", "Fallback off"}));
  EXPECT_EQ(page->Facts()[1], (SecurityPage::Fact{"Permission", "GroupMember.Read.All"}));
  // Index 4 is the second "Used for", belonging to the second permission; index 1 above is the
  // first "Permission".
  EXPECT_EQ(page->Facts()[4],
            (SecurityPage::Fact{"Used for", "the organisation's display name in the title bar"}));
  EXPECT_EQ(page->Facts().back(), (SecurityPage::Fact{"Consent URL", "https://login.example.test/consent"}));
  // The platform's own explanation stays out of the page.
  for (const auto& fact : page->Facts()) EXPECT_NE(fact.second, "the platform's own words");

  // The search text is still "graph", and a new Show keeps the category, so the first fact is the
  // consent status again.
  page->Show(Overview(Config(true), Consent(true, true)));
  EXPECT_EQ(page->Facts().front(), (SecurityPage::Fact{"Status", "Granted"}));
  EXPECT_EQ(page->StatusLabel()->Text(), "Enforcement on · Graph consent granted");
  Search(*page, "admin");
  EXPECT_EQ(page->Facts(), (std::vector<SecurityPage::Fact>{{"Bootstrap administrator", "0f8c-admin"},
                                                            {"Role", "Tenant Admin"}}));
  EXPECT_TRUE(InBody(*page, page->TransferButton().get()));
}

TEST(SecurityPage, SearchFiltersCategoriesAndKeepsTheSelection) {
  auto page = std::make_shared<SecurityPage>();
  page->Show(Overview(Config(true), Consent(true, false)));
  Search(*page, "GRAPH");
  EXPECT_EQ(page->ShownCategories(), (std::vector<std::string>{"Graph consent"}));
  EXPECT_EQ(page->Category(), "Graph consent");
  // The index counts within the filtered list: Graph consent is 0 when it stands alone and 1 once
  // all categories are back.
  EXPECT_EQ(page->CategoryList()->SelectedIndex(), 0);
  Search(*page, "");
  EXPECT_EQ(page->ShownCategories(), SecurityPage::Categories());
  EXPECT_EQ(page->Category(), "Graph consent");
  EXPECT_EQ(page->CategoryList()->SelectedIndex(), 1);
  // Held for an identity check: a search without a match must leave this very body in place and
  // not build another with the same content.
  auto body = page->Body();
  Search(*page, "zzz");
  EXPECT_TRUE(page->ShownCategories().empty());
  EXPECT_TRUE(page->CategoryList()->Items().empty());
  EXPECT_EQ(page->Body(), body);
  EXPECT_EQ(Heading(*page), "GRAPH CONSENT");
}

// Starts with enforcement on and consent still required, so a first click on the toggle means
// turning it off.
class SecurityPageScene : public ::testing::Test {
 protected:
  SecurityPageScene() {
    page_->Show(Overview(Config(true), Consent(true, false)));
    // Every request is recorded in order, so a test can tell none from one and see which value was
    // asked for.
    page_->EnforcementRequested.Subscribe([this](bool on) { requested_.push_back(on); });
    // Clicks aim at the middle of an element's bounds, so the page needs a rendered frame before
    // the first one.
    scene_.Frame();
  }

  // Clicks the toggle off and answers whether the confirmation opened.
  bool ToggleOff() {
    // Expects the toggle to be on and in the body. The scene and the page must both know the
    // dialog, since later steps close it through the scene and find its buttons through the page.
    scene_.Click(*page_->Toggle());
    return scene_.Scene().Dialogs().size() == 1 && page_->ConfirmationDialog() != nullptr;
  }
  // Only for use while the confirmation is open. An unknown text gives null, which the callers
  // dereference.
  std::shared_ptr<tirsane::Button> DialogButton(const std::string& text) {
    for (const auto& button : page_->ConfirmationDialog()->Buttons())
      if (button->Text() == text) return button;
    return nullptr;
  }

  // Must come before the scene, whose initialiser takes the page.
  std::shared_ptr<SecurityPage> page_ = std::make_shared<SecurityPage>();
  page_tests::PageScene scene_{page_};
  std::vector<bool> requested_;
};

TEST_F(SecurityPageScene, TurningOnAsksAtOnce) {
  page_->Show(Overview(Config(false), Consent(true, false)));
  // Show may have redrawn the body, so a frame has to lay the toggle out again before the click
  // takes its position.
  scene_.Frame();
  scene_.Click(*page_->Toggle());
  EXPECT_EQ(requested_, std::vector<bool>{true});
  EXPECT_TRUE(scene_.Scene().Dialogs().empty());
}

TEST_F(SecurityPageScene, TurningOffAsksFirstAndCancelPutsTheToggleBack) {
  ASSERT_TRUE(ToggleOff());
  EXPECT_TRUE(requested_.empty());
  // Refers to the dialog the page holds, so it is read only before the Cancel click below closes
  // that dialog.
  const auto& dialog = *page_->ConfirmationDialog();
  EXPECT_EQ(dialog.Title(), "Turn enforcement off?");
  EXPECT_EQ(dialog.Width(), 440);
  ASSERT_EQ(dialog.Buttons().size(), 2u);
  EXPECT_EQ(dialog.Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(dialog.Buttons()[1]->Text(), "Turn off");
  scene_.Save("administration-security-confirm.png");

  scene_.Click(*DialogButton("Cancel"));
  EXPECT_TRUE(scene_.Scene().Dialogs().empty());
  // The click had already moved the toggle, so cancelling has to put it back to what the platform
  // still holds.
  EXPECT_TRUE(page_->Toggle()->IsOn());
  EXPECT_TRUE(requested_.empty());

  // Opening it a second time shows that a cancelled confirmation does not block the next, and
  // Escape then has to act just like Cancel.
  ASSERT_TRUE(ToggleOff());
  scene_.Key(tirsane::Key::Escape);
  EXPECT_TRUE(scene_.Scene().Dialogs().empty());
  EXPECT_EQ(page_->ConfirmationDialog(), nullptr);
  EXPECT_TRUE(page_->Toggle()->IsOn());
  EXPECT_TRUE(requested_.empty());
}

TEST_F(SecurityPageScene, TurnOffClosesTheDialogAndAsksForFalse) {
  ASSERT_TRUE(ToggleOff());
  scene_.Click(*DialogButton("Turn off"));
  EXPECT_TRUE(scene_.Scene().Dialogs().empty());
  // Exactly one entry: moving the toggle sent nothing, and the dialog's button sent the false.
  EXPECT_EQ(requested_, std::vector<bool>{false});
}

TEST_F(SecurityPageScene, AShowWhileConfirmingRedrawsAndLeavesTheDialogOpen) {
  ASSERT_TRUE(ToggleOff());
  // An opening that finished meanwhile: the toggle follows the platform, nothing is asked.
  page_->Show(Overview(Config(true), Consent(true, true)));
  scene_.Frame();
  EXPECT_TRUE(page_->Toggle()->IsOn());
  EXPECT_TRUE(requested_.empty());
  EXPECT_EQ(scene_.Scene().Dialogs().size(), 1u);
  // The open confirmation outlives the redraw, so its button still sends the request although the
  // toggle reads on again.
  scene_.Click(*DialogButton("Turn off"));
  EXPECT_EQ(requested_, std::vector<bool>{false});
  EXPECT_TRUE(scene_.Scene().Dialogs().empty());
}

TEST_F(SecurityPageScene, CopyPutsTheConsentUrlOnTheClipboard) {
  // The copy button belongs to the consent category, so that must be on show, and the frames
  // rendered by Save give the button its place before the click.
  Search(*page_, "graph");
  scene_.Save("administration-security-consent.png");
  scene_.Click(*page_->CopyButton());
  EXPECT_EQ(scene_.Clipboard().Content, "https://login.example.test/consent");

  // Without a consent address nothing is copied.
  page_->Show(
      Overview(Config(true), PlatformAnswer<GraphConsent>::Answered(GraphConsent{true, false, {}, {}})));
  scene_.Frame();
  scene_.Click(*page_->CopyButton());
  // The count shows that the second click wrote nothing; the content alone could not, as the first
  // address would still be there.
  EXPECT_EQ(scene_.Clipboard().Writes, 1);
}

TEST_F(SecurityPageScene, DrawsTheEnforcementCategory) {
  scene_.Save("administration-security-enforcement.png");
  EXPECT_TRUE(InBody(*page_, page_->Toggle().get()));
  EXPECT_GT(page_->Toggle()->Bounds().Width(), 0);
  EXPECT_GT(page_->CategoryList()->Bounds().Width(), 0);
}

// Tab reaches the category list; from there every key that moves its mark shows the marked category.
TEST_F(SecurityPageScene, TheKeysShowTheCategoryTheyMark) {
  // The limit of eight ends the loop if Tab never reaches the list, and the assertion after it
  // then reports the failure.
  for (int i = 0; i < 8 && scene_.Scene().Focused() != page_->CategoryList().get(); ++i)
    scene_.Key(tirsane::Key::Tab);
  ASSERT_EQ(scene_.Scene().Focused(), page_->CategoryList().get());
  // The steps take the selected index from 0 through 1, 2, 1, 1 and back to 0. Enter confirms the
  // marked row and does not move it.
  const struct {
    tirsane::Key key;
    const char* heading;
  } steps[] = {
      {tirsane::Key::Down, "GRAPH CONSENT"}, {tirsane::Key::Down, "ADMINISTRATORS"},
      {tirsane::Key::Up, "GRAPH CONSENT"},   {tirsane::Key::Enter, "GRAPH CONSENT"},
      {tirsane::Key::Up, "ENFORCEMENT"},
  };
  for (const auto& step : steps) {
    scene_.Key(step.key);
    EXPECT_EQ(Heading(*page_), step.heading);
    // Stops here if there is no category, because the next lines dereference it.
    ASSERT_TRUE(page_->Category());
    EXPECT_EQ(base::ToUpperInvariant(*page_->Category()), step.heading);
    // The distance from the start of the shown list is the expected index, for example 2 for
    // Administrators when all three are shown.
    EXPECT_EQ(
        page_->CategoryList()->SelectedIndex(),
        std::find(page_->ShownCategories().begin(), page_->ShownCategories().end(), *page_->Category()) -
            page_->ShownCategories().begin());
  }
  // A click shows its row as the keys do.
  auto& list = *page_->CategoryList();
  // Aims at the middle of the second row: past the padding, all of row 0 and half of row 1. With a
  // padding of 4 and rows of 32, that is 4 + 32 + 16 = 52 below the top of the list.
  const tirsane::gfx::Point at{
      list.Bounds().MidX(), list.Bounds().Top + list.Padding() + list.RowHeight(0) + list.RowHeight(1) / 2};
  // Sent to the scene directly, because PageScene's own click would aim at the middle of the whole
  // list instead of this row.
  scene_.Scene().PointerMove(at);
  scene_.Scene().PointerDown({at});
  scene_.Scene().PointerUp({at});
  EXPECT_EQ(page_->Category(), "Graph consent");
  EXPECT_EQ(list.SelectedIndex(), 1);
}

TEST(SecurityPage, OutsideASceneTurningOffOnlyKeepsTheDialog) {
  auto page = std::make_shared<SecurityPage>();
  page->Show(Overview(Config(true), Consent(true, true)));
  std::vector<bool> requested;
  page->EnforcementRequested.Subscribe([&](bool on) { requested.push_back(on); });
  // Without a scene there is nothing to click, so the toggle's event is raised by hand. The page
  // still makes its dialog and keeps it, and nothing is requested because nobody has confirmed.
  page->Toggle()->Toggled.Invoke(false);
  EXPECT_NE(page->ConfirmationDialog(), nullptr);
  EXPECT_TRUE(requested.empty());
}

}  // namespace
}  // namespace modules::administration
