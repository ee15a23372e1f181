/*
 * Runs a chat panel through whole replies without drawing it: a scripted streamer yields deltas,
 * and FramesUntil calls the panel's Update, which brings them into the rows and messages, until a
 * condition holds. The tests follow what is sent to the streamer, what is stored and shown when a
 * reply completes, is stopped or fails, how text and tool lines share a row, and which approval
 * questions the panel answers by itself. A script held open keeps the panel streaming until Stop,
 * and after Stop frames must still run until it is idle before the stored reply is read. The
 * reply's row is StreamingRow while it runs and the last of Rows afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/ApprovalView.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatToolLine.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/KeyEvent.h"

namespace modules::chat {
namespace {

using namespace pane_test;

TEST(ChatPaneStreamingTest, BlankTextAndBusyPaneStartNothing) {
  auto pane = std::make_shared<ChatPanel>();
  // Held open, so that the pane is surely still busy when the second message is tried.
  ScriptedStreamer script{{Text("hi")}, true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("   ");
  EXPECT_TRUE(pane->Messages().empty());
  EXPECT_FALSE(pane->IsStreaming());

  pane->Send("first");
  ASSERT_TRUE(pane->IsStreaming());
  // Enter while a reply streams empties the composer and starts nothing.
  pane->Composer()->SetText("second");
  tirsane::KeyEvent enter{tirsane::Key::Enter};
  EXPECT_TRUE(pane->Composer()->OnKeyDown(enter));
  EXPECT_EQ(pane->Composer()->Text(), "");
  // A running reply has a row but no message yet; it joins the messages when it ends. Hence one
  // message and two rows.
  EXPECT_EQ(pane->Messages().size(), 1u);
  EXPECT_EQ(pane->Rows().size(), 2u);

  // Stopping before the text has arrived would store a bare " (stopped)", so wait until "hi"
  // shows.
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->TextForTest() == "hi"; }));
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  ASSERT_EQ(pane->Messages().size(), 2u);
  EXPECT_EQ(pane->Messages()[1]->Text, "hi (stopped)");
  // AsStreamer copies the script, but the copies share one Requests list, so what the pane asked
  // for is seen here. One request means that neither the blank text nor the second message reached
  // the streamer.
  EXPECT_EQ(script.Requests->size(), 1u);
}

TEST(ChatPaneStreamingTest, NoStreamerAnswersWithTheCannedReply) {
  auto pane = std::make_shared<ChatPanel>();
  int completed = 0;
  std::vector<ChatMessage> kept;
  // The conversation is read inside the handler, as a host that saves on completion would see it
  // at that moment.
  pane->MessageCompleted.Subscribe([&](const ChatMessage&) {
    ++completed;
    kept = pane->Conversation();
  });
  pane->Send("  hello  ");
  // Without a streamer the canned reply is in place when Send returns, so no frames are needed.
  // The user's text is stored without its outer blanks.
  ASSERT_EQ(pane->Rows().size(), 2u);
  ASSERT_EQ(pane->Messages().size(), 2u);
  EXPECT_EQ(pane->Messages()[0]->Text, "hello");
  EXPECT_EQ(pane->Messages()[1]->Role, ChatRole::Assistant);
  EXPECT_EQ(pane->Messages()[1]->Text,
            "*No model connected — add or activate an account in Chat › Settings › Accounts.*");
  // Completed once, so the chat is kept: what is kept is the user's message, not the notice.
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].Text, "hello");

  // Once a model is connected, the notice is neither sent to it as its own turn nor saved as a reply.
  ScriptedStreamer script{{Text("ok")}};
  pane->SetStreamer(script.AsStreamer());
  std::vector<ChatMessage> saved;
  pane->MessageCompleted.Subscribe([&](const ChatMessage&) { saved = pane->Conversation(); });
  pane->Send("again");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  ASSERT_EQ(script.Requests->size(), 1u);
  const auto& sent = *script.Requests->front().Messages;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Text, "hello");
  EXPECT_EQ(sent[1].Text, "again");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[1].Text, "again");
  EXPECT_EQ(saved[2].Text, "ok");
  // The pane still shows all four messages: "hello", the notice, "again" and "ok". The
  // conversation leaves the notice out, which is why three were saved.
  EXPECT_EQ(pane->Messages().size(), 4u);
}

TEST(ChatPaneStreamingTest, SystemPromptLeadsTheRequestOnlyWhenNotBlank) {
  // A prompt of spaces and a line break counts as blank and adds no message, so the request holds
  // the question alone; with "Be brief." it holds two.
  for (const std::string prompt : {"  \n", "Be brief."}) {
    auto pane = std::make_shared<ChatPanel>();
    ScriptedStreamer script{{Text("ok")}};
    pane->SetStreamer(script.AsStreamer());
    pane->SetSystemPrompt(prompt);
    pane->SetModel("m1");
    pane->Send("question");
    ASSERT_TRUE(FramesUntilIdle(*pane));
    ASSERT_EQ(script.Requests->size(), 1u);
    const auto& sent = *script.Requests->front().Messages;
    const bool blank = prompt == "  \n";
    ASSERT_EQ(sent.size(), blank ? 1u : 2u) << prompt;
    if (!blank) {
      EXPECT_EQ(sent[0].Role, ChatRole::System);
      EXPECT_EQ(sent[0].Text, "Be brief.");
    }
    EXPECT_EQ(script.Requests->front().Model, "m1");
    // The system prompt belongs to the request. It must not turn up among the messages that the
    // pane shows.
    for (const auto& message : pane->Messages()) EXPECT_NE(message->Role, ChatRole::System);
  }
}

TEST(ChatPaneStreamingTest, PendingDocumentsFoldIntoTheText) {
  auto pane = std::make_shared<ChatPanel>();
  pane->PendingDocuments().push_back({"notes.md", "a\nb"});
  pane->Send("read this");
  // A document follows the typed text after an empty line, as its name in backticks and its
  // content in a fenced block. The pending list is emptied by the send, so the next message does
  // not carry the document again.
  EXPECT_EQ(pane->Messages()[0]->Text, "read this\n\n`notes.md`:\n```\na\nb\n```");
  EXPECT_TRUE(pane->PendingDocuments().empty());
}

TEST(ChatPaneStreamingTest, RepliesAreStoredAsStreamedStoppedOrFailed) {
  struct Case {
    const char* name;
    ScriptedStreamer script;
    bool stop;
    std::string stored;
  };
  // Each script gives its deltas, whether it holds open, and its failure. The stop mark keeps its
  // leading space even with no text before it, while the error is set off by an empty line when
  // text came first and stands alone otherwise.
  std::vector<Case> cases{
      {"completed", {{Text("Hel"), Text("lo")}}, false, "Hello"},
      {"stopped after text", {{Text("part")}, true}, true, "part (stopped)"},
      {"stopped before text", {{}, true}, true, " (stopped)"},
      {"failed with text", {{Text("half")}, false, "boom"}, false, "half\n\n(error: boom)"},
      {"failed without text", {{}, false, "boom"}, false, "(error: boom)"},
  };
  for (auto& c : cases) {
    auto pane = std::make_shared<ChatPanel>();
    std::vector<std::string> completed;
    pane->MessageCompleted.Subscribe([&](const ChatMessage& m) { completed.push_back(m.Text); });
    pane->SetStreamer(c.script.AsStreamer());
    pane->Send("q");
    if (c.stop) {
      // The script without deltas has no text to wait for, so its condition is met after the first
      // frame and the stop comes before any text. The other one is stopped once "part" shows.
      ASSERT_TRUE(FramesUntil(
          *pane, [&] { return c.script.Deltas.empty() || pane->StreamingRow()->TextForTest() == "part"; }));
      pane->Stop();
    }
    ASSERT_TRUE(FramesUntilIdle(*pane)) << c.name;
    // Every ending in the table, stopped and failed ones too, reports its message exactly once,
    // with the same text that is stored.
    ASSERT_EQ(completed.size(), 1u) << c.name;
    EXPECT_EQ(completed[0], c.stored) << c.name;
    EXPECT_EQ(pane->Messages().back()->Text, c.stored) << c.name;
  }
}

// Each frame takes only what arrived since the one before: the row and the footer's count grow by
// exactly the streamed pieces, and the next reply starts from nothing.
TEST(ChatPaneStreamingTest, AReplySpreadOverFramesArrivesWholeAndOnce) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{
      {Text("Rows "), Text("are **inserted** "), Text("by `InsertRow`.\n\n"), Text("Done")}, true};
  // A pause of 5 ms between pieces, against about 1 ms between frames, spreads the reply over many
  // frames. The checks below do not depend on which frame a piece falls in.
  script.Pace = std::chrono::milliseconds(5);
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  const std::string whole = "Rows are **inserted** by `InsertRow`.\n\nDone";
  bool prefixes = true;
  bool counted = true;
  std::string before;
  // The rfind from position 0 asks whether the footer starts with the count. In the first frame
  // that is "0 chars"; in the frame after "Rows " was shown it is "5 chars".
  ASSERT_TRUE(FramesUntil(*pane, [&] {
    // The footer is refreshed at the start of a frame, so it counts what the frame before showed.
    counted =
        counted && pane->FooterFigures()->Text().rfind(std::to_string(before.size()) + " chars", 0) == 0;
    before = pane->StreamingRow()->TextForTest();
    // What is shown must be a beginning of the whole reply, in its raw Markdown. A piece applied
    // twice, dropped or out of order would break this in the frame where it happens.
    prefixes = prefixes && whole.compare(0, before.size(), before) == 0;
    return before == whole;
  }));
  EXPECT_TRUE(prefixes);
  EXPECT_TRUE(counted);
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  EXPECT_EQ(pane->Messages().back()->Text, whole + " (stopped)");

  // The streamer holds its own copy of the script, so the temporary may go at the end of this
  // line.
  pane->SetStreamer(ScriptedStreamer{{Text("again")}}.AsStreamer());
  pane->Send("more");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  // Nothing of the stopped reply may be left over, in the stored message or in the new row.
  EXPECT_EQ(pane->Messages().back()->Text, "again");
  EXPECT_EQ(pane->Rows().back()->TextForTest(), "again");
}

TEST(ChatPaneStreamingTest, AFailedEmptyReplyShowsTheErrorAndRetrySendsAgain) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{{}, false, "no route"};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("again?");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  // The row is held by its own pointer, so the button can be clicked even if Retry takes the row
  // out of the pane.
  auto row = pane->Rows().back();
  EXPECT_EQ(row->TextForTest(), "**Something went wrong.**");
  ASSERT_TRUE(row->ErrorText());
  EXPECT_EQ(row->ErrorText()->Text(), "× no route");
  ASSERT_TRUE(row->RetryButton());

  row->RetryButton()->Clicked.Invoke();
  // Retry removes the failed reply and asks again for the same user message. Until the new reply
  // ends there is one message, with two rows: the question and the reply under way.
  EXPECT_EQ(pane->Messages().size(), 1u);
  EXPECT_EQ(pane->Rows().size(), 2u);
  ASSERT_TRUE(FramesUntilIdle(*pane));
  EXPECT_EQ(script.Requests->size(), 2u);
  EXPECT_EQ(pane->Messages()[0]->Text, "again?");

  // A user turn without a reply yet is not retried.
  pane->LoadTranscript({{ChatRole::User, "alone", nullptr}});
  pane->Retry();
  EXPECT_EQ(script.Requests->size(), 2u);
}

TEST(ChatPaneStreamingTest, LoadTranscriptDuringAStreamIsIgnored) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{{Text("x")}, true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  // Loading an empty transcript would clear the chat and pull the row from under the running
  // reply, so the call must change nothing: the question is still there.
  pane->LoadTranscript({});
  EXPECT_EQ(pane->Messages().size(), 1u);
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  // Once the pane is idle a load takes the place of the old chat; it is not added to the two
  // messages already there.
  pane->LoadTranscript({{ChatRole::User, "a", nullptr}, {ChatRole::Assistant, "b", nullptr}});
  EXPECT_EQ(pane->Rows().size(), 2u);
  EXPECT_EQ(pane->Messages().size(), 2u);
}

TEST(ChatPaneStreamingTest, OneFrameAppliesItsTextBeforeItsEvents) {
  auto pane = std::make_shared<ChatPanel>();
  // With no pace set the script does not pause between its deltas, so a single frame may find
  // text, tool event and text together.
  ScriptedStreamer script{{Text("before "), Tool("read_file", ChatToolPhase::Started), Text("after")}, true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  // Let every delta land in the buffer before the frame that applies them.
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->TextForTest() == "before after"; }));
  // Text of the frame and later text stay in one segment, below the tool line.
  const auto& segments = pane->StreamingRow()->Segments();
  ASSERT_GE(segments.size(), 1u);
  // The tool event came between the two texts, yet both are joined in the first segment.
  EXPECT_EQ(segments[0]->Markdown(), "before after");
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
}

// A tool row does not split the reply: its words stay one block while they stream, drawn as the saved
// reply is drawn after a restart, with the tool rows above them.
TEST(ChatPaneStreamingTest, AToolLineDoesNotSplitTheReply) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{{Text("The"), Tool("grep", ChatToolPhase::Started),
                           Tool("grep", ChatToolPhase::Completed), Text(" tool said: hi")}};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  const auto& row = *pane->Rows().back();
  // The text came in two pieces around the tool call, and a single segment must hold both.
  ASSERT_EQ(row.Segments().size(), 1u);
  EXPECT_EQ(row.Segments()[0]->Markdown(), "The tool said: hi");
  const auto& children = row.Body()->Children();
  // Started and completed share one tool line, so the row has two children. The tool line is first
  // although "The" was streamed before it.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_TRUE(dynamic_cast<const ChatToolLine*>(children[0].get()));
  EXPECT_EQ(children[1], row.Segments()[0]);

  // The restart's drawing of the same reply: the same one block of text.
  auto restored = std::make_shared<ChatPanel>();
  // The second pane is given the stored messages and no deltas, so its row is built from the saved
  // text alone.
  restored->LoadSharedTranscript(pane->Messages());
  ASSERT_EQ(restored->Rows().back()->Segments().size(), 1u);
  EXPECT_EQ(restored->Rows().back()->Segments()[0]->Markdown(), row.Segments()[0]->Markdown());
}

TEST(ChatPaneStreamingTest, TextAfterAToolLineStaysInItsSegment) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{{Text("one"), Tool("grep", ChatToolPhase::Started)}, true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  // Two children are the text block and the tool line. Waiting for both makes sure that the tool
  // event has been applied before the segments are read.
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->Body()->Children().size() == 2; }));
  const auto& segments = pane->StreamingRow()->Segments();
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0]->Markdown(), "one");
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  // The row shows the stop as a mark of its own, apart from the reply's text.
  EXPECT_EQ(pane->Rows().back()->StoppedText()->Text(), "● stopped");
}

// What became of a question once its reply has ended: still open for the user, or answered by the
// pane.
enum class Outcome { Waits, Approved, Denied };

TEST(ChatPaneStreamingTest, ApprovalsAreDecidedByModeAndSettings) {
  struct Case {
    const char* name;
    ChatInteractionMode mode;
    std::string question;
    bool autoReadOnly;
    bool remember;
    bool approvedEarlier;
    Outcome outcome;
  };
  // The flags are the read-only rule, remembering, and whether the same question was approved
  // before. Plan denies even a read. Auto approves unless the question says "destructive", in
  // upper or lower case, and then waits even if "read-only" is there too. Manual waits, save for a
  // read-only question while that rule is on. A remembered approval lets even a destructive
  // question through in Auto.
  const std::vector<Case> cases{
      {"plan denies", ChatInteractionMode::Plan, "Reads a file — allow read_file?", true, false, false,
       Outcome::Denied},
      {"auto approves", ChatInteractionMode::Auto, "Writes a file — allow write?", true, false, false,
       Outcome::Approved},
      {"auto waits on destructive", ChatInteractionMode::Auto, "DeStRuCtIvE: drops it — allow drop?", true,
       false, false, Outcome::Waits},
      {"auto remembers", ChatInteractionMode::Auto, "DESTRUCTIVE: drops it — allow drop?", true, true, true,
       Outcome::Approved},
      {"manual read-only", ChatInteractionMode::Manual, "READ-ONLY: lists — allow ls?", true, false, false,
       Outcome::Approved},
      {"auto ignores the read-only rule", ChatInteractionMode::Auto, "destructive read-only — allow x?", true,
       false, false, Outcome::Waits},
      {"auto without the read-only rule", ChatInteractionMode::Auto, "read-only — allow ls?", false, false,
       false, Outcome::Approved},
      {"manual with both off", ChatInteractionMode::Manual, "read-only — allow ls?", false, false, false,
       Outcome::Waits},
      {"manual remembers nothing unasked", ChatInteractionMode::Manual, "Writes — allow w?", true, true,
       false, Outcome::Waits},
  };
  for (const auto& c : cases) {
    auto pane = std::make_shared<ChatPanel>();
    pane->SetMode(c.mode);
    pane->SetAutoApproveReadOnly(c.autoReadOnly);
    pane->SetRememberApprovals(c.remember);
    if (c.approvedEarlier) {
      auto earlier = std::make_shared<ChatApproval>(c.question);
      pane->SetStreamer(ScriptedStreamer{{Ask(earlier)}}.AsStreamer());
      pane->Send("first");
      ASSERT_TRUE(FramesUntilIdle(*pane)) << c.name;
      // The first reply has ended with its question still open; the answer comes from the test, as
      // from a user who decides late.
      earlier->Approve();
      // The pane takes note of an answer in its frames, even when no reply is streaming. Asking
      // again before that would find nothing remembered.
      ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->RemembersApproval(c.question); })) << c.name;
    }
    auto approval = std::make_shared<ChatApproval>(c.question);
    // The question comes back as a new approval object, so an earlier answer can reach it only
    // through the pane's memory.
    pane->SetStreamer(ScriptedStreamer{{Ask(approval)}}.AsStreamer());
    pane->Send("go");
    ASSERT_TRUE(FramesUntilIdle(*pane)) << c.name;
    // Ask first whether there is a decision at all: an open question must not be read as a denied
    // one.
    const Outcome got = !approval->Decided()   ? Outcome::Waits
                        : approval->Approved() ? Outcome::Approved
                                               : Outcome::Denied;
    EXPECT_EQ(got, c.outcome) << c.name;

    // The card shows the decision as one result line, or its two buttons while undecided.
    auto row = pane->Rows().back();
    std::shared_ptr<ApprovalView> card;
    // The card is found by its type, since text and other parts may share the row's body.
    for (const auto& child : row->Body()->Children())
      if (auto view = std::dynamic_pointer_cast<ApprovalView>(child)) card = view;
    ASSERT_TRUE(card) << c.name;
    // The frames in these tests call Update and nothing more, so the card is laid out by hand
    // before its result text and button are read.
    LayOut(*card, 400, 80);
    if (c.outcome == Outcome::Denied) {
      EXPECT_EQ(card->ResultText()->Text(), "× denied");
    } else if (c.outcome == Outcome::Approved) {
      EXPECT_EQ(card->ResultText()->Text(), "● approved");
    }
    // The approve button must be visible exactly when the question still waits.
    EXPECT_EQ(card->ApproveButton()->IsVisible(), c.outcome == Outcome::Waits) << c.name;
  }
}

TEST(ChatPaneStreamingTest, RememberedApprovalsAreExactDeniedOnesAreNotAndANewChatForgets) {
  auto pane = std::make_shared<ChatPanel>();
  pane->SetRememberApprovals(true);
  auto first = std::make_shared<ChatApproval>("Writes a — allow w?");
  auto denied = std::make_shared<ChatApproval>("Writes b — allow w?");
  // Both questions come in one reply and stay open until the test answers them below, one each
  // way.
  pane->SetStreamer(ScriptedStreamer{{Ask(first), Ask(denied)}}.AsStreamer());
  pane->Send("one");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  first->Approve();
  denied->Deny();
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->RemembersApproval("Writes a — allow w?"); }));
  EXPECT_FALSE(pane->RemembersApproval("Writes b — allow w?"));
  // The whole question is compared: a different last character is enough to make it another one.
  EXPECT_FALSE(pane->RemembersApproval("Writes a — allow w!"));

  // The same words as the denied question, in a new object. The earlier denial must not answer it,
  // so it waits for the user again.
  auto again = std::make_shared<ChatApproval>("Writes b — allow w?");
  pane->SetStreamer(ScriptedStreamer{{Ask(again)}}.AsStreamer());
  pane->Send("two");
  ASSERT_TRUE(FramesUntilIdle(*pane));
  EXPECT_FALSE(again->Decided());

  // Loading a transcript, even an empty one, begins another chat, and approvals given in the old
  // one no longer count.
  pane->LoadTranscript({});
  EXPECT_FALSE(pane->RemembersApproval("Writes a — allow w?"));
}

}  // namespace
}  // namespace modules::chat
