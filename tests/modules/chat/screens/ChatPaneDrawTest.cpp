/*
 * Draws chat panels and the appearance preview off screen, saves each picture as a PNG in the test
 * output folder, and checks a few facts about the state that was drawn. Scripted streamers play
 * the model's part; held open, they keep a reply row alive while Render draws frames until a
 * condition on that row is met. A test that leaves such a stream running calls Stop at its end.
 * The drawer test drives its own scene instead, because it compares work counts and pixels of one
 * surface before, during and after the drawer is open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatPreview.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using namespace pane_test;

// Renders frames until the condition holds (at most five seconds), then writes the PNG.
void Render(
    const std::shared_ptr<tirsane::UiElement>& root, int width, int height, const std::string& name,
    const std::function<bool()>& ready = [] { return true; }) {
  tirsane::UiScene scene;
  scene.SetRoot(root);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(
      *root, tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
  auto surface = tirsane::gfx::Surface::Create(width, height);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The condition is asked after a frame, so even the default one, true at once, gets a first
  // frame. The sleep lets real time pass for a paced script; the 0.016 is just the step handed to
  // the scene.
  do {
    scene.Render(surface->Canvas(), 0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (!ready() && std::chrono::steady_clock::now() < deadline);
  // Three more frames let the last change settle. The condition is then asked again, so it must
  // still hold when the picture is taken. A timeout fails with the file's name but still saves the
  // PNG, which shows how far the panel got.
  for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
  EXPECT_TRUE(ready()) << name;
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

TEST(ChatPaneDrawTest, IdleStreamingAndApproval) {
  auto idle = std::make_shared<ChatPanel>();
  idle->SetModel("qwen2.5-coder");
  idle->LoadTranscript(
      {{ChatRole::User, "How do I list the open faults of the billing app?", nullptr},
       {ChatRole::Assistant,
        "Open **Monitor → Faults** and filter by app:\n\n1. Pick `billing` in the app list.\n2. "
        "Choose *Open* as the state.\n\n```\nfaults --app billing --open\n```",
        nullptr}});
  Render(idle, 900, 640, "chat-pane-idle.png");

  auto streaming = std::make_shared<ChatPanel>();
  streaming->SetModel("qwen2.5-coder");
  ScriptedStreamer script{{Text("Let me look at the grid code first."),
                           Tool("read_file", ChatToolPhase::Started, "src/Tirsane/Grid.cs"),
                           Tool("read_file", ChatToolPhase::Completed, "src/Tirsane/Grid.cs"),
                           Text("The row insert lives in `InsertRow`; it shifts")},
                          true};
  // Four deltas at 30 ms each take about 120 ms, so frames see the reply grow.
  script.Pace = std::chrono::milliseconds(30);
  streaming->SetStreamer(script.AsStreamer());
  streaming->Send("Where are grid rows inserted?");
  // The first text has 35 characters, so more than 40 means the second text has begun to show, and
  // with it both phases of the tool call have been streamed.
  Render(streaming, 900, 640, "chat-pane-streaming.png",
         [&] { return streaming->StreamingRow() && streaming->StreamingRow()->TextForTest().size() > 40; });
  streaming->Stop();

  auto asking = std::make_shared<ChatPanel>();
  auto approval = std::make_shared<ChatApproval>("Deletes the file src/old.cs — allow delete_file?");
  ScriptedStreamer ask{{Text("I can remove the unused file."), Ask(approval)}, true};
  asking->SetStreamer(ask.AsStreamer());
  asking->Send("Clean up the old grid file.");
  Render(asking, 900, 640, "chat-pane-approval.png",
         [&] { return asking->StreamingRow() && asking->StreamingRow()->Body()->Children().size() >= 3; });
  // Drawing the question must not answer it: the picture shows a card that still waits.
  EXPECT_FALSE(approval->Decided());
  asking->Stop();
}

TEST(ChatPaneDrawTest, DecidedApprovalsBecomeTheirResultLines) {
  auto pane = std::make_shared<ChatPanel>();
  auto approved = std::make_shared<ChatApproval>("Writes notes.md — allow write_file?");
  auto denied = std::make_shared<ChatApproval>("Deletes build/ — allow DESTRUCTIVE run_shell?");
  // Both answers are given before the streamer hands the questions over, so the pane meets
  // approvals that are already decided. The held script keeps StreamingRow set while Render polls
  // it.
  approved->Approve();
  denied->Deny();
  ScriptedStreamer script{{Text("Two calls."), Ask(approved), Ask(denied)}, true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("Tidy the project.");
  Render(pane, 900, 640, "chat-pane-decided.png",
         [&] { return pane->StreamingRow() && pane->StreamingRow()->Body()->Children().size() >= 4; });
  pane->Stop();
}

TEST(ChatPaneDrawTest, AppearancePreview) {
  auto preview = std::make_shared<ChatPreview>();
  Render(preview, 460, 320, "chat-appearance-preview.png");
  EXPECT_LT(preview->ContentHeightForTest(), 320);
}

// The staged drawer of many prompts draws inside its own panel: what lies below it (the composer, the
// status line) is drawn as with the drawer closed. Its rows are those near the view, and Escape closes it
// to the cost of no drawer at all.
TEST(ChatPaneDrawTest, StagedDrawerOfManyPromptsStaysInsideItsPanel) {
  auto pane = std::make_shared<ChatPanel>();
  // Each pass fills the composer and stages its text, which gives the 1000 rows counted below.
  for (int i = 0; i < 1000; ++i) {
    pane->Composer()->SetText("staged prompt number " + std::to_string(i));
    pane->StageDraft();
  }
  tirsane::UiScene scene;
  scene.SetRoot(pane);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(*pane, tirsane::gfx::Rect::FromXYWH(0, 0, 900, 640));
  auto surface = tirsane::gfx::Surface::Create(900, 640);
  auto frame = [&] {
    for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
  };
  frame();
  // The baseline is taken with all prompts staged and the drawer closed, so later differences come
  // from opening it and not from staging.
  const std::uint64_t closedDrawn = scene.LastFrameWork().Drawn;
  const std::vector<uint32_t> closed = surface->ReadPixels();

  pane->StagedLink()->Clicked.Invoke();
  frame();
  const StagedDrawer& drawer = *pane->StagedPanel();
  ASSERT_TRUE(drawer.IsOpen());
  EXPECT_EQ(drawer.Rows()->ItemCount(), 1000u);
  EXPECT_LT(drawer.Rows()->WindowEnd() - drawer.Rows()->WindowStart(), 200u);
  // The parts of the rows near the view (three a row), not of the thousand prompts.
  EXPECT_LT(scene.LastFrameWork().Drawn, closedDrawn + 3 * 200);
  EXPECT_LE(drawer.Bounds().Bottom, pane->Composer()->Bounds().Top);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-pane-staged-many.png");
  const std::vector<uint32_t> open = surface->ReadPixels();
  // Rounded up to skip a pixel row that the drawer covers in part: a bottom edge at 500.4 starts
  // the comparison at row 501.
  const int below = static_cast<int>(std::ceil(drawer.Bounds().Bottom));
  int changed = 0;
  for (int y = below; y < 640; ++y)
    for (int x = 0; x < 900; ++x) changed += open[y * 900 + x] != closed[y * 900 + x];
  EXPECT_EQ(changed, 0) << "pixels drawn below the drawer, over the composer and the status line";

  // The key goes to the focused element, so this checks that Escape closes the drawer while the
  // user is in the composer.
  scene.SetFocus(pane->Composer().get());
  scene.KeyDown(tirsane::KeyEvent{.Key = tirsane::Key::Escape});
  frame();
  EXPECT_FALSE(drawer.IsOpen());
  // Closing empties the list, and the drawn count must return exactly to the baseline.
  EXPECT_EQ(drawer.Rows()->ItemCount(), 0u);
  EXPECT_EQ(scene.LastFrameWork().Drawn, closedDrawn);
}

}  // namespace
}  // namespace modules::chat
