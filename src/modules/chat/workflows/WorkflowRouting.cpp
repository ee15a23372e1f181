/*
 * Stands in front of another chat streamer and picks out the requests whose last user message is a
 * workflow command. Wrap binds the functions; Stream then sends each request either to the inner
 * streamer or to Route, which lists the saved workflows, picks one by name and runs it. Deltas are
 * passed on one by one as the caller pulls them. A command that names no workflow is answered here
 * and does not reach the inner streamer.
 */
#include "modules/chat/workflows/WorkflowRouting.h"

#include "base/RecordText.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/workflows/WorkflowRun.h"

namespace modules::chat {
namespace workflow_routing {

// The trailing space belongs to the command, so "/workflow" alone and "/workflows" go to the inner
// streamer.
constexpr std::string_view Command = "/workflow ";

ChatDelta Reply(std::string text) {
  ChatDelta delta;
  delta.TextDelta = std::move(text);
  delta.FinishReason = "stop";
  return delta;
}

}  // namespace workflow_routing

std::string WorkflowRouting::WorkflowChoice::ToString() const {
  return base::RecordText("WorkflowChoice").Add("Id", Id).Add("Name", Name).Build();
}

Streamer WorkflowRouting::Wrap(ListFunction list, RunFunction run, Streamer inner) {
  return [list = std::move(list), run = std::move(run), inner = std::move(inner)](
             ChatRequest request, base::CancellationToken token) {
    return Stream(list, run, inner, std::move(request), std::move(token));
  };
}

base::AsyncGenerator<ChatDelta> WorkflowRouting::Stream(
    ListFunction list, RunFunction run, Streamer inner, ChatRequest request,
    [[maybe_unused]] base::CancellationToken cancellation) {
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  // Copied out first, because the request may be moved into the inner streamer below.
  const std::string text = WorkflowRun::LastUserText(request);
  const bool command =
      base::Utf16Length(text) >= base::Utf16Length(workflow_routing::Command) &&
      base::StartsWith(text, workflow_routing::Command, base::StringComparison::OrdinalIgnoreCase);
  base::AsyncGenerator<ChatDelta> deltas =
      command ? Route(base::Trim(base::Utf16Substring(text, base::Utf16Length(workflow_routing::Command))),
                      list, run, stop)
              : inner(std::move(request), stop);
  deltas.WithCancellation(stop);
  while (co_await deltas.MoveNextAsync()) co_yield std::move(deltas.Current());
}

base::AsyncGenerator<ChatDelta> WorkflowRouting::Route(
    std::string rest, ListFunction list, RunFunction run,
    [[maybe_unused]] base::CancellationToken cancellation) {
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  base::Task<std::vector<WorkflowChoice>> listing = list(stop);
  const std::vector<WorkflowChoice> choices = co_await listing.Take();
  if (choices.empty()) {
    ChatDelta none = workflow_routing::Reply(
        "There are no saved workflows yet. Draw one on the Workflows page and save it, then run it with "
        "`/workflow <name> <input>`.");
    co_yield none;
    co_return;
  }
  const WorkflowChoice* pick = nullptr;
  int pickLength = 0;
  for (const WorkflowChoice& choice : choices) {
    // An empty name would match an empty rest, so such workflows are skipped.
    if (choice.Name.empty() || !Matches(rest, choice.Name)) continue;
    // Measured in UTF-16 units because Utf16Substring cuts by them below; a byte count would cut
    // in the wrong place after a name with non-ASCII letters.
    const int length = base::Utf16Length(choice.Name);
    // The longest name wins. With "Report" (6) and "Report weekly" (13) saved, "report weekly
    // sales" runs the second with the input "sales". Between equal lengths the earlier one in the
    // list stays.
    if (!pick || length > pickLength) {
      pick = &choice;
      pickLength = length;
    }
  }
  if (!pick) {
    std::vector<std::string> names;
    for (const WorkflowChoice& choice : choices) names.push_back(choice.Name);
    ChatDelta unmatched =
        workflow_routing::Reply("No workflow matches that. Try one of: " + base::Join(", ", names) +
                                ". Usage: `/workflow <name> <input>`.");
    co_yield unmatched;
    co_return;
  }
  base::AsyncGenerator<ChatDelta> deltas =
      run(pick->Id, base::Trim(base::Utf16Substring(rest, pickLength)), stop);
  deltas.WithCancellation(stop);
  while (co_await deltas.MoveNextAsync()) co_yield std::move(deltas.Current());
}

bool WorkflowRouting::Matches(std::string_view text, std::string_view name) {
  if (!base::StartsWith(text, name, base::StringComparison::OrdinalIgnoreCase)) return false;
  const int length = base::Utf16Length(name);
  if (base::Utf16Length(text) == length) return true;
  const std::string after = base::Utf16Substring(text, length);
  // Trimming shortens the remainder only if it begins with white space. For the name "report",
  // "report weekly" leaves " weekly" and matches, while "reporting" leaves "ing" and does not.
  return base::TrimStart(after).size() != after.size();
}

}  // namespace modules::chat
