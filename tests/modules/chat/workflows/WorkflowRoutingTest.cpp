/*
 * Sends chat messages through WorkflowRouting::Wrap and records which of three ways each one
 * takes: a saved workflow is run, the wrapper answers by itself, or the request goes on to the
 * inner streamer. SendToRouting does this for one message and a list of saved workflows and
 * reduces the outcome to a RoutedTo, which the tests compare. The name comparison,
 * WorkflowRouting::Matches, is also tested directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/workflows/WorkflowRouting.h"

namespace modules::chat {
namespace {

using Choice = WorkflowRouting::WorkflowChoice;

// What the wrapped streamer did with one message: the workflow it ran and the input, or the reply it
// made itself, or "inner" when the request went through.
struct RoutedTo {
  std::string Workflow;
  std::string Input;
  std::string Reply;
  bool Inner = false;
};

RoutedTo SendToRouting(const std::string& text, std::vector<Choice> choices) {
  // Shared, because the callback below is handed to Wrap by value: its copy of the pointer and
  // this one must reach the same list.
  auto ran = std::make_shared<std::vector<std::pair<std::string, std::string>>>();
  test::RecordingStreamer inner;
  Streamer streamer =
      WorkflowRouting::Wrap([choices](base::CancellationToken) { return base::FromResult(choices); },
                            [ran](std::string id, std::string input, base::CancellationToken token) {
                              ran->emplace_back(id, input);
                              return test::RecordingStreamer::Answer(std::move(token));
                            },
                            inner.AsStreamer());
  // The text under test is the last user message but not the last message, so routing has to skip
  // the assistant's entry and must not stop at "earlier".
  const auto request =
      test::Request({test::Message(ChatRole::User, "earlier"), test::Message(ChatRole::User, text),
                     test::Message(ChatRole::Assistant, "not me")});
  std::vector<ChatDelta> deltas = test::Collect(streamer(request, {})).Result();
  RoutedTo routed;
  routed.Inner = !inner.Requests->empty();
  if (!ran->empty()) {
    EXPECT_EQ(ran->size(), 1u);
    routed.Workflow = ran->front().first;
    routed.Input = ran->front().second;
  } else if (!routed.Inner) {
    // A reply made by the wrapper is one single delta that carries both the text and the finish
    // reason.
    EXPECT_EQ(deltas.size(), 1u);
    if (!deltas.empty()) {
      EXPECT_EQ(deltas[0].FinishReason, "stop");
      routed.Reply = deltas[0].TextDelta.value_or("");
    }
  }
  if (routed.Inner) {
    EXPECT_EQ(inner.Requests->front(), request) << "passed on unchanged";
  }
  return routed;
}

TEST(WorkflowRouting, PicksTheLongestNameTheMessageBeginsWith) {
  // The empty name of w3 must not match, although every text begins with it. It is still listed in
  // the reply, which therefore ends its names with ", .".
  const std::vector<Choice> saved{{"w1", "Review"}, {"w2", "Review form"}, {"w3", ""}};
  const std::string noMatch =
      "No workflow matches that. Try one of: Review, Review form, . Usage: `/workflow <name> <input>`.";
  struct Case {
    const char* Text;
    const char* Workflow;
    const char* Input;
    std::string Reply;
  };
  // For "review form login page" both Review and Review form fit, and the longer one wins, leaving
  // "login page" as input. In "reviewer x" the name is followed by a letter, so nothing matches.
  const Case cases[] = {
      {"/workflow review form login page", "w2", "login page", ""},
      {"/workflow review login page", "w1", "login page", ""},
      {"/WORKFLOW Review", "w1", "", ""},
      {"/workflow   Review form  \t", "w2", "", ""},
      {"/workflow reviewer x", "", "", noMatch},
      {"/workflow ", "", "", noMatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    RoutedTo routed = SendToRouting(c.Text, saved);
    EXPECT_FALSE(routed.Inner);
    EXPECT_EQ(routed.Workflow, c.Workflow);
    EXPECT_EQ(routed.Input, c.Input);
    EXPECT_EQ(routed.Reply, c.Reply);
  }
  // Equally long names: the one listed first.
  EXPECT_EQ(SendToRouting("/workflow a b", {{"x", "A"}, {"y", "a"}}).Workflow, "x");
}

TEST(WorkflowRouting, LeavesOtherMessagesToTheInnerStreamer) {
  // White space after the command decides: "/workflow" alone passes through, while "/workflow " in
  // the test above gets the no-match reply.
  for (const char* text : {"/workflow", "hello /workflow Review", "/workflows Review", ""}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(SendToRouting(text, {{"w1", "Review"}}).Inner);
  }
}

TEST(WorkflowRouting, SaysSoWhenNothingIsSaved) {
  EXPECT_EQ(SendToRouting("/workflow Review x", {}).Reply,
            "There are no saved workflows yet. Draw one on the Workflows page and save it, then run it with "
            "`/workflow <name> <input>`.");
}

TEST(WorkflowRouting, MatchesANameFollowedByWhiteSpaceOrNothing) {
  EXPECT_TRUE(WorkflowRouting::Matches("Review", "review"));
  // Case is ignored beyond ASCII too, and a no-break space counts as white space after the name.
  EXPECT_TRUE(WorkflowRouting::Matches("réview\u00a0x", "RÉVIEW"));
  EXPECT_FALSE(WorkflowRouting::Matches("Reviewer", "Review"));
  EXPECT_FALSE(WorkflowRouting::Matches("Revie", "Review"));
  EXPECT_EQ((Choice{"a", "b"}).ToString(), "WorkflowChoice { Id = a, Name = b }");
}

}  // namespace
}  // namespace modules::chat
