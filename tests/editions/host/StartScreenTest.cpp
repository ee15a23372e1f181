/*
 * Drives the start screen through the start-up flow with fake sessions and a local install, and
 * checks its layout, wording, colours and keyboard focus. The flow tests store connections or
 * start from an empty profile, begin a startup, then act as a user would by clicking, typing or
 * pressing keys. After each action they run frames until the expected step is reached and only
 * then read the screen. Screens are compared as text: "# " marks the title, square brackets a
 * button and "<address>" the address box. Theme, profile folder and options are set before the
 * startup begins, because it is built from them.
 */
#include "host/startup/StartScreen.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "editions/HaulvaneApps.h"
#include "host/install/InstallConnectionStore.h"
#include "host/startup/StartupFixture.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeScope.h"

namespace host {
namespace {

using host_tests::StartupFixture;
using Texts = std::vector<std::string>;
namespace gfx = tirsane::gfx;

// A sign-in that stays under way until the test lets it finish.
class PendingSession : public IInstallSession {
 public:
  // Hands out the task of pending_, so whoever awaits the initialisation stays suspended until
  // Finish completes it. That holds the flow in its working step for as long as a test needs.
  base::Task<void> InitializeAsync() override { return pending_.GetTask(); }
  std::optional<std::string> AccountName() const override { return std::nullopt; }
  base::Task<std::optional<std::string>> SilentTokenAsync(base::CancellationToken) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  base::Task<void> SignOutAsync() override { return base::Task<void>::CompletedTask(); }
  std::shared_ptr<MsalSignInSession> SignInSession() const override { return nullptr; }
  void Finish() { pending_.TrySetResult(); }

 private:
  base::TaskCompletionSource<void> pending_;
};

class StartScreenTest : public StartupFixture {
 protected:
  // The session factory returns null, which is enough for tests that only construct and lay out a
  // screen and never start the flow.
  std::shared_ptr<InstallStart> IdleFlow() {
    return std::make_shared<InstallStart>(false, options_, install_.http,
                                          [](const InstallConnection&) { return nullptr; });
  }

  std::shared_ptr<HaulvaneStartup> Begin(const HaulvaneAppManifest& manifest, bool connect,
                                         HaulvaneStartup::Substitutes substitutes) {
    // Result() blocks until the startup object exists. The flow's steps still have to be reached
    // by running frames afterwards, so callers wait for a step before reading the screen.
    return HaulvaneStartup::BeginAsync(manifest, options_, connect, std::move(substitutes)).Result();
  }

  // The colour the message (the column's last piece) is drawn in.
  static std::optional<gfx::Color> MessageColor(const StartScreen& screen) {
    // The cast gives null when the last piece is a button or the address box, and the result is
    // then nullopt, which equals no theme colour. The column must have at least one child, since
    // back() on an empty list is undefined.
    auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(screen.Column()->Children().back());
    return text ? text->Color() : std::nullopt;
  }

  // The theme is part of the file name, so the dark and light passes of one test do not overwrite
  // each other's pictures.
  void Snap(HaulvaneStartup& startup, const std::string& name, const std::string& theme) {
    Frame(startup);
    Frame(startup);
    Save(name + "-" + theme);
  }
};

TEST_F(StartScreenTest, ColumnSitsNarrowInTheUpperMiddle) {
  struct Case {
    float width, height;
    gfx::Rect column;
  };
  // The expected column is at most 440 wide, centred, with side margins of 24: 1280 gives (1280 -
  // 440) / 2 = 420, and 400 gives 24 to 376. At width 30 the margins do not fit, so both edges
  // meet at 15. The top is 18% of the height but at least 40: 820 gives 147.6, while 200 would
  // give 36 and becomes 40.
  const Case cases[] = {
      {400, 820, gfx::Rect::FromLTRB(24, 147.6f, 376, 820)},
      {1280, 820, gfx::Rect::FromLTRB(420, 147.6f, 860, 820)},
      {30, 200, gfx::Rect::FromLTRB(15, 40, 15, 200)},
      {1280, 30, gfx::Rect::FromLTRB(420, 40, 860, 40)},  // never a negative height
  };
  StartScreen screen("Quarnix Admin", IdleFlow());
  for (const auto& c : cases) {
    screen.SetBounds(gfx::Rect::FromXYWH(0, 0, c.width, c.height));
    screen.Layout();
    const gfx::Rect got = screen.Column()->Bounds();
    EXPECT_NEAR(got.Left, c.column.Left, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(got.Top, c.column.Top, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(got.Right, c.column.Right, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(got.Bottom, c.column.Bottom, 1e-3) << c.width << "x" << c.height;
  }
  // Before any step the flow is under way, without an install: the application's title.
  EXPECT_EQ(Pieces(screen), Texts{"# Quarnix Admin"});
  EXPECT_THROW(StartScreen("Quarnix Admin", nullptr), base::ArgumentNullException);
}

TEST_F(StartScreenTest, EveryStepDrawsItsPiecesInBothThemes) {
  for (auto [data, theme] :
       {std::pair{tirsane::ThemeData::Dark(), "dark"}, std::pair{tirsane::ThemeData::Light(), "light"}}) {
    SCOPED_TRACE(theme);
    tirsane::testing::ThemeScope scope(data);
    const auto& colors = data->Colors;
    // A fresh profile for each theme keeps connections stored in the dark pass out of the light
    // one.
    host_tests::TestFolder profile;
    options_ = {profile / "p", true, true};
    authority_.SetUser({.Roles = {"User"}});
    // Two stored installs let the company step show a list. Only the second points at the local
    // test server; the first is there to be listed and is never opened.
    InstallConnectionStore::Write(options_, {"zulu.example.com", "Zulu", "t", "c", {"s"}, "https://d/", {}});
    InstallConnectionStore::Write(options_, {install_.Host(),
                                             "Acme",
                                             "tenant-1",
                                             "client-1",
                                             {"api://acme/.default"},
                                             install_.Address("/data/"),
                                             install_.Address("/api/")});
    // With the connections written and then forgotten, the flow opens on the find-company step,
    // yet both are still offered on the company step below.
    InstallConnectionStore::Forget(options_);

    // The builder runs while the screen says the application is opening; it then fails.
    Texts opening;
    // Declared ahead of the builder, which captures it by reference and dereferences it. This
    // works because the builder runs only after an environment is picked, long after Begin has
    // assigned the pointer.
    std::shared_ptr<HaulvaneStartup> startup;
    auto substitutes = Fakes([&](std::shared_ptr<tirsane::UiScene>,
                                 std::shared_ptr<IInstallSession>) -> std::shared_ptr<HaulvaneApp> {
      opening = Pieces(*startup->Screen());
      auto picture = gfx::Surface::Create(Width, Height);
      picture->Canvas().Clear(colors.AppBackground);
      startup->Screen()->Draw(picture->Canvas());
      picture->SavePng(
          (std::filesystem::temp_directory_path() / ("start-screen-opening-" + std::string(theme) + ".png"))
              .string());
      // This text comes back as the last piece of the open-failed screen, which shows that the
      // builder's own reason reaches the user.
      throw base::InvalidOperationException("The shell did not build.");
    });
    WithFinder(substitutes);
    startup = Begin(editions::HaulvaneApps::User(), false, substitutes);
    auto& screen = *startup->Screen();

    ASSERT_TRUE(StepBecomes(*startup, StartStep::FindCompany));
    EXPECT_EQ(Pieces(screen),
              (Texts{"# Sign in to Quarnix", "Sign in with your work account to see your companies.",
                     "[Sign in with Microsoft]", "[Enter an address instead]"}));
    Snap(*startup, "find-company", theme);

    Click(*startup, "Enter an address instead");
    ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
    const std::string acme = "Acme \u00B7 " + install_.Host();
    EXPECT_EQ(Pieces(screen),
              (Texts{"# Choose your company", "[" + acme + "]", "[Zulu \u00B7 zulu.example.com]",
                     "Or add another company by its Quarnix address.", "<address>", "[Add a company]",
                     "[Find companies with another account]"}));
    Snap(*startup, "choose-company", theme);

    // A failed connection keeps the typed address and says why, in the failure colour.
    Type(*startup, "127.0.0.1:1");
    Click(*startup, "Add a company");
    // The step is already ChooseCompany before the click, so waiting for the step alone could
    // succeed before the connection was tried. The message is what marks the failed attempt as
    // finished.
    ASSERT_TRUE(FramesUntil(*startup, [&] {
      return startup->Start()->Step() == StartStep::ChooseCompany && startup->Start()->Message();
    }));
    EXPECT_EQ(Pieces(screen).back(), "Can't reach 127.0.0.1:1. Check the address, or try again in a moment.");
    EXPECT_EQ(MessageColor(screen), colors.StatusFail);
    EXPECT_EQ(screen.AddressBox()->Text(), "127.0.0.1:1");
    Snap(*startup, "choose-company-failed", theme);

    // A known install resumes without discovery.
    const auto requests = install_.server.Requests().size();
    Click(*startup, acme);
    ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));
    EXPECT_EQ(install_.server.Requests().size(), requests);
    EXPECT_EQ(Pieces(screen),
              (Texts{"# Sign in to Acme", "Quarnix uses your work account at " + install_.Host() + ".",
                     "[Sign in with Microsoft]", "[Use another company]"}));
    Snap(*startup, "sign-in", theme);

    Click(*startup, "Sign in with Microsoft");
    ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseEnvironment));
    EXPECT_EQ(Pieces(screen),
              (Texts{"# Choose an environment",
                     "Acme has more than one environment. Pick the one to work in.", "[prod]", "[test]"}));
    Snap(*startup, "choose-environment", theme);

    // Picking an environment is what starts the builder. It records the opening screen in
    // `opening` and throws, so the flow passes through opening and ends at OpenFailed.
    Click(*startup, "test");
    ASSERT_TRUE(StepBecomes(*startup, StartStep::OpenFailed));
    EXPECT_EQ(opening, Texts{"# Opening Quarnix\u2026"});
    EXPECT_EQ(Pieces(screen), (Texts{"# Quarnix couldn't open", "[Try again]", "[Use another company]",
                                     "The shell did not build."}));
    EXPECT_EQ(MessageColor(screen), colors.StatusFail);
    Snap(*startup, "open-failed", theme);
  }
}

// A keyboard user on the company step: Tab walks the company buttons, the address box and the two
// buttons below it in the column's order and comes round again; the address box draws its 2 px accent
// outline while it has focus.
TEST_F(StartScreenTest, TabWalksTheColumnInOrderAndTheAddressBoxShowsItsFocus) {
  host_tests::TestFolder profile;
  options_ = {profile / "p", true, true};
  InstallConnectionStore::Write(options_, {"zulu.example.com", "Zulu", "t", "c", {"s"}, "https://d/", {}});
  InstallConnectionStore::Forget(options_);
  auto substitutes = Fakes();
  WithFinder(substitutes);
  auto startup = Begin(editions::HaulvaneApps::User(), false, substitutes);
  auto& screen = *startup->Screen();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::FindCompany));
  Click(*startup, "Enter an address instead");
  ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
  Frame(*startup);

  // Borrowed pointers, compared by identity with the scene's focus. They stay valid only while the
  // column keeps its children, so nothing here may move the flow to another step.
  std::vector<tirsane::UiElement*> column;
  for (const auto& child : screen.Column()->Children())
    if (child->IsFocusable()) column.push_back(child.get());
  ASSERT_EQ(column.size(), 4u);  // Zulu, the address box, "Add a company", "Find companies…"
  auto& scene = *startup->Scene();
  // Clearing the focus makes the first Tab land on the first piece, so the visited list lines up
  // with the column from its start.
  scene.SetFocus(nullptr);
  std::vector<tirsane::UiElement*> visited;
  for (std::size_t i = 0; i < column.size(); ++i) {
    scene.KeyDown({tirsane::Key::Tab});
    visited.push_back(scene.Focused());
  }
  EXPECT_EQ(visited, column);
  scene.KeyDown({tirsane::Key::Tab});
  EXPECT_EQ(scene.Focused(), column.front());
  scene.KeyDown({tirsane::Key::Tab, tirsane::KeyModifiers::Shift});
  EXPECT_EQ(scene.Focused(), column.back());

  const auto& box = screen.AddressBox();
  const auto accent = tirsane::Theme::Current()->Colors.Accent;
  // Samples the box's left edge halfway down, where the outline runs straight and no corner or
  // text interferes.
  const int x = static_cast<int>(box->Bounds().Left), y = static_cast<int>(box->Bounds().MidY());
  scene.SetFocus(nullptr);
  Frame(*startup);
  // Read without focus first; otherwise an accent pixel found later would not prove that focus put
  // it there.
  EXPECT_NE(surface_->ReadPixel(x, y), accent);
  // At most one round of Tabs, so a box that cannot be reached fails the assertion below instead
  // of looping forever.
  for (std::size_t i = 0; i < column.size() && scene.Focused() != box.get(); ++i)
    scene.KeyDown({tirsane::Key::Tab});
  ASSERT_EQ(scene.Focused(), box.get());
  Frame(*startup);
  EXPECT_EQ(surface_->ReadPixel(x, y), accent);

  // A button draws no focus of its own: after Tab the scene rings it a pixel outside its edge; a press on
  // it gives focus and no ring.
  const gfx::Rect zulu = column.front()->Bounds();
  // Two pixels left of the button, because the ring leaves a one-pixel gap: an edge at 420 is
  // sampled at x = 418.
  const int left = static_cast<int>(zulu.Left) - 2, mid = static_cast<int>(zulu.MidY());
  scene.SetFocus(nullptr);
  scene.KeyDown({tirsane::Key::Tab});
  ASSERT_EQ(scene.Focused(), column.front());
  Frame(*startup);
  EXPECT_EQ(surface_->ReadPixel(left, mid), accent);
  Save("tab-ring");
  scene.SetFocus(nullptr);
  scene.PointerDown({{zulu.MidX(), zulu.MidY()}});
  // The pointer leaves before the release, so the press gives focus without completing a click,
  // which would choose the company and replace the column.
  scene.PointerMove({0, 0});
  scene.PointerUp({{0, 0}});
  EXPECT_EQ(scene.Focused(), column.front());
  Frame(*startup);
  EXPECT_NE(surface_->ReadPixel(left, mid), accent);
}

TEST_F(StartScreenTest, RefusedAndWorkingSteps) {
  for (auto [data, theme] :
       {std::pair{tirsane::ThemeData::Dark(), "dark"}, std::pair{tirsane::ThemeData::Light(), "light"}}) {
    SCOPED_TRACE(theme);
    tirsane::testing::ThemeScope scope(data);
    host_tests::TestFolder profile;
    options_ = {profile / "p", false, true};

    // The admin edition refuses an account without the admin role.
    authority_.SetUser({.Roles = {"User"}});
    // The profile is empty, so the company step has no list to add to and its button reads
    // "Connect".
    auto admin = Begin(editions::HaulvaneApps::Admin(), true, Fakes());
    ASSERT_TRUE(StepBecomes(*admin, StartStep::ChooseCompany));
    Type(*admin, install_.Host());
    Click(*admin, "Connect");
    ASSERT_TRUE(StepBecomes(*admin, StartStep::SignInNeeded));
    Click(*admin, "Sign in with Microsoft");
    ASSERT_TRUE(StepBecomes(*admin, StartStep::Refused));
    EXPECT_EQ(
        Pieces(*admin->Screen()),
        (Texts{"# You can't open this app yet", "[Sign in with another account]", "[Use another company]",
               "Your account isn't in QuarnixAdmin, so it can't use the admin app. Ask your IT admin."}));
    Snap(*admin, "refused", theme);

    // Under way: the install's name as title and the status sentence, muted.
    host_tests::TestFolder another;
    // A second empty profile, so the install just connected by the refused run is not already
    // known to this one.
    options_ = {another / "p", false, true};
    auto pending = std::make_shared<PendingSession>();
    auto substitutes = Fakes();
    // Captures `pending` by reference; it is declared before `working` and so outlives the startup
    // that calls this.
    substitutes.SessionFor = [&](const InstallConnection&) { return pending; };
    auto working = Begin(editions::HaulvaneApps::Admin(), true, substitutes);
    ASSERT_TRUE(StepBecomes(*working, StartStep::ChooseCompany));
    Type(*working, install_.Host());
    // Enter in the address box submits the address just as a click on "Connect" does.
    working->Scene()->KeyDown({tirsane::Key::Enter});
    // The unfinished session keeps this sentence on screen, so the checks and the picture below
    // cannot race with the end of the sign-in.
    ASSERT_TRUE(
        FramesUntil(*working, [&] { return working->Start()->Message() == "Signing in to Acme\u2026"; }));
    EXPECT_EQ(Pieces(*working->Screen()), (Texts{"# Acme", "Signing in to Acme\u2026"}));
    EXPECT_EQ(MessageColor(*working->Screen()), data->Colors.TextMuted);
    Snap(*working, "working", theme);
    // Releases the awaiting flow, and the wait that follows lets it leave the working step before
    // the startup and its folder are destroyed.
    pending->Finish();
    ASSERT_TRUE(FramesUntil(*working, [&] { return working->Start()->Step() != StartStep::Working; }));
  }
}

}  // namespace
}  // namespace host
