/*
 * Drives a ChatPanel directly, without a scene: a test sets the composer's text or calls the
 * pane's methods, then reads what its controls show. Every test makes its own pane, so nothing
 * carries over between them. Bounds and visibility are read after LayOut, and the footer's texts
 * after Update(0), which writes them. Work that ends later, such as listing models, running a
 * server action or streaming a reply, is waited for by running frames until a condition holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/IModelServerControl.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/HoldButton.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/scene/KeyEvent.h"

namespace modules::chat {
namespace {

using namespace pane_test;

TEST(ChatComposerTest, NarrowPanesHideToolbarButtonsFromTheFirstThatDoesNotFit) {
  auto pane = std::make_shared<ChatPanel>();
  // Joins the first letters of the visible buttons in toolbar order, so "SALD" means all four are
  // shown and "SA" that the last two are hidden.
  auto shown = [&] {
    std::string names;
    for (auto* button : {pane->StageButton().get(), pane->AddButton().get(), pane->LinkButton().get(),
                         static_cast<tirsane::Button*>(pane->DictateButton().get())})
      if (button->IsVisible()) names += button->Text().substr(0, 1);
    return names;
  };
  LayOut(*pane, 800, 500);
  EXPECT_EQ(shown(), "SALD");
  // Taken from the wide layout, where all the buttons fit, and used below to choose a width that
  // ends just past this button.
  const float linkRight = pane->LinkButton()->Bounds().Right;
  // Just too narrow for Dictate, then for Link folders too.
  LayOut(*pane, linkRight + 20, 500);
  EXPECT_EQ(shown(), "SAL");
  // The bounds are read before LayOut changes them. The new width has room for Add and 20 more,
  // which is too little for the next button.
  LayOut(*pane, pane->AddButton()->Bounds().Right + 20, 500);
  EXPECT_EQ(shown(), "SA");
  // Switched off, Dictate stays hidden even at 800, where there was room for it above.
  pane->SetShowDictate(false);
  LayOut(*pane, 800, 500);
  EXPECT_EQ(shown(), "SAL");
}

TEST(ChatComposerTest, HeaderKeepsStartFrom98AndThePickerFrom64) {
  struct Case {
    float width;
    bool start;
    float picker;  // 0: hidden
  };
  // Start is still there at 98 and gone at 97. The picker is 220 wide in a pane of 800, 160 in one
  // of 400 and 64 in one of 170; at 160 it is hidden and not drawn any narrower.
  for (const auto& c : std::vector<Case>{{800, true, 220},
                                         {400, true, 160},
                                         {98, true, 0},
                                         {97, false, 0},
                                         {170, true, 64},
                                         {160, true, 0}}) {
    auto pane = std::make_shared<ChatPanel>();
    LayOut(*pane, c.width, 500);
    EXPECT_EQ(pane->StartButton()->IsVisible(), c.start) << c.width;
    EXPECT_EQ(pane->ModelPicker()->IsVisible(), c.picker > 0) << c.width;
    if (c.picker > 0) {
      EXPECT_NEAR(pane->ModelPicker()->Bounds().Width(), c.picker, 0.01f) << c.width;
    }
  }
}

TEST(ChatComposerTest, ShiftTabCyclesTheModeLink) {
  auto pane = std::make_shared<ChatPanel>();
  // Gives the link its text before the first read. The reads after each key need no further
  // Update.
  pane->Update(0);
  std::vector<std::string> seen{pane->ModeLink()->Text()};
  tirsane::KeyEvent shiftTab{tirsane::Key::Tab, tirsane::KeyModifiers::Shift};
  for (int i = 0; i < 3; ++i) {
    // A true result means the composer took the key itself, so Shift+Tab does not go on to move
    // the focus.
    EXPECT_TRUE(pane->Composer()->OnKeyDown(shiftTab));
    seen.push_back(pane->ModeLink()->Text());
  }
  // Three presses give four entries, because the starting mode is read first; the last entry shows
  // the cycle closing.
  EXPECT_EQ(seen, (std::vector<std::string>{"mode: manual", "mode: auto", "mode: plan", "mode: manual"}));
}

// Which chord sends follows the send key; the other one, and Shift+Enter always, break the line.
TEST(ChatComposerTest, TheSendKeyDecidesWhichEnterSends) {
  using tirsane::KeyModifiers;
  struct Case {
    // Unset acts like "enter". The value is matched by its exact case: "CmdEnter" is not
    // "cmdEnter", so Ctrl+Enter breaks the line there as it does under "enter".
    std::optional<std::string> sendKey;
    KeyModifiers modifiers;
    bool sends;
  };
  const Case cases[] = {
      {"enter", KeyModifiers::None, true},       {"enter", KeyModifiers::Control, false},
      {"enter", KeyModifiers::Shift, false},     {"cmdEnter", KeyModifiers::None, false},
      {"cmdEnter", KeyModifiers::Control, true}, {"cmdEnter", KeyModifiers::Super, true},
      {"cmdEnter", KeyModifiers::Shift, false},  {"CmdEnter", KeyModifiers::Control, false},
      {std::nullopt, KeyModifiers::None, true},
  };
  for (const Case& c : cases) {
    auto pane = std::make_shared<ChatPanel>();
    pane->SetSendKey(c.sendKey);
    pane->Composer()->SetText("hi");
    // The caret goes behind "hi", so a line break gives "hi\n"; anywhere else it would split or
    // precede the text.
    pane->Composer()->SetCaretIndex(2);
    pane->Composer()->OnKeyDown({tirsane::Key::Enter, c.modifiers});
    // Sending is told by the emptied composer, and a line break by the text that stays with one
    // more character.
    EXPECT_EQ(pane->Composer()->Text(), c.sends ? "" : "hi\n")
        << c.sendKey.value_or("none") << " " << static_cast<int>(c.modifiers);
  }
  auto pane = std::make_shared<ChatPanel>();
  pane->SetSendKey("cmdEnter");
  LayOut(*pane, 800, 500);
  // The tooltip names Ctrl+Enter, although Super+Enter sends as well under this key.
  EXPECT_EQ(pane->SendButton()->Tooltip(), "Send (Ctrl+Enter)");
}

TEST(ChatComposerTest, SlashOpensTheDrawerAndNarrowsIt) {
  auto pane = std::make_shared<ChatPanel>();
  bool cleared = false;
  pane->SetCommands({{"clear", "reset the transcript",
                      std::make_shared<const std::function<void()>>([&] { cleared = true; })}});
  // Setting the text is enough to open the drawer; no key event is needed.
  pane->Composer()->SetText("/");
  ASSERT_TRUE(pane->Drawer()->IsOpen());
  EXPECT_EQ(pane->Drawer()->Labels(),
            (std::vector<std::string>{"/models — switch the model", "/clear — reset the transcript"}));
  // Two rows of 24 and 16 around them make 64.
  EXPECT_FLOAT_EQ(pane->Drawer()->PreferredHeight(), 24 * 2 + 16);
  // Capitals do not matter when the rows are narrowed: "/MO" still finds /models.
  pane->Composer()->SetText("/MO");
  EXPECT_EQ(pane->Drawer()->Labels(), (std::vector<std::string>{"/models — switch the model"}));
  pane->Composer()->SetText("/zz");
  EXPECT_FALSE(pane->Drawer()->IsOpen());
  pane->Composer()->SetText("/cl");
  // The index counts the rows shown, not all the commands. "/cl" leaves /clear alone, so 0 runs
  // it, which also empties the composer and closes the drawer.
  pane->Drawer()->Activate(0);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(pane->Composer()->Text(), "");
  EXPECT_FALSE(pane->Drawer()->IsOpen());
  pane->Composer()->SetText("/");
  pane->Composer()->SetText("");
  EXPECT_FALSE(pane->Drawer()->IsOpen());

  // Without a model source the models command answers in one row.
  pane->Composer()->SetText("/models");
  pane->Drawer()->Activate(0);
  EXPECT_EQ(pane->Drawer()->Labels(), (std::vector<std::string>{"No model source connected"}));
}

TEST(ChatComposerTest, ModelsCommandListsTheSourceAndPicksOne) {
  auto pane = std::make_shared<ChatPanel>();
  // The source answers with a finished result, yet the test still runs frames until the drawer
  // opens and does not expect the rows right after the call.
  pane->SetModelSource([](base::CancellationToken) {
    return base::FromResult(std::vector<std::string>{"small", "large"});
  });
  pane->ShowModelsCommand();
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->Drawer()->IsOpen(); }));
  EXPECT_EQ(pane->Drawer()->Labels(), (std::vector<std::string>{"small", "large"}));
  // Picking the second row sets the pane's model and the header's picker together, then closes the
  // drawer.
  pane->Drawer()->Activate(1);
  EXPECT_EQ(pane->Model(), "large");
  EXPECT_EQ(pane->ModelPicker()->SelectedItem(), "large");
  EXPECT_FALSE(pane->Drawer()->IsOpen());

  // Throws while being called, before there is a task to wait for. The pane must turn that into a
  // row just the same.
  pane->SetModelSource([](base::CancellationToken) -> base::Task<std::vector<std::string>> {
    throw base::InvalidOperationException("down");
  });
  pane->ShowModelsCommand();
  // The pick above left the drawer closed, so finding it open means that the second command has
  // answered.
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->Drawer()->IsOpen(); }));
  EXPECT_EQ(pane->Drawer()->Labels(),
            (std::vector<std::string>{"Could not list models — is the server up?"}));
}

// Hands over all eight lines during the call itself, before it returns a result or throws, so the
// pane's output callback runs on the caller's thread.
struct ScriptedServer : IModelServerControl {
  // Zero or more is returned as the run's result; a negative value makes the run throw after its
  // lines.
  int result = 0;
  base::Task<int> RunAsync(std::string model, std::function<void(std::string)> onOutputLine,
                           base::CancellationToken) override {
    for (int i = 1; i <= 8; ++i) onOutputLine(model + " line " + std::to_string(i));
    if (result < 0) throw base::InvalidOperationException("no binary");
    return base::FromResult(result);
  }
};

// Start acts only where a server can be started from here; elsewhere it is disabled and says why.
TEST(ChatComposerTest, StartIsEnabledOnlyWithAServerToStart) {
  auto pane = std::make_shared<ChatPanel>();
  LayOut(*pane, 800, 500);
  // A reference to the pane's own button, so the later reads follow each SetServerControl. The
  // state changes at once, without an Update in between.
  const auto& start = *pane->StartButton();
  EXPECT_FALSE(start.IsEnabled());
  EXPECT_TRUE(start.Tooltip().has_value());
  pane->SetServerControl(std::make_shared<ScriptedServer>());
  EXPECT_TRUE(start.IsEnabled());
  pane->SetServerControl(nullptr);
  EXPECT_FALSE(start.IsEnabled());
  EXPECT_TRUE(start.Tooltip().has_value());
}

TEST(ChatComposerTest, ServerActionKeepsSixLinesAndListsModels) {
  auto pane = std::make_shared<ChatPanel>();
  auto server = std::make_shared<ScriptedServer>();
  pane->SetServerControl(server);
  pane->SetModelSource([](base::CancellationToken) {
    return base::FromResult(std::vector<std::string>{"tiny", "big"});
  });
  auto run = pane->RunServerActionAsync("tiny");
  // Waits for both the run and the picker's items, since the end of the run alone does not promise
  // that the models have been listed.
  ASSERT_TRUE(
      FramesUntil(*pane, [&] { return run.IsCompleted() && pane->ModelPicker()->Items().size() == 2; }));
  EXPECT_EQ(pane->ProbeState(), ServerProbeState::Online);
  const auto lines = pane->ServerOutputLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "tiny line 3");
  EXPECT_EQ(pane->Model(), "tiny");
  EXPECT_EQ(pane->ModelPicker()->SelectedItem(), "tiny");

  // The second run writes its eight lines and then throws. The exception's text is added as the
  // last output line, and the state turns to offline.
  server->result = -1;
  auto failed = pane->RunServerActionAsync("tiny");
  ASSERT_TRUE(FramesUntil(*pane, [&] { return failed.IsCompleted(); }));
  EXPECT_EQ(pane->ProbeState(), ServerProbeState::Offline);
  EXPECT_EQ(pane->ServerOutputLines().back(), "no binary");
  pane->Update(0);
  EXPECT_EQ(pane->StatusLink()->Text(), "offline · retry");
}

TEST(ChatComposerTest, StagedPromptsParkRestoreAndRemove) {
  auto pane = std::make_shared<ChatPanel>();
  pane->Composer()->SetText("  ");
  // A draft of nothing but spaces is not staged.
  pane->StageDraft();
  EXPECT_TRUE(pane->Staged().empty());
  pane->Composer()->SetText("first draft");
  pane->StageDraft();
  EXPECT_EQ(pane->Composer()->Text(), "");
  pane->Update(0);
  EXPECT_EQ(pane->StagedLink()->Text(), "staged · 1");

  pane->StagedLink()->Clicked.Invoke();
  ASSERT_TRUE(pane->StagedPanel()->IsOpen());
  pane->Composer()->SetText("work in progress");
  // Restoring swaps: the staged draft comes into the composer, and the unfinished text there is
  // staged in its place. The list therefore still has one entry and nothing typed is lost.
  pane->RestoreStaged(0);
  EXPECT_EQ(pane->Composer()->Text(), "first draft");
  EXPECT_EQ(pane->Staged(), (std::vector<std::string>{"work in progress"}));
  EXPECT_FALSE(pane->StagedPanel()->IsOpen());

  // The list has one entry, so index 5 is out of range and changes nothing; the removal of entry 0
  // that follows still finds it and empties the list.
  pane->RestoreStaged(5);
  pane->StagedLink()->Clicked.Invoke();
  pane->RemoveStaged(0);
  EXPECT_TRUE(pane->Staged().empty());
  // Removing the last entry also closes the panel, as there is nothing left to show in it.
  EXPECT_FALSE(pane->StagedPanel()->IsOpen());
  pane->Update(0);
  EXPECT_EQ(pane->StagedLink()->Text(), "");

  // 60 characters are cut to the first 52 and an ellipsis. A line break becomes a space, so the
  // label stays on one line.
  EXPECT_EQ(StagedDrawer::LabelFor(std::string(60, 'a')), std::string(52, 'a') + "…");
  EXPECT_EQ(StagedDrawer::LabelFor("two\nlines"), "two lines");
}

TEST(ChatComposerTest, FindStepsThroughMatchingRows) {
  auto pane = std::make_shared<ChatPanel>();
  pane->LoadTranscript({{ChatRole::User, "where is the Grid?", nullptr},
                        {ChatRole::Assistant, "The **grid** is here.", nullptr},
                        {ChatRole::User, "and the list?", nullptr},
                        {ChatRole::Assistant, "GRID again", nullptr}});
  LayOut(*pane, 800, 600);
  pane->Find()->Open();
  // A blank query counts as no match and not as one that fits every row.
  pane->RunFind("   ");
  EXPECT_EQ(pane->Find()->Count()->Text(), "0");
  // Rows 0, 1 and 3 match. Capitals do not matter, and the word is found in row 1 although it is
  // written in bold there.
  pane->RunFind("grid");
  EXPECT_EQ(pane->Find()->Count()->Text(), "1 of 3");
  EXPECT_TRUE(pane->Rows()[0]->Highlighted());
  std::vector<std::string> counts;
  for (int i = 0; i < 3; ++i) {
    pane->StepFind(1);
    counts.push_back(pane->Find()->Count()->Text());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"2 of 3", "3 of 3", "1 of 3"}));
  // The three steps ended on the first match again, so one step back wraps round to the third,
  // which is row 3.
  pane->StepFind(-1);
  EXPECT_TRUE(pane->Rows()[3]->Highlighted());
  EXPECT_FALSE(pane->Rows()[0]->Highlighted());
  // Stepping to a match stops the pane from following the end of the chat, which would scroll the
  // match away.
  EXPECT_FALSE(pane->FollowEnd());
  pane->Find()->Close();
  for (const auto& row : pane->Rows()) EXPECT_FALSE(row->Highlighted());
}

TEST(ChatComposerTest, FooterFiguresAndDictation) {
  auto pane = std::make_shared<ChatPanel>();
  pane->SetModel("qwen");
  pane->SetServerLabel("local");
  pane->Update(0);
  EXPECT_EQ(pane->StatusLink()->Text(), "probe");
  EXPECT_EQ(pane->SettingsLink()->Text(), "");
  // The settings link has no text until somebody listens for the request, so it is not offered
  // where it would do nothing.
  pane->SettingsRequested.Subscribe([] {});
  pane->Update(0);
  EXPECT_EQ(pane->SettingsLink()->Text(), "settings");
  EXPECT_EQ(pane->FooterFigures()->Text(), "qwen  ·  local");

  pane->Composer()->SetText("hello");
  // A space is put between the old text and the dictated words, but none after a line break, as
  // the next case shows.
  pane->AcceptDictation("world", false);
  EXPECT_EQ(pane->Composer()->Text(), "hello world");
  pane->Composer()->SetText("line\n");
  pane->AcceptDictation("next", false);
  EXPECT_EQ(pane->Composer()->Text(), "line\nnext");
  pane->Composer()->SetText("");
  // The true flag sends the text at once; the chat then holds two messages.
  pane->AcceptDictation("sent", true);
  EXPECT_EQ(pane->Messages().size(), 2u);
  // Cut from the front, unlike a staged label: the last 21 of 30 characters stay, since the end of
  // a path is what tells folders apart.
  EXPECT_EQ(FolderBadge::Shown(std::string(30, 'x')), "…" + std::string(21, 'x'));

  // The last reply's figures are its conversation's: a new chat (an empty transcript) has none.
  pane_test::ScriptedStreamer script{{pane_test::Text("a reply")}};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("again");
  ASSERT_TRUE(pane_test::FramesUntilIdle(*pane));
  pane->Update(0);
  // The search is for the label alone, because the figures after it depend on how long the reply
  // took.
  ASSERT_NE(pane->FooterFigures()->Text().find("last reply "), std::string::npos)
      << pane->FooterFigures()->Text();
  pane->LoadTranscript({});
  pane->Update(0);
  EXPECT_EQ(pane->FooterFigures()->Text(), "qwen  ·  local");
  // Figures cut to the room left after the links are read whole in their tooltip.
  for (const float width : {900.0f, 300.0f}) {
    tirsane::UiElement::Place(*pane, tirsane::gfx::Rect::FromXYWH(0, 0, width, 600));
    pane->Layout();
    // Works out for itself whether the text fits, by measuring it at size 10.5 and allowing half a
    // pixel for rounding. A tooltip is then expected exactly when the text is cut.
    const bool cut =
        pane->FooterFigures()->Bounds().Width() + 0.5f < ChatTextWidth(pane->FooterFigures()->Text(), 10.5f);
    EXPECT_EQ(pane->FooterFigures()->Tooltip(),
              cut ? std::optional<std::string>("qwen  ·  local") : std::nullopt)
        << width;
  }
}

}  // namespace
}  // namespace modules::chat
