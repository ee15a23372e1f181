/*
 * Answers "/iterate" requests with rounds of draft, render and critique. Wrap returns a streamer
 * that looks at the latest user message and hands the request either to the wrapped streamer or to
 * RunAsync. Each round's critique goes into the next round's prompt, progress goes out as tool
 * events, and the outcome as one text reply. A failed draft or a missing image ends the run with a
 * failed event and no reply. JudgeCritique makes a critique step out of a streamer.
 */
#include "modules/chat/agents/IterateLoop.h"

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/agents/mcp/SolutionToolset.h"

namespace modules::chat {
namespace {

ChatDelta IterateToolEvent(std::string name, std::string detail, ChatToolPhase phase, Bytes image = nullptr) {
  ChatDelta delta;
  delta.Tool = ChatToolEvent{std::move(name), std::move(detail), phase, std::move(image)};
  return delta;
}

// Text and finish reason go out together, so this one delta is the whole reply.
ChatDelta IterateReply(std::string text) {
  ChatDelta delta;
  delta.TextDelta = std::move(text);
  delta.FinishReason = "stop";
  return delta;
}

std::string IterateUserText(const ChatRequest& request) {
  if (!request.Messages) return {};
  // Searched from the end, so an "/iterate" further up the conversation does not start the loop
  // again. Without a user message the text is empty and the request is passed on.
  for (auto it = request.Messages->rbegin(); it != request.Messages->rend(); ++it)
    if (it->Role == ChatRole::User) return it->Text;
  return {};
}

base::AsyncGenerator<ChatDelta> IterateRoute(std::shared_ptr<const IterateLoop> loop, Streamer inner,
                                      ChatRequest request, [[maybe_unused]] base::CancellationToken token) {
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  const std::string text = IterateUserText(request);
  // The prefix is nine characters with its space, in either case. A bare "/iterate" is too short
  // and goes to the inner streamer; "/iterate login" matches but lacks a goal and gets the usage
  // text.
  if (text.size() < 9 || !base::StartsWith(text, "/iterate ", base::StringComparison::OrdinalIgnoreCase)) {
    base::AsyncGenerator<ChatDelta> passed = inner(std::move(request), stop);
    // The token is given both to the call and to the enumeration, because a generator may listen
    // to either one; RunAsync, for one, ignores its parameter and takes the enumerator's.
    passed.WithCancellation(stop);
    while (co_await passed.MoveNextAsync()) co_yield std::move(passed.Current());
    co_return;
  }
  const std::string rest = base::Trim(std::string_view(text).substr(9));
  const std::size_t space = rest.find(' ');
  // The form ends at the first space, so its name can't contain one: "login give more room" splits
  // into "login" and "give more room". The text is already trimmed, so a space found here has a
  // goal after it.
  if (space == std::string::npos) {
    ChatDelta usage = IterateReply(IterateRouting::UsageText);
    co_yield usage;
    co_return;
  }
  base::AsyncGenerator<ChatDelta> rounds =
      loop->RunAsync(rest.substr(0, space), base::Trim(std::string_view(rest).substr(space + 1)), stop);
  rounds.WithCancellation(stop);
  while (co_await rounds.MoveNextAsync()) co_yield std::move(rounds.Current());
}

}  // namespace

base::AsyncGenerator<ChatDelta> IterateLoop::RunAsync(std::string form, std::string goal,
                                                      [[maybe_unused]] base::CancellationToken token) const {
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  // Copies: the loop may be dropped while a run is still being read.
  const DraftStep draft = draft_;
  const RenderStep render = render_;
  const CritiqueStep critique = critique_;
  const int maxRounds = maxRounds_;
  std::string lastCritique;
  // The loop has no condition of its own because passing the limit needs a closing reply. With a
  // limit of 3, the fourth pass yields it; with a limit of 0 the first pass does, before any
  // draft.
  for (int round = 1;; ++round) {
    if (round > maxRounds) {
      ChatDelta stopped =
          IterateReply("Stopped after " + std::to_string(maxRounds) +
                " rounds without full convergence. Last critique: " + base::Trim(lastCritique) + " " +
                "— review the final render and iterate again or take over manually.");
      co_yield stopped;
      co_return;
    }
    const std::string label = "iterate " + std::to_string(round) + "/" + std::to_string(maxRounds);
    ChatDelta drafting = IterateToolEvent(label, "drafting — " + goal, ChatToolPhase::Started);
    co_yield drafting;
    std::string prompt = "Goal for the form at '" + SolutionToolset::NormalizeFormPath(form) +
                         "' (edit ONLY this file): " + goal + ".";
    // The first round has no critique to quote, and neither has a round that follows an empty one;
    // the prompt then holds the goal alone.
    if (!lastCritique.empty())
      prompt += " The previous round's critique said: " + lastCritique + ". Fix exactly that.";
    prompt +=
        " Make the edits with your tools now, then reply with one sentence describing what you changed.";
    std::string reply;
    std::string failure;
    // C++ allows no co_yield inside a catch handler, so the handler just records the failure and
    // the event is yielded after it.
    bool failed = false;
    try {
      base::Task<std::string> drafted = draft(std::move(prompt), stop);
      reply = co_await drafted.Take();
    } catch (const std::exception& e) {
      failed = true;
      failure = e.what();
    }
    if (failed) {
      ChatDelta draftFailed = IterateToolEvent(label, "draft failed: " + failure, ChatToolPhase::Failed);
      co_yield draftFailed;
      co_return;
    }
    ChatDelta drafted = IterateToolEvent(label, base::Trim(reply), ChatToolPhase::Completed);
    co_yield drafted;

    const std::string renderLabel = "render " + std::to_string(round);
    base::Task<Bytes> rendering = render(form, stop);
    Bytes image = co_await rendering.Take();
    // A null image is an expected answer, not an exception. Without a picture there is nothing to
    // judge, so the run ends here.
    if (!image) {
      ChatDelta unavailable =
          IterateToolEvent(renderLabel, "render unavailable — stopping the loop", ChatToolPhase::Failed);
      co_yield unavailable;
      co_return;
    }
    ChatDelta rendered = IterateToolEvent(renderLabel, form + " after round " + std::to_string(round),
                                      ChatToolPhase::Completed, image);
    co_yield rendered;

    base::Task<Verdict> judging = critique(goal, image, stop);
    Verdict verdict = co_await judging.Take();
    ChatDelta judged = IterateToolEvent("critique " + std::to_string(round), base::Trim(verdict.Critique),
                                    ChatToolPhase::Completed);
    co_yield judged;
    if (verdict.Done) {
      ChatDelta reached =
          IterateReply("Goal reached in " + std::to_string(round) + " round(s): " + base::Trim(verdict.Critique));
      co_yield reached;
      co_return;
    }
    // Kept for the next prompt or, after the last round, for the closing reply.
    lastCritique = verdict.Critique;
  }
}

IterateLoop::CritiqueStep IterateLoop::JudgeCritique(Streamer judge, std::string model) {
  return [judge = std::move(judge), model = std::move(model)](
             std::string goal, Bytes png, base::CancellationToken token) -> base::Task<Verdict> {
    // Not done with an empty critique: the loop then goes on to its round limit, and the prompts
    // carry no feedback.
    if (!judge) co_return Verdict{};
    ChatMessage question{
        ChatRole::User,
        "Does this rendered form achieve the goal: \"" + goal +
            "\"? Reply with DONE or CONTINUE on the first line, then one sentence on what (if "
            "anything) is still wrong.",
        base::wire::MakeList(std::vector<ChatImage>{ChatImage{std::move(png), "image/png"}})};
    ChatRequest request{model, base::wire::MakeList(std::vector<ChatMessage>{std::move(question)})};
    base::AsyncGenerator<ChatDelta> answer = judge(std::move(request), token);
    answer.WithCancellation(token);
    std::string reply;
    // Deltas without text, such as tool events, add nothing to the verdict.
    while (co_await answer.MoveNextAsync())
      if (answer.Current().TextDelta) reply += *answer.Current().TextDelta;
    // Just the first four letters after any white space decide: "Done. Looks right" is done, while
    // "CONTINUE", an empty reply or "It is done" is not.
    const std::string leading = base::TrimStart(reply);
    Verdict verdict;
    verdict.Done =
        leading.size() >= 4 && base::StartsWith(leading, "done", base::StringComparison::OrdinalIgnoreCase);
    verdict.Critique = base::Trim(reply);
    // The limit counts UTF-16 units, and the offset is converted back to bytes for the cut. 300
    // letters "é" take 600 bytes in UTF-8 and still pass uncut.
    if (base::Utf16Length(verdict.Critique) > 300)
      verdict.Critique = verdict.Critique.substr(0, base::Utf16IndexToUtf8Offset(verdict.Critique, 300));
    co_return verdict;
  };
}

Streamer IterateRouting::Wrap(std::shared_ptr<const IterateLoop> loop, Streamer inner) {
  return
      [loop = std::move(loop), inner = std::move(inner)](ChatRequest request, base::CancellationToken token) {
        // The coroutine takes the loop and the inner streamer by value, so a stream being read
        // does not depend on this lambda staying alive.
        return IterateRoute(loop, inner, std::move(request), std::move(token));
      };
}

base::AsyncGenerator<ChatDelta> IterateRouting::Usage() {
  ChatDelta usage = IterateReply(UsageText);
  co_yield usage;
}

}  // namespace modules::chat
