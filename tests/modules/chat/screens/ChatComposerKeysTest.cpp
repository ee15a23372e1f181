// The composer's commands, attachments, mode and long messages as a user meets them in the window: keys,
// presses and typed text go through the scene's own entries, and what reached the model is read from the
// requests the pane's streamer was handed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/FolderBadge.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using namespace pane_test;
using tirsane::Key;
using tirsane::KeyModifiers;
namespace fs = std::filesystem;

// Keeps the copied text in memory. It stays nullopt until the first SetText, so a test can tell
// "nothing was copied" from an empty copy.
struct KeptClipboard : tirsane::IClipboard {
  std::optional<std::string> text;
  std::optional<std::string> GetText() override { return text; }
  void SetText(const std::string& value) override { text = value; }
};

// Answers each Open with the next path of its list.
struct PathsDialog : tirsane::IFileDialogService {
  // Consumed from the front, one path per Open. Once it is empty, Open answers nullopt, as the
  // save and folder dialogs here do every time.
  std::vector<std::string> paths;
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    std::optional<std::string> next;
    if (!paths.empty()) {
      next = paths.front();
      paths.erase(paths.begin());
    }
    return base::FromResult(next);
  }
  Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
};

// One pane as the window's scene at 1024 by 700, its replies scripted.
class ComposerInScene : public ::testing::Test {
 protected:
  // The streamer and the command are in place before the pane becomes the scene's root. One frame
  // is then rendered before the composer takes the focus, so the tests start with a laid-out pane
  // whose composer has the keys.
  ComposerInScene() {
    script_.Deltas = {Text("ok")};
    pane_->SetStreamer(script_.AsStreamer());
    // The action captures the fixture itself. The pane that holds it is a member of the same
    // fixture, so the counter is still there whenever a row runs the action.
    pane_->SetCommands({{"agents", "select or manage agents",
                         std::make_shared<const std::function<void()>>([this] { ++agentsRun_; })}});
    scene_.SetRoot(pane_);
    scene_.SetClipboard(clipboard_);
    scene_.SetFileDialogs(dialogs_);
    Frame();
    scene_.SetFocusByKeyboard(pane_->Composer().get());
  }
  void Frame() {
    // The bounds are set again on every call, and the scene is rendered twice, so what the first
    // render changes has been through a second one before the test looks.
    pane_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1024, 700));
    scene_.Render(surface_->Canvas(), 0.016f);
    scene_.Render(surface_->Canvas(), 0.016f);
  }
  // The key goes to the scene rather than to a control, so the current focus decides who gets it.
  // The closing Frame lets the next key meet the pane as this one left it.
  void Press(Key key, KeyModifiers modifiers = KeyModifiers::None) {
    scene_.KeyDown({key, modifiers});
    scene_.KeyUp({key, modifiers});
    Frame();
  }
  void Type(const std::u16string& text) {
    scene_.TypeText(text);
    Frame();
  }
  // Aims at the middle of the bounds from the last layout, so the element must have been through a
  // Frame. The bounds are copied first and the element is not touched afterwards, because the
  // click may remove it, as a badge's remove button does.
  void Click(const tirsane::UiElement& element) {
    const auto b = element.Bounds();
    const tirsane::gfx::Point at{b.MidX(), b.MidY()};
    scene_.PointerMove(at);
    scene_.PointerDown({at, tirsane::PointerButton::Left, KeyModifiers::None});
    scene_.PointerUp({at, tirsane::PointerButton::Left, KeyModifiers::None});
    Frame();
  }
  bool ComposerHasKeys() const { return scene_.Focused() == pane_->Composer().get(); }
  // Counts the requests since the start of the test, not since the last step, so 0 after several
  // steps means that none of them sent anything.
  std::size_t Sent() const { return script_.Requests->size(); }

  ScriptedStreamer script_;
  std::shared_ptr<ChatPanel> pane_ = std::make_shared<ChatPanel>();
  std::shared_ptr<KeptClipboard> clipboard_ = std::make_shared<KeptClipboard>();
  std::shared_ptr<PathsDialog> dialogs_ = std::make_shared<PathsDialog>();
  std::shared_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1024, 700);
  tirsane::UiScene scene_;
  int agentsRun_ = 0;
};

TEST_F(ComposerInScene, TheSlashDrawersRowsAreReachedAndRunByKeysAndNothingReachesTheModel) {
  struct Case {
    const char* Name;
    std::u16string Typed;
    std::vector<Key> Keys;
  };
  // "/" lists /models and then /agents; "/ag" lists /agents alone.
  const Case cases[] = {
      {"Down, Down, Enter", u"/", {Key::Down, Key::Down, Key::Enter}},
      {"Tab, Up, Space", u"/", {Key::Tab, Key::Up, Key::Space}},
      {"Down, Enter on the one row", u"/ag", {Key::Down, Key::Enter}},
      {"Enter in the composer on the one row", u"/ag", {Key::Enter}},
      {"Escape, then Enter in the composer", u"/ag", {Key::Escape, Key::Enter}},
  };
  // The cases share one pane, so each relies on the one before having left an empty composer and a
  // closed drawer. With "/" typed, Down lands on /models and a second Down on /agents. Tab also
  // lands on /models, and Up from there wraps round to /agents.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The counter grows over the cases, so each one checks for exactly one run more than it
    // started with.
    const int before = agentsRun_;
    Type(c.Typed);
    ASSERT_TRUE(pane_->Drawer()->IsOpen());
    // In the Escape case the drawer is closed and "/ag" stays in the composer. Enter must still
    // run the one command it matches instead of sending the text.
    for (Key key : c.Keys) Press(key);
    EXPECT_EQ(agentsRun_, before + 1);
    EXPECT_EQ(pane_->Composer()->Text(), "");
    EXPECT_FALSE(pane_->Drawer()->IsOpen());
    EXPECT_TRUE(ComposerHasKeys());
    EXPECT_EQ(Sent(), 0u);
  }

  // Escape closes the drawer and leaves the text; Escape on a row hands the keys back to the composer.
  Type(u"/");
  Press(Key::Escape);
  EXPECT_FALSE(pane_->Drawer()->IsOpen());
  EXPECT_EQ(pane_->Composer()->Text(), "/");
  // With the drawer closed there is no row for Down to reach, so the composer keeps the keys. The
  // "a" typed next changes the text, and that opens the drawer again.
  Press(Key::Down);
  Type(u"a");
  Press(Key::Down);
  ASSERT_TRUE(pane_->Drawer()->IsOpen());
  // The focus is on a row now, so the Escape that follows goes to the row and not to the composer.
  EXPECT_FALSE(ComposerHasKeys());
  Press(Key::Escape);
  EXPECT_FALSE(pane_->Drawer()->IsOpen());
  EXPECT_TRUE(ComposerHasKeys());
  EXPECT_EQ(Sent(), 0u);

  // A row whose action shows other rows, and one of those that closes the drawer: the keys come back to
  // the composer each time.
  pane_->Composer()->SetText({});
  // "/mo" matches /models alone, so Enter in the composer runs it. No model source is set, so the
  // drawer stays open with one row that says so.
  Type(u"/mo");
  Press(Key::Enter);
  EXPECT_EQ(pane_->Drawer()->Labels(), (std::vector<std::string>{"No model source connected"}));
  EXPECT_TRUE(ComposerHasKeys());
  // Down moves from the composer onto the message row, and Enter there closes the drawer without
  // choosing a model.
  Press(Key::Down);
  Press(Key::Enter);
  EXPECT_FALSE(pane_->Drawer()->IsOpen());
  EXPECT_TRUE(ComposerHasKeys());
  EXPECT_EQ(Sent(), 0u);

  // A message that only begins with a slash is a message.
  Type(u"/agents are what?");
  // The text matches no command as a whole, so Enter sends it. The request is counted after frames
  // have run until the pane is idle.
  Press(Key::Enter);
  ASSERT_TRUE(FramesUntilIdle(*pane_));
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(script_.Requests->back().Messages->back().Text, "/agents are what?");
}

// The badges beside the composer, by their names; and their remove buttons.
std::vector<std::string> BadgeNames(const ChatPanel& pane) {
  // Other kinds of children are skipped. The names come in the children's order, which the test
  // below expects to be the order of attaching.
  std::vector<std::string> names;
  for (const auto& child : pane.PendingBadges()->Children())
    if (const auto* badge = dynamic_cast<const FolderBadge*>(child.get())) names.push_back(badge->Path());
  return names;
}

// Gives the first Button inside the badge of that name, or nullptr when there is no such badge.
// The badge owns the button, so the pointer must not be used once that badge is gone.
const tirsane::UiElement* RemoveButtonOf(const ChatPanel& pane, const std::string& name) {
  for (const auto& child : pane.PendingBadges()->Children())
    if (const auto* badge = dynamic_cast<const FolderBadge*>(child.get()); badge && badge->Path() == name)
      for (const auto& part : badge->Children())
        if (dynamic_cast<const tirsane::Button*>(part.get())) return part.get();
  return nullptr;
}

TEST_F(ComposerInScene, PendingFilesShowByNameAndOneRemovedByMouseOrByKeysIsNotSent) {
  // The process id in the folder's name keeps test processes that run at the same time out of each
  // other's files.
  const fs::path folder = fs::temp_directory_path() / ("qx-chat-pending-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Each file's content repeats its own name, so searching the sent text for a name finds the
  // content as well as the heading.
  for (const char* name : {"keep.txt", "mouse.md", "keys.log"})
    std::ofstream(folder / name) << "content of " << name;
  pane_->SetCanAttachImages(true);
  Frame();
  for (const char* name : {"keep.txt", "mouse.md", "keys.log"}) {
    // One path is queued for each click, because the dialog hands out one per Open.
    dialogs_->paths.push_back((folder / name).string());
    Click(*pane_->AddButton());
  }
  // Each file is read off the frame and lands on a later one.
  for (int i = 0; i < 500 && pane_->PendingNames().size() < 3; ++i) {
    // The wait ends after 500 rounds of at least 2 ms, about a second in all. Running out of
    // rounds does not fail here; the comparison of badge names below does.
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Frame();
  // The folder can go before anything is sent: the three contents have been read by now, and the
  // message further down still carries that of keep.txt.
  fs::remove_all(folder);
  EXPECT_EQ(BadgeNames(*pane_), (std::vector<std::string>{"keep.txt", "mouse.md", "keys.log"}));

  const tirsane::UiElement* byMouse = RemoveButtonOf(*pane_, "mouse.md");
  ASSERT_NE(byMouse, nullptr);
  Click(*byMouse);
  EXPECT_EQ(BadgeNames(*pane_), (std::vector<std::string>{"keep.txt", "keys.log"}));

  // The files' line stands above the toolbar: Shift+Tab from Add reaches the last one's remove button,
  // and Enter on it takes the file off.
  const tirsane::UiElement* byKeys = RemoveButtonOf(*pane_, "keys.log");
  ASSERT_NE(byKeys, nullptr);
  scene_.SetFocusByKeyboard(pane_->AddButton().get());
  // Eight steps are a limit, so a button that cannot be reached ends in the failed assertion below
  // and not in an endless loop.
  for (int i = 0; i < 8 && scene_.Focused() != byKeys; ++i) Press(Key::Tab, KeyModifiers::Shift);
  ASSERT_EQ(scene_.Focused(), byKeys);
  Press(Key::Enter);
  EXPECT_EQ(BadgeNames(*pane_), (std::vector<std::string>{"keep.txt"}));

  scene_.SetFocusByKeyboard(pane_->Composer().get());
  Type(u"read these");
  Press(Key::Enter);
  ASSERT_TRUE(FramesUntilIdle(*pane_));
  ASSERT_EQ(Sent(), 1u);
  const std::string sent = script_.Requests->back().Messages->back().Text;
  EXPECT_NE(sent.find("content of keep.txt"), std::string::npos) << sent;
  // Looking for the bare name covers the removed file's content too, since the content includes
  // the name.
  EXPECT_EQ(sent.find("mouse.md"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("keys.log"), std::string::npos) << sent;
  EXPECT_TRUE(BadgeNames(*pane_).empty());

  // The bubble shows the attached text under its name, not the fences it was sent in.
  const auto& row = pane_->Rows().front();
  // The loop overwrites this for every TextBlock in the row, so the last one is compared.
  std::string shown;
  for (const auto& child : row->Children())
    if (const auto* text = dynamic_cast<const tirsane::TextBlock*>(child.get())) shown = text->Text();
  EXPECT_EQ(shown, "read these\n\nAttached: keep.txt\ncontent of keep.txt");
}

TEST_F(ComposerInScene, AMessageShownAPartAtATimeIsCopiedWhole) {
  std::string text;
  // Builds a little over 2 MiB. The numbered lines make every part of the text different, so a
  // part left out or repeated would show in the comparison.
  for (int i = 0; text.size() < 2 * 1024 * 1024; ++i) text += "line " + std::to_string(i) + " of the log\n";
  pane_->LoadTranscript({{ChatRole::User, text, nullptr}});
  Frame();
  const auto& row = pane_->Rows().front();
  // The button is there while the bubble shows just a part of the text, which is the state this
  // test needs before it copies.
  ASSERT_TRUE(row->ShowMoreButton());
  // The row has several children, so the copy button is found by a text that begins with "Copy";
  // rfind with position 0 tests just the beginning.
  const tirsane::Button* copy = nullptr;
  for (const auto& child : row->Children())
    if (const auto* button = dynamic_cast<const tirsane::Button*>(child.get());
        button && button->Text().rfind("Copy", 0) == 0)
      copy = button;
  ASSERT_NE(copy, nullptr);
  Click(*copy);
  ASSERT_TRUE(clipboard_->text);
  EXPECT_EQ(clipboard_->text->size(), text.size());
  // Compared as a bool because EXPECT_EQ would print both texts, megabytes of them, on a failure.
  // The sizes above give the short hint.
  EXPECT_TRUE(*clipboard_->text == text);
}

TEST_F(ComposerInScene, ShiftTabSaysEachModeWhereTheUserTypesAndAutoStandsOut) {
  struct Step {
    const char* Link;
    const char* Says;
    bool StandsOut;
  };
  const Step steps[] = {
      {"mode: auto", "Auto mode: tool calls run without asking you", true},
      {"mode: plan", "Plan mode: every tool call is answered no", false},
      {"mode: manual", "Manual mode:", false},
  };
  // The pane starts in manual mode, so three presses go through auto and plan and back to manual.
  // The focus must stay in the composer, although Shift+Tab elsewhere moves it.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Link);
    Press(Key::Tab, KeyModifiers::Shift);
    EXPECT_TRUE(ComposerHasKeys());
    EXPECT_EQ(pane_->ModeLink()->Text(), step.Link);
    ASSERT_TRUE(pane_->Notice());
    // Finding the text at position 0 means the notice begins with it; the wording after that is
    // left open.
    EXPECT_EQ(pane_->Notice()->rfind(step.Says, 0), 0u) << *pane_->Notice();
    // A colour of its own marks the link in auto mode; in the other two modes the link has none
    // set.
    EXPECT_EQ(pane_->ModeLink()->Color().has_value(), step.StandsOut);
  }
}

}  // namespace
}  // namespace modules::chat
