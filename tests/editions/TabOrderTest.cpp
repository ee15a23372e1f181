#include <gtest/gtest.h>

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "application/PendingWork.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/shell/HaulvaneHostShell.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

// A keyboard user on the admin edition's offline profile, composed as the window composes it (through
// HostThread): each page opened from its rail, then Tab from no focus through the scene's key entry.
// The stops must come in the order the page is read, left to right and top to bottom, the app bar's
// controls at the end of the round.
class TabOrderTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                                 nullptr);
    shell_ = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
    ASSERT_NE(shell_, nullptr);
    Settle();
  }
  void TearDown() override {
    if (app_) app_->Dispose();
  }

  void Frame() { app_->Scene()->Render(surface_->Canvas(), 0.016f); }

  // Frames until three in a row find nothing pending, as the window draws while the modules load.
  void Settle() {
    int quiet = 0;
    AdminEdition::SettleUntil(
        *app_, [&] { return (quiet = app_->Pending()->PendingCount() > 0 ? 0 : quiet + 1) >= 3; },
        std::chrono::seconds(2), [this] { Frame(); });
  }

  // How a stop reads to the user: its text, a box's placeholder, a rail's item under the keys.
  std::string Describe(const tirsane::UiElement& e) const {
    if (const auto* rail = dynamic_cast<const tirsane::NavigationView*>(&e)) {
      const std::string name = rail == shell_->Rail().get() ? "rail" : "nav";
      const auto i = rail->KeyboardIndex();
      if (i >= 0 && static_cast<std::size_t>(i) < rail->Items().size())
        return name + ":" + rail->Items()[static_cast<std::size_t>(i)]->Text;
      return name;
    }
    std::string text;
    if (const auto* b = dynamic_cast<const tirsane::Button*>(&e)) text = b->Text();
    if (const auto* b = dynamic_cast<const tirsane::HyperlinkButton*>(&e)) text = b->Text();
    if (const auto* b = dynamic_cast<const tirsane::DropDownButton*>(&e)) text = b->Text();
    if (const auto* b = dynamic_cast<const tirsane::CheckBox*>(&e)) text = b->Text();
    if (const auto* b = dynamic_cast<const tirsane::ToggleSwitch*>(&e)) text = b->Text();
    if (const auto* b = dynamic_cast<const tirsane::TextBox*>(&e)) text = "[" + b->Placeholder() + "]";
    if (const auto* b = dynamic_cast<const tirsane::TextArea*>(&e)) text = "[" + b->Placeholder() + "]";
    if (const auto* b = dynamic_cast<const tirsane::ComboBox*>(&e)) text = "(" + b->Placeholder() + ")";
    if (text.empty() || text == "[]" || text == "()") {
      if (e.Tooltip() && !e.Tooltip()->empty()) return text + "'" + *e.Tooltip() + "'";
      int status = 0;
      char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
      std::string type = status == 0 && name ? name : typeid(e).name();
      std::free(name);
      const auto colons = type.rfind("::");
      return text + "<" + (colons == std::string::npos ? type : type.substr(colons + 2)) + ">";
    }
    return text;
  }

  // A stop that draws no focus of its own is ringed where its ancestors leave it in view: a stop with no
  // such place would be one the user cannot see.
  static bool ShowsWhereTheKeysAre(const tirsane::UiElement& e) {
    if (e.DrawsOwnFocus()) return true;
    tirsane::gfx::Rect visible = e.Bounds();
    for (const tirsane::UiElement* up = &e; up; up = up->Parent()) visible = visible.Intersect(up->Bounds());
    return !visible.IsEmpty();
  }

  // The first `count` stops from no focus.
  std::vector<std::string> Stops(std::size_t count) {
    auto& scene = *app_->Scene();
    scene.SetFocus(nullptr);
    std::vector<std::string> stops;
    const tirsane::UiElement* first = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
      scene.KeyDown({tirsane::Key::Tab});
      Frame();
      const tirsane::UiElement* focused = scene.Focused();
      if (!focused || focused == first) break;
      if (!first) first = focused;
      stops.push_back(Describe(*focused));
      if (!ShowsWhereTheKeysAre(*focused)) unringed_.push_back(stops.back());
    }
    scene.SetFocus(nullptr);
    return stops;
  }

  // The last `count` stops of the round, from no focus backwards.
  std::vector<std::string> StopsBack(std::size_t count) {
    auto& scene = *app_->Scene();
    scene.SetFocus(nullptr);
    std::vector<std::string> stops;
    for (std::size_t i = 0; i < count; ++i) {
      scene.KeyDown({tirsane::Key::Tab, tirsane::KeyModifiers::Shift});
      Frame();
      if (const tirsane::UiElement* focused = scene.Focused()) stops.push_back(Describe(*focused));
    }
    scene.SetFocus(nullptr);
    return stops;
  }

  bool Open(const std::string& module, const std::string& page, int width, int height) {
    app_->Resize(width, height);
    surface_ = tirsane::gfx::Surface::Create(width, height);
    Settle();
    if (!shell_->Show(module)) return false;
    Settle();
    if (page.empty()) return true;
    const auto hosted = shell_->CurrentModule();
    const auto moduleShell = hosted ? hosted->Shell() : nullptr;
    if (!moduleShell) return false;
    const auto& items = moduleShell->Nav()->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->Text == page) {
        moduleShell->Nav()->ItemClicked(static_cast<std::int32_t>(i));
        Settle();
        return true;
      }
    return false;
  }

  host_tests::TestFolder folder_;
  std::shared_ptr<host::HaulvaneApp> app_;
  std::shared_ptr<host::HaulvaneHostShell> shell_;
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1280, 820);
  // The stops Stops passed that would show no ring.
  std::vector<std::string> unringed_;
};

struct TabOrderCase {
  int Width;
  const char* Module;
  const char* Page;  // a page of the module's own rail, or empty for its landing page
  std::vector<std::string> First;
};

// The first stops of each page: the window's rail first, then the module's own rail and its page.
const std::vector<TabOrderCase>& TabOrderCases() {
  static const std::vector<TabOrderCase> cases{
      {1280,
       "home",
       "",
       {"rail:Home", "nav:Get started", "[A quote request with pickup, drop-off and a date]", "Ask"}},
      {1280, "administration", "", {"rail:Administration", "nav:Settings", "Retry", "Change platform URL"}},
      {1280, "datafactory", "", {"rail:Data Factory", "nav:Home", "All runs"}},
      {1280, "monitor", "", {"rail:Monitoring", "nav:Overview", "(Select...)", "All faults"}},
      {1280,
       "communications",
       "",
       {"rail:Communications", "nav:Overview", "<SegmentedControl>", "Compose", "<DataGrid>"}},
      {1280,
       "chat",
       "Home",
       {"rail:Chat", "nav:Home", "Set one up", "no models yet", "Dictate", "Add", "[Ask anything…]"}},
      {1280,
       "chat",
       "Chats",
       {"rail:Chat", "nav:Chats", "(Select...)", "⚙", "New chat", "[Search chats…]", "Split"}},
      {1280, "chat", "Projects", {"rail:Chat", "nav:Projects", "New project"}},
      {1280, "chat", "Agents", {"rail:Chat", "nav:Agents", "New agent"}},
      {1280, "chat", "Workflows", {"rail:Chat", "nav:Workflows", "Save", "Fit", "New", "<WorkflowCanvas>"}},
      {1280,
       "chat",
       "Runs",
       {"rail:Chat", "nav:Runs", "Schedule a run", "Agent  Any", "Project  Any", "Runner  Any"}},
      {1280,
       "chat",
       "Settings",
       {"rail:Chat", "nav:Settings", "[Search settings]", "<TreeView>", "Add account"}},
      {1280, "settings", "", {"rail:Settings", "[Search settings]", "<ListView>"}},
      // At the smallest window the Workflows header holds Panes and New workflow, left of Save and Fit.
      {1024,
       "chat",
       "Workflows",
       {"rail:Chat", "nav:Workflows", "Panes", "New workflow", "Save", "Fit", "<WorkflowCanvas>"}},
      // The Chats page keeps its sidebar at 1024, read before the pane: its model picker (Start, with no
      // server to start here, is disabled and no stop), the composer's row, the composer, Send.
      {1024,
       "chat",
       "Chats",
       {"rail:Chat", "nav:Chats", "(Select...)", "⚙", "New chat", "[Search chats…]", "Split", "(model)",
        "Dictate", "[Ask anything…]", "'Send (Enter)'"}},
      // The account cards, then the editor: its provider before Test connection, the default model, the
      // system prompt.
      {1024,
       "chat",
       "Settings",
       {"rail:Chat", "nav:Settings", "[Search settings]", "<TreeView>", "Add account", "<AccountCard>",
        "(Select...)", "Test connection", "(Select...)", "[inherit app default]", "Save"}},
      {1024,
       "home",
       "",
       {"rail:Home", "nav:Get started", "[A quote request with pickup, drop-off and a date]", "Ask"}},
  };
  return cases;
}

TEST_P(TabOrderTest, TheFirstStopsComeInReadingOrder) {
  const TabOrderCase& c = TabOrderCases()[static_cast<std::size_t>(GetParam())];
  ASSERT_TRUE(Open(c.Module, c.Page, c.Width, c.Width == 1024 ? 700 : 820)) << c.Module << " " << c.Page;
  const auto stops = Stops(16);
  std::string seen;
  for (const auto& stop : stops) seen += "\n  " + stop;
  ASSERT_GE(stops.size(), c.First.size()) << seen;
  EXPECT_EQ(
      std::vector<std::string>(stops.begin(), stops.begin() + static_cast<std::ptrdiff_t>(c.First.size())),
      c.First)
      << seen;
  // The app bar's line ends the round: Shift+Tab from no focus reaches the account, then the theme button,
  // then the page. The admin edition's bar draws no environment picker, so Tab does not stop on one.
  const auto back = StopsBack(3);
  ASSERT_EQ(back.size(), 3u) << seen;
  EXPECT_EQ(std::vector<std::string>(back.begin(), back.begin() + 2),
            (std::vector<std::string>{"<AccountButton>", "'Switch between dark and light'"}))
      << seen;
  EXPECT_NE(back[2], "(Environment)") << seen;
  for (const auto& stop : stops) EXPECT_NE(stop, "(Environment)") << seen;
  EXPECT_EQ(unringed_, std::vector<std::string>{}) << seen;
}

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest, ::testing::Range(0, 17), [](const auto& info) {
  const TabOrderCase& c = TabOrderCases()[static_cast<std::size_t>(info.param)];
  std::string name = std::string(c.Module) + c.Page + "At" + std::to_string(c.Width);
  return name;
});

}  // namespace
}  // namespace editions_tests
