/*
 * Drives the draft, render and judge loop with scripted steps, so a run can be read from the
 * deltas it streams and from the prompts and requests recorded on the way. The tests cover which
 * chat messages start the loop, a run that uses up its rounds, runs that end early, and how the
 * judge's reply becomes a verdict.
 */
#include "modules/chat/agents/IterateLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/ChatStreamFixture.h"

namespace modules::chat {
namespace {

using test::Collect;

// A judge behind a streamer that always answers `reply`, keeping every request it was asked.
Streamer ScriptedJudge(std::string reply, std::shared_ptr<std::vector<ChatRequest>> asked) {
  // A coroutine lambda reads its captures from the closure, not from its own frame, so the
  // streamer must outlive the generator it returns.
  return [reply, asked](ChatRequest request, base::CancellationToken) -> base::AsyncGenerator<ChatDelta> {
    asked->push_back(request);
    // Cutting after three bytes makes the judge join the deltas: `DONE` arrives as `DON` and `E`.
    // For a shorter reply the minimum keeps the second `substr` in range, where it gives an empty
    // rest.
    const std::size_t cut = std::min<std::size_t>(3, reply.size());
    ChatDelta first{.TextDelta = reply.substr(0, cut)};
    co_yield first;
    ChatDelta rest{.TextDelta = reply.substr(cut)};
    co_yield rest;
  };
}

// The records are shared pointers, so the lambdas handed to a loop and the test see the same
// vectors. Several loops built from one object add to the same records.
struct Scripted {
  std::shared_ptr<std::vector<std::string>> Prompts = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<ChatRequest>> Asked = std::make_shared<std::vector<ChatRequest>>();
  // The renderer hands out this one pointer, so comparing it later shows that the very same image
  // reached the event and the judge.
  Bytes Image =
      std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});

  std::shared_ptr<const IterateLoop> Loop(std::string judgeReply, bool renders = true,
                                          bool draftFails = false) {
    auto draft = [prompts = Prompts, draftFails](std::string prompt,
                                                 base::CancellationToken) -> base::Task<std::string> {
      prompts->push_back(prompt);
      if (draftFails) throw std::runtime_error("model went away");
      // The outer spaces are for the loop to trim; the event is expected to read `Spaced the
      // buttons.`
      co_return "  Spaced the buttons.  ";
    };
    auto render = [image = Image, renders](std::string, base::CancellationToken) -> base::Task<Bytes> {
      // A null image means that nothing could be rendered, which ends the run.
      co_return renders ? image : nullptr;
    };
    return std::make_shared<IterateLoop>(
        draft, render, IterateLoop::JudgeCritique(ScriptedJudge(judgeReply, Asked), "vision"), 3);
  }
};

// A delta without a tool becomes `text`, so one list shows the order of the steps and where the
// reply comes.
std::vector<std::string> EventNames(const std::vector<ChatDelta>& deltas) {
  std::vector<std::string> names;
  for (const auto& delta : deltas) names.push_back(delta.Tool ? delta.Tool->Name : "text");
  return names;
}

TEST(IterateRoutingTest, OnlyTheCommandWithAFormAndAGoalRunsTheLoop) {
  Scripted scripted;
  test::RecordingStreamer inner;
  Streamer routed = IterateRouting::Wrap(scripted.Loop("DONE looks right"), inner.AsStreamer());
  const struct {
    std::string text;
    const char* outcome;  // "usage", "inner" or "loop"
  } cases[] = {
      {"/iterate ", "usage"},
      {"/iterate Form", "usage"},
      {"/iterate   Form  ", "usage"},
      {"/iterate", "inner"},
      {"please /iterate login tidy", "inner"},
      {"/ITERATE login tidy it", "loop"},
  };
  // With a space after it, `/iterate` is the command and asks for its arguments; without one, or
  // later in the sentence, the message goes to the inner streamer. Trailing spaces after `Form` do
  // not count as a goal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto deltas = Collect(routed(test::Request({test::Message(ChatRole::User, c.text)}), {})).Result();
    const std::string outcome = std::string(c.outcome);
    if (outcome == "usage") {
      ASSERT_EQ(deltas.size(), 1u);
      EXPECT_EQ(deltas[0].TextDelta, IterateRouting::UsageText);
      EXPECT_EQ(deltas[0].FinishReason, "stop");
    } else if (outcome == "inner") {
      ASSERT_EQ(deltas.size(), 2u);
      EXPECT_EQ(deltas[0].TextDelta, "ok");
    } else {
      EXPECT_EQ(deltas.back().TextDelta, "Goal reached in 1 round(s): DONE looks right");
    }
  }
  // Of the six cases two go to the inner streamer and one to the loop, so these counts also show
  // that the usage cases reached neither.
  EXPECT_EQ(inner.Requests->size(), 2u);
  ASSERT_EQ(scripted.Prompts->size(), 1u);
  // The bare name `login` becomes `Forms/login.form.json`, while the next test passes a full path
  // that stays as it is.
  EXPECT_EQ(
      scripted.Prompts->front(),
      "Goal for the form at 'Forms/login.form.json' (edit ONLY this file): tidy it. Make the edits with your "
      "tools now, then reply with one sentence describing what you changed.");
}

TEST(IterateLoopTest, AJudgeThatNeverIsSatisfiedStopsAfterTheRoundLimit) {
  Scripted scripted;
  const auto deltas =
      Collect(
          scripted.Loop("CONTINUE the gap is uneven")->RunAsync("Dialogs/edit.form.json", "even gaps", {}))
          .Result();
  // Each round gives four events, two for the draft and one each for render and critique: 3 × 4
  // and the closing text make 13.
  EXPECT_EQ(EventNames(deltas),
            (std::vector<std::string>{"iterate 1/3", "iterate 1/3", "render 1", "critique 1", "iterate 2/3",
                                      "iterate 2/3", "render 2", "critique 2", "iterate 3/3", "iterate 3/3",
                                      "render 3", "critique 3", "text"}));
  EXPECT_EQ(deltas[0].Tool->Detail, "drafting — even gaps");
  EXPECT_EQ(deltas[1].Tool->Detail, "Spaced the buttons.");
  EXPECT_EQ(deltas[2].Tool->Detail, "Dialogs/edit.form.json after round 1");
  EXPECT_EQ(deltas[2].Tool->ImagePng, scripted.Image);
  EXPECT_EQ(deltas.back().TextDelta,
            "Stopped after 3 rounds without full convergence. Last critique: CONTINUE the gap is uneven — "
            "review the "
            "final render and iterate again or take over manually.");
  EXPECT_EQ(deltas.back().FinishReason, "stop");
  ASSERT_EQ(scripted.Prompts->size(), 3u);
  // Index 1 is the second round's prompt, the first that can carry a critique.
  EXPECT_NE(scripted.Prompts->at(1).find(
                " The previous round's critique said: CONTINUE the gap is uneven. Fix exactly that."),
            std::string::npos);
  // The judge saw the render, with the goal in its question.
  const ChatMessage& asked = scripted.Asked->front().Messages->front();
  EXPECT_NE(asked.Text.find("achieve the goal: \"even gaps\"?"), std::string::npos);
  EXPECT_EQ(asked.Images->front().Data, scripted.Image);
}

TEST(IterateLoopTest, MissingRendererAndFailingDraftEndTheRunWithoutAReply) {
  Scripted scripted;
  auto noRender = Collect(scripted.Loop("DONE", false)->RunAsync("login", "g", {})).Result();
  // The run stops before the judge is asked, so there is no critique event, and the last delta is
  // a failed tool event instead of text.
  EXPECT_EQ(EventNames(noRender), (std::vector<std::string>{"iterate 1/3", "iterate 1/3", "render 1"}));
  EXPECT_EQ(noRender.back().Tool->Detail, "render unavailable — stopping the loop");
  EXPECT_EQ(noRender.back().Tool->Phase, ChatToolPhase::Failed);

  auto failed = Collect(scripted.Loop("DONE", true, true)->RunAsync("login", "g", {})).Result();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[1].Tool->Detail, "draft failed: model went away");
  // A run that breaks off sets no finish reason, unlike the `stop` of one that ends with a reply.
  EXPECT_FALSE(failed[1].FinishReason);
}

TEST(IterateLoopTest, TheJudgesVerdictReadsItsFirstWord) {
  const struct {
    std::string reply;
    bool done;
  } cases[] = {{"  done.", true}, {"Done", true}, {"DON", false}, {"CONTINUE", false}, {"", false}};
  // Leading spaces, case and a full stop do not matter, so `  done.` counts. `DON` and an empty
  // reply do not: an unclear answer never ends the loop as a success.
  for (const auto& c : cases) {
    auto asked = std::make_shared<std::vector<ChatRequest>>();
    auto verdict =
        IterateLoop::JudgeCritique(ScriptedJudge(c.reply, asked), "m")("goal", nullptr, {}).Result();
    EXPECT_EQ(verdict.Done, c.done) << c.reply;
  }
  auto asked = std::make_shared<std::vector<ChatRequest>>();
  auto longReply =
      IterateLoop::JudgeCritique(ScriptedJudge(std::string(400, 'x'), asked), "m")("g", nullptr, {}).Result();
  // The reply has 400 characters; the critique keeps 300.
  EXPECT_EQ(longReply.Critique.size(), 300u);
  // Without a streamer the judge still returns a verdict, with an empty critique.
  EXPECT_EQ(IterateLoop::JudgeCritique(nullptr, "m")("g", nullptr, {}).Result().Critique, "");
}

}  // namespace
}  // namespace modules::chat
