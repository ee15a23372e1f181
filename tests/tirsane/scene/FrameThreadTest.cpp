#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest-spi.h>

#include <filesystem>

#include <unistd.h>

#include "base/Files.h"
#include "base/FrameThreadReads.h"
#include "base/Task.h"
#include "support/FrameReadRefusal.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/SceneProbe.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {
namespace {

// A page-like element: whatever entry reaches it starts a load that awaits an answer another thread
// gives, then fills a text, as a page's refresh does over the network.
class LoadingProbe : public testing::SceneProbe {
 public:
  LoadingProbe() : SceneProbe("probe", &log_) {
    SetIsFocusable(true);
    handlesKeys = true;
  }

  std::function<void()> onEntry;

  void OnClick() override { Start(); }
  bool OnKeyDown(const KeyEvent&) override {
    Start();
    return true;
  }
  void OnTextInput(char16_t) override { Start(); }
  void Update(float dt) override {
    if (startOnUpdate) {
      startOnUpdate = false;
      Start();
    }
    SceneProbe::Update(dt);
  }

  bool startOnUpdate = false;
  base::TaskCompletionSource<std::string> answer;
  std::shared_ptr<TextBlock> text = std::make_shared<TextBlock>();
  std::thread::id filledOn;
  base::Task<> load;

 private:
  void Start() { load = LoadAsync(); }
  base::Task<> LoadAsync() {
    base::Task<std::string> arriving = answer.GetTask();
    std::string value = co_await arriving;
    filledOn = std::this_thread::get_id();
    text->SetText(value);
  }
  std::vector<std::string> log_;
};

struct SceneOverProbe {
  UiScene scene;
  std::shared_ptr<Panel> root = std::make_shared<Panel>();
  std::shared_ptr<LoadingProbe> probe = std::make_shared<LoadingProbe>();
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(100, 100);

  SceneOverProbe() {
    scene.SetDispatcher(std::make_shared<FrameDispatcher>());
    probe->SetBounds(gfx::Rect::FromXYWH(0, 0, 100, 100));
    probe->AddChild(probe->text);
    root->AddChild(probe);
    scene.SetRoot(root);
    Frame();
  }
  void Frame() { scene.Render(surface->Canvas(), 0.016f); }
};

TEST(FrameThreadTest, WorkStartedByAnyEntryOfTheSceneResumesOnTheFrameThread) {
  const std::vector<std::pair<std::string, std::function<void(SceneOverProbe&)>>> entries = {
      {"a click",
       [](SceneOverProbe& s) {
         s.scene.PointerMove({10, 10});
         s.scene.PointerDown({{10, 10}, PointerButton::Left});
         s.scene.PointerUp({{10, 10}, PointerButton::Left});
       }},
      {"a key",
       [](SceneOverProbe& s) {
         s.scene.SetFocus(s.probe.get());
         s.scene.KeyDown({Key::Enter, KeyModifiers::None});
       }},
      {"typed text",
       [](SceneOverProbe& s) {
         s.scene.SetFocus(s.probe.get());
         s.scene.TypeText(u"x");
       }},
      {"a frame's update",
       [](SceneOverProbe& s) {
         s.probe->startOnUpdate = true;
         s.Frame();
       }},
      {"a drain outside a scene entry",
       [](SceneOverProbe& s) {
         s.scene.Dispatcher()->Post([&s] { s.probe->OnClick(); });
         s.scene.Dispatcher()->Drain({});
       }},
  };
  for (const auto& [name, enter] : entries) {
    SCOPED_TRACE(name);
    ElementThreadGuardTestApi guard;
    SceneOverProbe s;
    enter(s);
    ASSERT_FALSE(s.probe->load.IsNull());
    std::thread network([&] { s.probe->answer.SetResult("answered"); });
    network.join();
    // The answer came on the network's thread (its continuations may run later still, on the pool);
    // the page fills itself only when a frame drains what came back.
    EXPECT_EQ(s.probe->text->Text(), "");
    for (int frame = 0; frame < 2000 && s.probe->text->Text().empty(); ++frame) {
      s.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(s.probe->text->Text(), "answered");
    EXPECT_EQ(s.probe->filledOn, std::this_thread::get_id());
    EXPECT_EQ(guard.Sentences(), std::vector<std::string>{});
  }
}

TEST(FrameThreadTest, AnElementChangedOffItsScenesThreadIsNamed) {
  ElementThreadGuardTestApi guard;
  SceneOverProbe s;
  auto other = std::make_shared<TextBlock>();
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"TextBlock::SetText", [&] { s.probe->text->SetText("late"); }},
      {"::AddChild", [&] { s.probe->AddChild(std::make_shared<Panel>()); }},
      {"::ClearChildren", [&] { s.root->ClearChildren(); }},
  };
  for (const auto& [expected, change] : changes) {
    const std::size_t before = guard.Sentences().size();
    std::thread([&] { change(); }).join();
    // The member the caller called is named first; the element's own members it goes through after.
    const auto said = guard.Sentences();
    ASSERT_GT(said.size(), before) << expected;
    EXPECT_NE(said[before].find(expected), std::string::npos) << said[before];
  }
  const std::size_t before = guard.Sentences().size();
  // A tree no scene has drawn yet may be built anywhere and handed over; the drawing thread is free.
  std::thread([&] { other->SetText("built off the frame"); }).join();
  s.probe->text->SetText("on the frame");
  s.root->AddChild(other);
  EXPECT_EQ(guard.Sentences().size(), before);
}

TEST(FrameThreadTest, WorkPostedToADispatcherTheSceneHadBeforeStillRuns) {
  SceneOverProbe s;
  auto first = s.scene.Dispatcher();
  s.scene.SetDispatcher(std::make_shared<FrameDispatcher>());
  int ran = 0;
  first->Post([&] { ++ran; });
  s.scene.Dispatcher()->Post([&] { ++ran; });
  s.Frame();
  EXPECT_EQ(ran, 2);
  // Back to the first: it is drained once a frame, not twice.
  s.scene.SetDispatcher(first);
  first->Post([&] { ++ran; });
  s.Frame();
  EXPECT_EQ(ran, 3);
}

// The guard names a member from the compiler's name of the function that made the check: both
// compilers' forms, for plain, template, lambda, operator and function-returning members.
// The scene's entries check their thread once each, where a frame or an input comes in: a whole frame
// drawn from a second thread goes through hooks that do not check, and would pass unsaid otherwise.
TEST(FrameThreadTest, EveryEntryOfTheSceneFromAnotherThreadThanItsFramesIsSaid) {
  const std::vector<std::pair<std::string, std::function<void(SceneOverProbe&)>>> entries = {
      {"UiScene::Render", [](SceneOverProbe& s) { s.Frame(); }},
      {"UiScene::Advance", [](SceneOverProbe& s) { s.scene.Advance(0.016f); }},
      {"UiScene::PointerMove",
       [](SceneOverProbe& s) {
         s.scene.PointerMove({10, 10});
       }},
      {"UiScene::PointerDown",
       [](SceneOverProbe& s) {
         s.scene.PointerDown({{10, 10}, PointerButton::Left});
       }},
      {"UiScene::PointerUp",
       [](SceneOverProbe& s) {
         s.scene.PointerUp({{10, 10}, PointerButton::Left});
       }},
      {"UiScene::PointerScroll",
       [](SceneOverProbe& s) {
         s.scene.PointerScroll({10, 10}, 1, 0, KeyModifiers::None);
       }},
      {"UiScene::KeyDown",
       [](SceneOverProbe& s) {
         s.scene.KeyDown({Key::Down, KeyModifiers::None});
       }},
      {"UiScene::KeyUp",
       [](SceneOverProbe& s) {
         s.scene.KeyUp({Key::Down, KeyModifiers::None});
       }},
      {"UiScene::TypeText", [](SceneOverProbe& s) { s.scene.TypeText(u"x"); }},
  };
  for (const auto& [expected, enter] : entries) {
    SCOPED_TRACE(expected);
    ElementThreadGuardTestApi guard;
    SceneOverProbe s;  // its first frame is drawn here
    std::thread([&] { enter(s); }).join();
    const auto said = guard.Sentences();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.front().find(expected), std::string::npos) << said.front();
    // The scene stays on the thread of its first frame: the next frame here is its own.
    const std::size_t before = said.size();
    s.Frame();
    EXPECT_EQ(guard.Sentences().size(), before);
  }
}

TEST(FrameThreadTest, AScenesFirstFrameMayBeDrawnOnAnyThreadThatThenOwnsIt) {
  ElementThreadGuardTestApi guard;
  UiScene scene;
  scene.SetDispatcher(std::make_shared<FrameDispatcher>());
  scene.SetRoot(std::make_shared<Panel>());
  auto surface = gfx::Surface::Create(50, 50);
  // Input before any frame belongs to no thread yet.
  scene.PointerMove({5, 5});
  std::thread([&] {
    scene.Render(surface->Canvas(), 0.016f);
    scene.KeyDown({Key::Tab, KeyModifiers::None});
    scene.Render(surface->Canvas(), 0.016f);
  }).join();
  EXPECT_EQ(guard.Sentences(), std::vector<std::string>{});
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_EQ(guard.Sentences().size(), 1u);
}

// The test main refuses a stored file read on the frame thread in every test, unasked; the pool's read
// and one set aside with its reason pass.
TEST(FrameThreadTest, AFileReadOnTheFrameFailsEveryTestUnasked) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qx-refused-" + std::to_string(::getpid()) + ".json");
  base::Files::WriteAllTextAtomic(file, "{}");
  EXPECT_NONFATAL_FAILURE(
      {
        base::FrameThreadReads::Scope frame;
        base::Files::ReadSmallFile(file, 64);
      },
      "Files::ReadRegularFile ran on the frame thread for '" + file.string() + "'");
  base::Files::ReadSmallFile(file, 64);
  {
    base::FrameThreadReads::Scope frame;
    std::thread([&] { base::Files::ReadSmallFile(file, 64); }).join();
    test_support::FrameReadsSetAside aside("a two-byte file the test wrote, to show the set-aside");
    base::Files::ReadSmallFile(file, 64);
  }
  std::filesystem::remove(file);
}

TEST(FrameThreadTest, TheGuardTakesTheMembersNameFromEitherCompilersFunctionName) {
  const struct {
    const char* function;
    const char* member;
  } cases[] = {
      {"void tirsane::UiElement::AddChild(std::shared_ptr<tirsane::UiElement>)", "AddChild"},
      {"void a::B::SetText(const std::string &, int)", "SetText"},
      {"void a::B::Show(T) [with T = double]", "Show"},
      {"void a::B::Show(T) [T = double]", "Show"},
      {"a::B::Refresh()::<lambda()>", "Refresh"},
      {"auto a::B::Refresh()::(anonymous class)::operator()() const", "Refresh"},
      {"std::function<void (int)> a::B::Handler()", "Handler"},
      {"std::map<int, std::vector<a::Row> >& a::B::Rows()", "Rows"},
      {"void Free()", "Free"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ElementThreadGuardTestApi::MemberName(c.function), c.member) << c.function;
}

}  // namespace
}  // namespace tirsane
