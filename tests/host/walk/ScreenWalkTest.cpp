/*
 * Tests the walk that shows a host's screens one after another, draws each to an off-screen
 * surface, saves a PNG and records its ink, time, text findings or error. The fixture keeps a
 * stage at the scene's root; tests register modules, then Walk hands the walker a callback that
 * swaps the stage's content. WalkShell turns a selected caption into a page whose painted area is
 * known, so the expected ink can be computed by InkOf. Tests of a single Draw put content on the
 * stage directly, and the rest call the static helpers or run the complete walk on the host
 * thread.
 */
#include "host/walk/ScreenWalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IWalkCommandSource.h"
#include "host/composition/ModuleComposition.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/Label.h"
#include "tirsane/editor/CodeView.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/CanvasBands.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/maps/LabelSprites.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace host {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Color;
using tirsane::gfx::Rect;
using Screen = ScreenWalk::Screen;

// The fixture clears the scene to this colour, so a pixel read back as White from a PNG is one
// that no element painted.
constexpr Color White = 0xFFFFFFFFu;
constexpr Color Red = 0xFFD03030u;
constexpr Color Blue = 0xFF3050D0u;

// Paints one fixed rectangle of the window whatever its own bounds, so each screen's ink is known exactly;
// or throws from drawing.
class Patch : public tirsane::Panel {
 public:
  Patch(Rect area, Color color, bool throws = false) : area_(area), color_(color), throws_(throws) {}

  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    // The message has two lines because a screen keeps the full text in its Error, while the
    // report prints a failure's first line alone.
    if (throws_) throw base::InvalidOperationException("the patch would not paint\nits second line");
    tirsane::gfx::Paint paint;
    paint.Color = color_;
    canvas.DrawRect(area_, paint);
  }

 private:
  Rect area_;
  Color color_;
  bool throws_;
};

// Anchored at the bottom-right corner: the top-left pixel is what the walk measures ink against.
std::shared_ptr<UiElement> PatchOf(float width, float height, Color color = Red) {
  // The numbers assume the 1280 × 820 window. A 640 × 412 patch begins at pixel (640, 408) and
  // leaves (0, 0) in the clear colour. A 1280 × 820 patch covers that corner too, so nothing
  // differs from it and the ink is 0, not 1.
  return std::make_shared<Patch>(Rect::FromXYWH(1280 - width, 820 - height, width, height), color);
}

// The text check's fixture: labels where each case puts them, and text drawn straight on the canvas.
class TextFixture : public tirsane::Panel {
 public:
  using Painter = std::function<void(tirsane::gfx::Canvas&, const tirsane::gfx::Font&)>;

  void Put(const std::string& text, Rect at) {
    auto label = std::make_shared<tirsane::Label>();
    label->SetText(text);
    label->SetColor(Color(0xFF202020u));
    label->SetBounds(at);
    AddChild(label);
  }
  // The painter runs later, at each draw and once per window size, when the function that set it
  // has already returned. Whatever it captures by reference must still be alive then.
  void SetPainter(Painter painter) { painter_ = std::move(painter); }

  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    // An empty painter is normal, as in fixtures made of labels alone; calling an empty
    // std::function would throw.
    if (painter_) painter_(canvas, tirsane::Theme::Current()->Typography.SemiBoldFont(13));
  }

 private:
  Painter painter_;
};

// A module shell that shows the page `pageFor` gives for the selected caption. Its rail is not in the
// tree, so only the pages ink the window.
class WalkShell : public tirsane::ModuleShell {
 public:
  using PageFor = std::function<std::shared_ptr<UiElement>(WalkShell&, const std::string& caption)>;

  // Captions go in before the subscription, so filling the rail cannot call pageFor_. The landing
  // page comes last, once area_ has been added. `pageFor` may be null if no selection ever reaches
  // the handler, as for a shell without captions.
  WalkShell(std::vector<std::string> captions, std::shared_ptr<UiElement> landing, PageFor pageFor)
      : ModuleShell(std::make_shared<tirsane::NavigationView>()), pageFor_(std::move(pageFor)) {
    SetCaptions(std::move(captions));
    Add(area_, 0, 1);
    selection_ = Nav()->SelectionChanged().SubscribeScoped([this](std::int32_t index) {
      const auto& items = Nav()->Items();
      // An index below zero or past the rail's end leaves the present page where it is. The
      // caption passed on is a reference into the navigation item, so a page function that
      // rebuilds the rail must be done with the caption first.
      if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        ShowPage(pageFor_(*this, items[static_cast<std::size_t>(index)]->Text));
    });
    ShowPage(std::move(landing));
  }

  // Replaces the whole rail. A page function may call this from inside the selection handler,
  // which is how the tests make a caption vanish between the walk's reading it and its selecting
  // it.
  void SetCaptions(std::vector<std::string> captions) {
    Nav()->Items().clear();
    for (auto& caption : captions) {
      auto item = std::make_shared<tirsane::NavigationItem>();
      item->Text = std::move(caption);
      Nav()->Items().push_back(item);
    }
  }

 protected:
  void MountPage(const std::shared_ptr<UiElement>& page) override { area_->SetContent(page); }
  void UnmountPage(const std::shared_ptr<UiElement>&) override { area_->SetContent(nullptr); }

 private:
  PageFor pageFor_;
  std::shared_ptr<tirsane::PageHost> area_ = std::make_shared<tirsane::PageHost>();
  // Declared last, so it is destroyed first, while pageFor_ and area_, which the handler uses,
  // still exist.
  base::EventSubscription selection_;
};

// A module with just enough behaviour for the walk: its key doubles as its label, a null shell
// makes Shell() throw, and a load failure, if given, comes back as a failed task.
class WalkModule : public IHostedModule {
 public:
  WalkModule(std::string key, std::shared_ptr<WalkShell> shell, std::exception_ptr loadFailure = nullptr)
      : key_(std::move(key)), shell_(std::move(shell)), loadFailure_(std::move(loadFailure)) {}

  std::string Key() const override { return key_; }
  std::string Label() const override { return key_; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Apps; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override {
    // A module can thus be on show and still refuse its rail. The walk then draws the landing and
    // records this exception under the page "(navigation)".
    if (!shell_) throw base::NotSupportedException("this module keeps its rail to itself");
    return shell_;
  }
  base::Task<> LoadAsync(base::CancellationToken) override {
    // The failure travels inside the task and is not thrown from the call itself. Either way the
    // task is already finished when it is returned.
    return loadFailure_ ? base::Task<>::FromException(loadFailure_) : base::Task<>::CompletedTask();
  }

 private:
  std::string key_;
  std::shared_ptr<WalkShell> shell_;
  std::exception_ptr loadFailure_;
};

// Share of the 320 × 205 samples that a patch of that size covers; both sides multiples of 4.
double InkOf(int width, int height) {
  // The walk samples every fourth pixel each way: 1280 / 4 = 320 by 820 / 4 = 205, or 65600
  // samples. A 640 × 412 patch covers 160 × 103 = 16480 of them, about 0.251. Because patches are
  // anchored at the bottom-right and sized in fours, their edges fall on the sampling grid and the
  // share is exact.
  return (width / 4) * (height / 4) / 65600.0;
}

// Rethrows to get at the exception object, since an exception_ptr cannot be inspected. The pointer
// must not be null, and an exception not derived from std::exception passes through to the caller.
std::string TypeOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return base::ExceptionTypeName(e);
  }
}

// The walk over a scene of its own: a stage at the root shows whichever module shell `Show` asks for.
class ScreenWalkTest : public ::testing::Test {
 protected:
  // The stage becomes the root before the app is built on the scene. The resize gives the scene
  // the main window's size, on which the patches' fixed coordinates depend.
  void SetUp() override {
    scene_->SetRoot(stage_);
    scene_->SetClearColor(White);
    app_ = std::make_shared<HaulvaneApp>(scene_, nullptr, stage_, nullptr, folder_.Path().string(), nullptr,
                                         nullptr, nullptr);
    app_->Resize(ScreenWalk::Width, ScreenWalk::Height);
  }

  // With `showable` false the key stays out of shown_, so the show callback answers false for it.
  // A null shell is shown as a full blue patch, because the stage needs something to display even
  // when the module will not give its shell.
  void Add(const std::string& key, std::shared_ptr<WalkShell> shell, bool showable = true) {
    modules_.push_back(std::make_shared<WalkModule>(key, shell));
    if (showable) shown_[key] = shell ? std::static_pointer_cast<UiElement>(shell) : PatchOf(1280, 820, Blue);
  }

  // Blocks until the walk has finished. The callback answers false for a key it does not know,
  // which the walk must turn into a failed "(module)" screen before going on to the next module.
  std::vector<Screen> Walk() {
    ScreenWalk::ModuleShower show = [this](const std::string& key) {
      auto it = shown_.find(key);
      if (it == shown_.end()) return false;
      stage_->SetContent(it->second);
      return true;
    };
    return ScreenWalk::WalkModulesAsync(*app_, modules_, show, *surface_, folder_.Path()).Result();
  }

  std::shared_ptr<const tirsane::gfx::Image> Png(const std::string& name) {
    return tirsane::gfx::Image::FromFile(folder_ / name);
  }

  // Declared first and so destroyed last, after the app that was given its path.
  host_tests::TestFolder folder_;
  std::shared_ptr<tirsane::UiScene> scene_ = std::make_shared<tirsane::UiScene>();
  std::shared_ptr<tirsane::PageHost> stage_ = std::make_shared<tirsane::PageHost>();
  std::shared_ptr<HaulvaneApp> app_;
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1280, 820);
  // The modules the walk visits, in this order, and beside them what the stage shows for each key.
  // The two are filled separately, so a module can be listed without being showable.
  std::vector<std::shared_ptr<IHostedModule>> modules_;
  std::map<std::string, std::shared_ptr<UiElement>> shown_;
};

TEST_F(ScreenWalkTest, WalksEveryModuleAndDestinationAndRecordsWhatFailed) {
  Add("alpha", std::make_shared<WalkShell>(
                   std::vector<std::string>{"Quarter", "Full", "Quarter", "Empty"}, PatchOf(640, 412),
                   [](WalkShell&, const std::string& caption) -> std::shared_ptr<UiElement> {
                     if (caption == "Full") return PatchOf(1280, 820, Blue);
                     if (caption == "Empty") return std::make_shared<tirsane::Panel>();
                     return PatchOf(640, 412);
                   }));
  // No captions means that only the landing is walked, and the null page function is never called.
  Add("bare", std::make_shared<WalkShell>(std::vector<std::string>{}, PatchOf(1280, 412), nullptr));
  Add("hidden", std::make_shared<WalkShell>(std::vector<std::string>{"Never"}, PatchOf(8, 8), nullptr),
      false);
  Add("opaque", nullptr);
  // The first row starts selected, so selecting it again changes nothing. Selecting "Reload" rebuilds the
  // rail, so the "Stale" caption read before it is gone.
  Add("shifty", std::make_shared<WalkShell>(
                    std::vector<std::string>{"Start", "Reload", "Stale", "Broken"}, PatchOf(1280, 820),
                    [](WalkShell& shell, const std::string& caption) -> std::shared_ptr<UiElement> {
                      if (caption == "Reload") {
                        // "Broken" moves from index 3 to index 2, where "Stale" used to be. The
                        // walk therefore has to look each caption up in the rail as it now stands:
                        // with old indices "Stale" would select "Broken", and "Broken" would point
                        // past the end.
                        shell.SetCaptions({"Fresh", "Other", "Broken"});
                        return PatchOf(4, 4);
                      }
                      return std::make_shared<Patch>(Rect::FromXYWH(0, 0, 10, 10), Red, true);
                    }));

  std::vector<Screen> screens = Walk();

  // One row for each screen in walk order, with the failure written as "type: full message", or
  // empty for a screen that drew. The two "Quarter" rows of alpha come from equal captions at
  // different places and share one file name.
  struct Expected {
    std::string Module, Page, Failure;
    double Ink;
  };
  std::vector<Expected> expected = {
      {"alpha", "(landing)", "", InkOf(640, 412)},
      {"alpha", "Quarter", "", InkOf(640, 412)},
      {"alpha", "Full", "", 0.0},  // one colour throughout
      {"alpha", "Quarter", "", InkOf(640, 412)},
      {"alpha", "Empty", "", 0.0},
      {"bare", "(landing)", "", InkOf(1280, 412)},
      {"hidden", "(module)", "InvalidOperationException: the host could not show 'hidden'", 0},
      {"opaque", "(landing)", "", 0.0},
      {"opaque", "(navigation)", "NotSupportedException: this module keeps its rail to itself", 0},
      {"shifty", "(landing)", "", 0.0},
      {"shifty", "Start", "", 0.0},
      {"shifty", "Reload", "", InkOf(4, 4)},
      {"shifty", "Stale", "InvalidOperationException: 'shifty' offers 'Stale' and would not select it", 0},
      {"shifty", "Broken", "InvalidOperationException: the patch would not paint\nits second line", 0},
  };
  // Fatal on a mismatch, because the loop below indexes both lists together.
  ASSERT_EQ(screens.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].Module + " / " + expected[i].Page);
    EXPECT_EQ(screens[i].Module, expected[i].Module);
    EXPECT_EQ(screens[i].Page, expected[i].Page);
    EXPECT_DOUBLE_EQ(screens[i].Ink, expected[i].Ink);
    if (expected[i].Failure.empty()) {
      EXPECT_EQ(screens[i].Error, nullptr) << base::ExceptionMessage(screens[i].Error);
      EXPECT_GT(screens[i].Milliseconds, 0);
      EXPECT_TRUE(std::filesystem::exists(folder_.Path() /
                                          ScreenWalk::FileNameOf(screens[i].Module, screens[i].Page)));
    } else {
      // A failed screen has no time and leaves no PNG, whichever step failed: showing the module,
      // reading its rail, selecting a caption or drawing.
      ASSERT_NE(screens[i].Error, nullptr);
      EXPECT_EQ(TypeOf(screens[i].Error) + ": " + base::ExceptionMessage(screens[i].Error),
                expected[i].Failure);
      EXPECT_EQ(screens[i].Milliseconds, 0);
      EXPECT_FALSE(std::filesystem::exists(folder_.Path() /
                                           ScreenWalk::FileNameOf(screens[i].Module, screens[i].Page)));
    }
  }

  // Each PNG is the window as that screen drew it.
  auto full = Png("alpha--full.png");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Width(), 1280);
  EXPECT_EQ(full->Height(), 820);
  EXPECT_EQ(full->GetPixel(0, 0), Blue);
  auto quarter = Png("alpha--quarter.png");
  ASSERT_NE(quarter, nullptr);
  // The patch starts at x = 1280 - 640 = 640 and y = 820 - 412 = 408, so these two neighbouring
  // pixels lie on either side of its corner.
  EXPECT_EQ(quarter->GetPixel(640, 408), Red);
  EXPECT_EQ(quarter->GetPixel(639, 407), White);
  EXPECT_EQ(Png("alpha--empty.png")->GetPixel(1279, 819), White);
}

TEST_F(ScreenWalkTest, DrawHandsPostedWorkToTheFrameFirst) {
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto landing = std::make_shared<WalkShell>(std::vector<std::string>{}, PatchOf(1280, 820), nullptr);
  stage_->SetContent(landing);
  // Posted before the draw: the page it shows is the one the screen must show.
  dispatcher->Post([&] { stage_->SetContent(PatchOf(640, 412)); });

  Screen screen = ScreenWalk::Draw(*app_, dispatcher.get(), *surface_, folder_.Path(), "posted", "Page");

  EXPECT_EQ(screen.Error, nullptr);
  // The full-window patch that was there first would give an ink of 0 and a red pixel at (600,
  // 400). Both checks therefore fail if the posted change waits for a later frame.
  EXPECT_DOUBLE_EQ(screen.Ink, InkOf(640, 412));
  EXPECT_EQ(Png("posted--page.png")->GetPixel(600, 400), White);
}

// A button of sorts: counts the presses that reach it.
class Knob : public tirsane::Panel {
 public:
  void OnClick() override { ++Presses; }
  int Presses = 0;
};

// A knob whose middle a badge covers, as a count sits over a row: a press at the knob's middle would go
// to the badge.
class KnobPage : public tirsane::Panel {
 public:
  // The badge is added second so that it lies above the knob. Both members are built by their
  // initialisers before this body runs, although they are declared further down.
  KnobPage() {
    AddChild(Pressed);
    AddChild(badge_);
  }
  void Layout() override {
    // Measured from the page's corner, the knob spans x 40 to 160 and the badge x 80 to 120 over
    // the same height. The knob's centre, (100, 60), is covered, and only the strips at its left
    // and right can take a press.
    Pressed->SetBounds(Rect::FromXYWH(Bounds().Left + 40, Bounds().Top + 40, 120, 40));
    badge_->SetBounds(Rect::FromXYWH(Bounds().Left + 80, Bounds().Top + 40, 40, 40));
  }
  std::shared_ptr<Knob> Pressed = std::make_shared<Knob>();

 private:
  std::shared_ptr<Knob> badge_ = std::make_shared<Knob>();
};

// A module that also offers commands: the walk finds them through the second interface and runs
// them on the page each one names. The key is fixed to "knobs", which the commands and shown_ must
// match.
class CommandModule : public WalkModule, public IWalkCommandSource {
 public:
  CommandModule(std::shared_ptr<WalkShell> shell, std::vector<WalkCommand> commands)
      : WalkModule("knobs", std::move(shell)), commands_(std::move(commands)) {}
  std::vector<WalkCommand> WalkCommands() const override { return commands_; }

 private:
  std::vector<WalkCommand> commands_;
};

TEST_F(ScreenWalkTest, PressesTheElementsAModuleNamesBesideItsPages) {
  // One page object serves every selection, so the press count adds up over all the commands.
  auto page = std::make_shared<KnobPage>();
  auto shell = std::make_shared<WalkShell>(std::vector<std::string>{"Start", "Panel"}, PatchOf(640, 412),
                                           [page](WalkShell&, const std::string&) { return page; });
  // An element is a name for the messages and a function that finds it when it is to be pressed.
  // The captured page keeps the knob behind the raw pointer alive.
  const WalkCommand::Element knob("the knob", [page](tirsane::UiScene&) { return page->Pressed.get(); });
  // Returning null is how a finder says that the element is not there.
  const WalkCommand::Element gone("the missing knob", [](tirsane::UiScene&) { return nullptr; });
  // The final flag says whether the presses must open a dialog. "Gone" presses a real knob before
  // its missing one, "Dialog" presses a knob that opens nothing, and "Elsewhere" names another
  // module, so it must add neither a screen nor a press here.
  modules_.push_back(std::make_shared<CommandModule>(
      shell, std::vector<WalkCommand>{{"knobs", "Panel", "Knob", {{.At = knob}}, false},
                                      {"knobs", "Panel", "Gone", {{.At = knob}, {.At = gone}}, false},
                                      {"knobs", "Panel", "Dialog", {{.At = knob}}, true},
                                      {"other", "Panel", "Elsewhere", {{.At = knob}}, false}}));
  // Add would build a plain WalkModule, so this module and its shell are registered by hand.
  shown_["knobs"] = shell;

  std::vector<Screen> screens = Walk();

  std::vector<std::string> names;
  for (const auto& screen : screens) names.push_back(screen.Module + " / " + screen.Page);
  EXPECT_EQ(names, (std::vector<std::string>{"knobs / (landing)", "knobs / Start", "knobs / Panel",
                                             "knobs / Panel: Knob", "knobs / Panel: Gone",
                                             "knobs / Panel: Dialog"}));
  ASSERT_EQ(screens.size(), 6u);
  EXPECT_EQ(screens[3].Error, nullptr);
  const auto sentence = [](const Screen& screen) {
    return screen.Error ? base::ExceptionMessage(screen.Error) : "";
  };
  EXPECT_EQ(sentence(screens[4]), "'the missing knob' is not on knobs / Panel to be pressed");
  EXPECT_EQ(sentence(screens[5]), "pressing 'the knob' on knobs / Panel opened no dialog");
  // Beside the badge, once by each command that presses it.
  EXPECT_EQ(page->Pressed->Presses, 3);
}

// Paints its own bottom-right corner, so a picture shows at which size the page was laid out.
class Corner : public tirsane::Panel {
 public:
  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    tirsane::gfx::Paint paint;
    paint.Color = Red;
    canvas.DrawRect(Rect::FromLTRB(Bounds().Right - 8, Bounds().Bottom - 8, Bounds().Right, Bounds().Bottom),
                    paint);
  }
};

TEST_F(ScreenWalkTest, DrawLaysTheScreenOutAgainInTheSmallWindowAndReturnsToTheMainSize) {
  auto corner = std::make_shared<Corner>();
  stage_->SetContent(corner);
  auto small = tirsane::gfx::Surface::Create(ScreenWalk::SmallWidth, ScreenWalk::SmallHeight);

  Screen screen =
      ScreenWalk::Draw(*app_, nullptr, *surface_, folder_.Path(), "alpha", "Two sizes", small.get());

  ASSERT_EQ(screen.Error, nullptr) << base::ExceptionMessage(screen.Error);
  // The 8 × 8 square covers the samples at x 1272 and 1276 and y 812 and 816, 4 of 65600. The
  // small picture has no share in this figure.
  EXPECT_DOUBLE_EQ(screen.Ink, InkOf(8, 8));  // the main picture's
  EXPECT_EQ(ScreenWalk::SmallFileNameOf("alpha", "Two sizes"), "alpha--two-sizes@1024x700.png");
  auto large = Png("alpha--two-sizes.png");
  auto little = Png("alpha--two-sizes@1024x700.png");
  ASSERT_NE(large, nullptr);
  ASSERT_NE(little, nullptr);
  EXPECT_EQ(large->Width(), 1280);
  EXPECT_EQ(large->GetPixel(1279, 819), Red);
  EXPECT_EQ(little->Width(), 1024);
  EXPECT_EQ(little->Height(), 700);
  // In the small window the square starts at 1024 - 8 = 1016 and 700 - 8 = 692, so (1023, 699) is
  // inside it and (1015, 691) just outside. A crop of the large picture would be white at both, as
  // its square begins at x = 1272.
  EXPECT_EQ(little->GetPixel(1023, 699), Red);
  EXPECT_EQ(little->GetPixel(1015, 691), White);
  // The next screen is drawn in the main window again.
  EXPECT_EQ(corner->Bounds().Right, 1280);
  EXPECT_EQ(corner->Bounds().Bottom, 820);
}

// Every fault the check knows, and what it must not count: a label elided to its width, text a viewport
// scrolled half out of view, a badge whose opaque pill hides the caption under it.
TEST_F(ScreenWalkTest, DrawFindsCutAndOverlappingTextAndAPopupOutsideTheWindow) {
  using tirsane::gfx::Canvas;
  using tirsane::gfx::Font;
  const tirsane::gfx::Paint ink = tirsane::gfx::FillPaint(0xFF202020u);
  struct Case {
    // Set fills a new fixture; Findings lists the lines of the large window first, then those of
    // the small one. A fault seen at both sizes therefore stands there twice.
    std::string Name;
    std::function<void(TextFixture&)> Set;
    std::vector<std::string> Findings;  // the start of each line after the screen and size
  };
  const std::vector<Case> cases = {
      {"elided label",
       [](TextFixture& f) { f.Put("Diesel Direkt Tankstelle Nord", Rect::FromXYWH(20, 20, 90, 20)); },
       {}},
      {"overlapping labels",
       [](TextFixture& f) {
         // The boxes share most of their area, yet one line per window is expected: the pair is
         // reported once, under the text drawn first.
         f.Put("Pull from terminal", Rect::FromXYWH(20, 100, 200, 18));
         f.Put("yard", Rect::FromXYWH(30, 104, 200, 18));
       },
       {"overlap \"Pull from terminal\" ", "overlap \"Pull from terminal\" "}},
      {"cut mid-word",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas& canvas, const Font& font) {
           canvas.Save();
           // A plain clip from x = 20 to 70 that cuts a word counts as a fault. The same cut made
           // through ClipViewport, as in a later case, counts as scrolling and is not reported.
           canvas.ClipRect(Rect::FromXYWH(20, 200, 50, 24));
           canvas.DrawText("Recurrence", 20, 216, font, ink);
           canvas.Restore();
         });
       },
       {"cut \"Recurrence\" ", "cut \"Recurrence\" "}},
      {"covered by a later fill",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas& canvas, const Font& font) {
           canvas.DrawText("Recurrence", 20, 516, font, ink);
           // Drawing order matters: the fill comes after the text and hides part of it, from x =
           // 60 to 90.
           canvas.DrawRect(Rect::FromXYWH(60, 500, 30, 24), tirsane::gfx::FillPaint(Blue));
         });
       },
       {"covered \"Recurrence\" ", "covered \"Recurrence\" "}},
      {"scrolled half out of view and a badge",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas& canvas, const Font& font) {
           canvas.Save();
           canvas.ClipViewport(Rect::FromXYWH(20, 300, 200, 10));
           canvas.DrawText("Half a row", 20, 312, font, ink);
           canvas.Restore();
         });
         f.Put("Notifications", Rect::FromXYWH(20, 402, 120, 18));
         auto badge = std::make_shared<tirsane::Badge>();
         badge->SetCount(12);
         badge->SetBackground(Red);
         badge->SetBounds(Rect::FromXYWH(60, 402, 24, 18));
         f.AddChild(badge);
       },
       {}},
      // What the check could not see before: a code view that cuts its long line but called its clip a
      // scrolled viewport, text drawn on bands or into a label's picture, and text drawn elsewhere.
      {"code view cuts a long line",
       [](TextFixture& f) {
         auto code = std::make_shared<tirsane::CodeView>();
         code->SetLines({{{tirsane::CodeKind::Plain, "SELECT every_column FROM the_longest_table_name"}}});
         code->SetBounds(Rect::FromXYWH(20, 600, 120, 40));
         f.AddChild(code);
       },
       {"cut \"SELECT every_column", "cut \"SELECT every_column"}},
      {"cut text drawn on bands",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas& canvas, const Font& font) {
           const auto draw = [&](Canvas& on) {
             on.Save();
             on.ClipRect(Rect::FromXYWH(20, 200, 50, 24));
             on.DrawText("Recurrence", 20, 216, font, ink);
             on.Restore();
           };
           // Split may give nothing, in which case the text goes straight to the canvas. The
           // expected finding is the same on both paths.
           if (auto bands = tirsane::gfx::CanvasBands::Split(canvas, 2))
             bands->Draw([&](Canvas& band, const Rect&) { draw(band); });
           else
             draw(canvas);
         });
       },
       {"cut \"Recurrence\" ", "cut \"Recurrence\" "}},
      {"cut text in a label's picture",
       [&](TextFixture& f) {
         // Shared and captured by value below, because the painter runs after this function has
         // returned. The captured `ink` belongs to the test itself and may stay a reference.
         auto sprites = std::make_shared<tirsane::maps::LabelSprites>();
         f.SetPainter([&, sprites](Canvas& canvas, const Font& font) {
           canvas.Save();
           canvas.ClipRect(Rect::FromXYWH(20, 200, 50, 24));
           sprites->Draw(canvas, {"Recurrence", 1, font.Size(), 0, 0, 0xFF202020u, 0}, {20, 216},
                         Rect::FromXYWH(18, 198, 120, 24),
                         [&](Canvas& on) { on.DrawText("Recurrence", 20, 216, font, ink); });
           canvas.Restore();
         });
       },
       {"cut \"Recurrence\" ", "cut \"Recurrence\" "}},
      {"text drawn on a canvas that records nowhere",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas&, const Font& font) {
           // This surface has its own canvas, apart from the one being checked. The text on it
           // cannot be examined, but it must still be counted as unseen, not passed over in
           // silence.
           auto aside = tirsane::gfx::Surface::Create(100, 30);
           aside->Canvas().DrawText("Recurrence", 2, 20, font, ink);
         });
       },
       {"unseen 1 text runs ", "unseen 1 text runs "}},
      {"captions elided to nothing",
       [&](TextFixture& f) {
         // Six units leave no room for a single letter. The box in the finding is left, top,
         // right, bottom: 20, 560, 20 + 6 = 26 and 560 + 18 = 578.
         f.Put("Status", Rect::FromXYWH(20, 560, 6, 18));
         f.SetPainter(
             [&](Canvas& canvas, const Font& font) { canvas.DrawText("\u2026", 300, 576, font, ink); });
       },
       {"elided to nothing: a lone ellipsis ", "elided to nothing \"Status\" box 20,560,26,578",
        "elided to nothing: a lone ellipsis ", "elided to nothing \"Status\" box 20,560,26,578"}},
      {"panes folded away with and without a control in view",
       [&](TextFixture& f) {
         f.SetPainter([&](Canvas& canvas, const Font&) {
           using tirsane::gfx::DrawRecorder;
           // An empty rectangle stands for a pane with no control to bring it back. "Inspector"
           // has one inside both windows; that of "Filters", at x = 1200, lies outside the
           // 1024-wide window, which gives one finding at the large size and two at the small.
           DrawRecorder::Folded(canvas, "Activities", Rect());
           DrawRecorder::Folded(canvas, "Inspector", Rect::FromXYWH(20, 20, 28, 28));
           DrawRecorder::Folded(canvas, "Filters", Rect::FromXYWH(1200, 20, 28, 28));
         });
       },
       // The last control is in the large window only.
       {"folded away \"Activities\" with no control to show it",
        "folded away \"Activities\" with no control to show it",
        "folded away \"Filters\" with no control to show it"}},
  };
  auto small = tirsane::gfx::Surface::Create(ScreenWalk::SmallWidth, ScreenWalk::SmallHeight);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto fixture = std::make_shared<TextFixture>();
    c.Set(*fixture);
    stage_->SetContent(fixture);
    Screen screen =
        ScreenWalk::Draw(*app_, nullptr, *surface_, folder_.Path(), "fixture", c.Name, small.get());
    ASSERT_EQ(screen.Error, nullptr) << base::ExceptionMessage(screen.Error);
    EXPECT_EQ(screen.Findings.size(), c.Findings.size()) << testing::PrintToString(screen.Findings);
    // Skips the comparison but goes on with the other cases; without it the index could run past
    // the shorter list.
    if (screen.Findings.size() != c.Findings.size()) continue;
    for (std::size_t i = 0; i < c.Findings.size(); ++i) {
      // The first half of the list belongs to the large window. With three findings 3 / 2 = 1, so
      // one line is large and two are small, as the folded panes need; an odd list must have its
      // extra line in the small window.
      const std::string size = i < c.Findings.size() / 2 ? "@1280x820  " : "@1024x700  ";
      EXPECT_TRUE(screen.Findings[i].starts_with("fixture / " + c.Name + " " + size + c.Findings[i]))
          << screen.Findings[i];
    }
  }

  // A popup layer: its own text may lie over the page's, but it must fit the window.
  auto page = std::make_shared<TextFixture>();
  page->Put("Under the popup", Rect::FromXYWH(1000, 20, 200, 20));
  stage_->SetContent(page);
  auto popup = std::make_shared<TextFixture>();
  // The right edge is 990 + 400 = 1390, 110 past the window. Its label sits exactly on the page's
  // label, which must not count as an overlap because the two are in different layers.
  popup->SetBounds(Rect::FromXYWH(990, 10, 400, 60));
  popup->Put("Over the page", Rect::FromXYWH(1000, 20, 200, 20));
  scene_->OpenPopup(popup);
  // No small surface is passed, so just the main window is checked and a fault gives one line.
  Screen screen = ScreenWalk::Draw(*app_, nullptr, *surface_, folder_.Path(), "fixture", "popup");
  scene_->CloseAllPopups();
  ASSERT_EQ(screen.Findings.size(), 1u) << testing::PrintToString(screen.Findings);
  EXPECT_EQ(screen.Findings[0],
            "fixture / popup @1280x820  outside popup 990,10,1390,70 window 0,0,1280,820");
  const std::string report = ScreenWalk::Report(std::vector<Screen>{screen}, {});
  // The screen has no Error, yet it is not counted among those that drew: text faults are counted
  // apart from exceptions, and its line reads FAILED. The two text runs are the page's label and
  // the popup's.
  EXPECT_TRUE(report.starts_with("0 of 1 screens drew; 0 threw; 1 drew text wrong; ")) << report;
  EXPECT_NE(report.find("\r\nFAILED  fixture / popup  1 text faults in 2 text runs  "), std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\ntext    fixture / popup @1280x820  outside popup "), std::string::npos)
      << report;
}

TEST(ScreenWalkDirectoryOf, FindsTheDirectoryAfterTheFirstFlag) {
  struct Case {
    std::vector<std::string> Args;
    std::optional<std::string> Directory;
  };
  // The first flag wins, and a value with a single dash is taken as a directory. A blank value
  // comes back unchanged; RunAsync is what refuses it, as a later test shows.
  std::vector<Case> cases = {
      {{}, std::nullopt},
      {{"--data-dir", "d", "--connect"}, std::nullopt},
      {{"--screen-walk", "out"}, "out"},
      {{"--data-dir", "d", "--screen-walk", "-x"}, "-x"},
      {{"--screen-walk", "a", "--screen-walk", "b"}, "a"},
      {{"--screen-walk", "  "}, "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    EXPECT_EQ(ScreenWalk::DirectoryOf(c.Args), c.Directory);
  }
}

TEST(ScreenWalkDirectoryOf, RefusesAFlagWithoutADirectory) {
  // A next argument that starts with two dashes is read as another flag, so it cannot be the
  // directory, not even a bare "--".
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--screen-walk"}, {"--screen-walk", "--data-dir", "d"}, {"--screen-walk", "--"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    try {
      ScreenWalk::DirectoryOf(args);
      ADD_FAILURE() << "not refused";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "args");
      EXPECT_EQ(e.Message(), "'--screen-walk' needs a directory: '--screen-walk <dir>'. (Parameter 'args')");
    }
  }
}

TEST(ScreenWalkFileNameOf, LowerCasesAndReplacesWhatNoFileSystemTakes) {
  struct Case {
    std::string Module, Page, Name;
  };
  // Each replaced character becomes one dash and runs are not merged: "(landing)" turns into
  // "-landing-", and after the "--" separator that makes three dashes. Different captions can
  // therefore share a name, as "A/B" and "A B" would. Lower-casing reaches beyond ASCII, as the
  // umlaut shows.
  std::vector<Case> cases = {
      {"datafactory", "(landing)", "datafactory---landing-.png"},
      {"home", "Get started", "home--get-started.png"},
      {"monitor", "(navigation)", "monitor---navigation-.png"},
      {"Chat", "Runs: A/B?", "chat--runs--a-b-.png"},
      {"home", "Quote \"draft\" <v2> | *\\", "home--quote--draft---v2------.png"},
      {"home", "Übersicht\tTab", "home--übersicht-tab.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenWalk::FileNameOf(c.Module, c.Page), c.Name) << c.Page;
}

TEST(ScreenWalkInk, CountsEveryFourthPixelThatDiffersFromTheCorner) {
  // An 8 × 8 image has just four samples, at x and y of 0 and 4, so each marked sample is worth
  // 0.25. A pixel's index is y * 8 + x.
  auto inkWith = [](std::vector<std::pair<int, int>> marked) {
    std::vector<uint32_t> pixels(8 * 8, 0xFFFFFFFFu);
    for (auto [x, y] : marked) pixels[static_cast<std::size_t>(y * 8 + x)] = 0xFF000000u;
    return ScreenWalk::Ink(*tirsane::gfx::Image::FromPixels(8, 8, pixels));
  };
  EXPECT_EQ(inkWith({}), 0.0);
  EXPECT_EQ(inkWith({{1, 1}, {7, 3}, {3, 7}}), 0.0);  // between the samples
  EXPECT_EQ(inkWith({{4, 4}}), 0.25);
  EXPECT_EQ(inkWith({{4, 0}, {0, 4}, {4, 4}}), 0.75);
  EXPECT_EQ(inkWith({{0, 0}}), 0.75);  // the corner is the background: the rest differs from it
}

TEST(ScreenWalkReport, FormatsTheSummaryEachScreenAndEachLoadFailure) {
  // The fields after the error are ink, milliseconds, findings and text runs. The times add up to
  // 12.26 + 1234.56 = 1246.82, which the summary rounds to 1247, while the lines keep one decimal.
  std::vector<Screen> screens = {
      {"home", "(landing)", nullptr, 0.4567, 12.26, {}, 312},
      {"monitor", "Faults", std::make_exception_ptr(base::InvalidOperationException("first\nsecond")), 0, 0},
      {"chat", "Runs", std::make_exception_ptr(std::runtime_error("plain")), 0, 0},
      {"x", "y", nullptr, 1.0, 1234.56},
  };
  std::vector<HaulvaneApp::LoadFailure> loads = {
      {"datafactory", std::make_exception_ptr(base::IOException("disk gone\nmore"))}};

  // Failures are cut to their first line, and a plain standard exception is named just
  // "Exception". Load failures follow the screens, without a type name, and do not enter the
  // counts. Lines end in CR LF.
  EXPECT_EQ(ScreenWalk::Report(screens, loads),
            "2 of 4 screens drew; 2 threw; 312 text runs checked; 1247 ms rendering.\r\n"
            "ok      home / (landing)  312 text runs  45.7 % ink     12.3 ms\r\n"
            "FAILED  monitor / Faults  InvalidOperationException: first\r\n"
            "FAILED  chat / Runs  Exception: plain\r\n"
            "ok      x / y  0 text runs  100.0 % ink   1234.6 ms\r\n"
            "load    datafactory: disk gone\r\n");
  EXPECT_EQ(ScreenWalk::Report({}, {}),
            "0 of 0 screens drew; 0 threw; 0 text runs checked; 0 ms rendering.\r\n");
}

TEST(ScreenWalkRun, RefusesABlankDirectoryBeforeComposing) {
  host_tests::TestFolder folder;
  HaulvaneAppOptions options{(folder.Path() / "profile").string(), false, true};
  try {
    // The manifest is empty and the profile path does not exist yet. If anything were composed
    // before the directory is checked, the profile could appear and the last check would catch it.
    HostThread::Run<int>([&] { return ScreenWalk::RunAsync(HaulvaneAppManifest{}, options, "  "); });
    ADD_FAILURE() << "not refused";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "directory");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "profile"));
}

TEST(ScreenWalkSurface, AnyFailureToMakeTheSurfaceIsTheWalksSentence) {
  using Maker = std::function<std::unique_ptr<tirsane::gfx::Surface>()>;
  // Three ways to fail: an exception of the base library, a standard one, and a null result
  // without an exception. All must come out as the same exception type with the same sentence.
  const std::pair<const char*, Maker> makers[] = {
      {"refused size",
       []() -> std::unique_ptr<tirsane::gfx::Surface> {
         throw base::ArgumentException("too large", "width");
       }},
      {"out of memory", []() -> std::unique_ptr<tirsane::gfx::Surface> { throw std::bad_alloc(); }},
      {"none made", [] { return std::unique_ptr<tirsane::gfx::Surface>(); }},
  };
  for (const auto& [name, make] : makers) {
    try {
      ScreenWalk::MakeSurface(make);
      ADD_FAILURE() << name << ": a surface was made";
    } catch (const base::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "Skia would not create a 1280\u00d7820 surface.") << name;
    }
  }
  // A surface that was made is passed on, even though its size is not the 1280 × 820 named in the
  // message.
  EXPECT_TRUE(ScreenWalk::MakeSurface([] { return tirsane::gfx::Surface::Create(4, 4); }));
}

// The whole walk over the real composition: Home and one module of the manifest, on a fresh isolated
// profile. A load failure is reported but does not fail the walk; a screen that fails does.
TEST(ScreenWalkRun, ComposesWalksAndReportsWithTheExitCode) {
  struct Case {
    std::string Name;
    std::vector<std::string> Captions;
    std::exception_ptr LoadFailure;
    int ExitCode;
    std::vector<std::string> Lines;
  };
  // Home gives two screens, its landing and "Get started". The first probe adds its landing and
  // "One", making 4. The second adds its landing, "Start", "Reload" and "Gone", making 6, of which
  // "Gone" fails because "Reload" has replaced the rail.
  std::vector<Case> cases = {
      {"load failure",
       {"One"},
       std::make_exception_ptr(base::IOException("the probe store is gone\nsecond line")),
       0,
       {"4 of 4 screens drew; 0 threw; ", "ok      probe / One  ",
        "load    probe: the probe store is gone\r\n"}},
      {"failed screen",
       {"Start", "Reload", "Gone"},
       nullptr,
       1,
       {"5 of 6 screens drew; 1 threw; ",
        "FAILED  probe / Gone  InvalidOperationException: 'probe' offers 'Gone' and would not select "
        "it\r\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    host_tests::TestHome home;
    std::filesystem::path out = home.Path() / "out";
    // The first caption is already selected and so never gets here. Selecting any other one
    // replaces the rail, whatever its caption.
    auto shell = std::make_shared<WalkShell>(
        c.Captions, PatchOf(640, 412), [](WalkShell& self, const std::string&) -> std::shared_ptr<UiElement> {
          self.SetCaptions({"Reloaded", "Again"});
          return PatchOf(4, 4);
        });
    auto module = std::make_shared<WalkModule>("probe", shell, c.LoadFailure);
    // The module reaches the walk by the ordinary route, registered as a service by the manifest's
    // composition, and not through a list as in the fixture.
    HaulvaneAppManifest manifest{
        "Walk Test",
        "walk-test",
        {ModuleComposition::Of("probe",
                               [module](base::ServiceCollection& services, const CompositionContext&) {
                                 services.AddSingleton<IHostedModule>(module);
                               })},
        std::nullopt};
    HaulvaneAppOptions options{(home.Path() / "profile").string(), false, true};

    // The test does not create the output directory, so the run has to. Run hands back the walk's
    // exit code, and the references captured here stay valid because the call waits for it.
    int code = HostThread::Run<int>([&] { return ScreenWalk::RunAsync(manifest, options, out.string()); });

    EXPECT_EQ(code, c.ExitCode);
    std::string report = base::Files::ReadAllText(out / ScreenWalk::ReportFileName);
    // The first entry is the summary and must open the report; the others may stand anywhere in
    // it.
    EXPECT_TRUE(report.starts_with(c.Lines.front())) << report;
    for (const auto& line : c.Lines)
      EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_NE(report.find("ok      home / Get started  "), std::string::npos) << report;
    for (const auto& name : {"home---landing-.png", "home--get-started.png", "probe---landing-.png"})
      EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
    // The walk composed on a copy of the profile, and left none behind where the profile would be.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "profile"));
  }
}

}  // namespace
}  // namespace host
