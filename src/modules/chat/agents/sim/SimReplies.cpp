/*
 * Writes the replies an agent gets about the recorded runs of a UI test suite, and starts the
 * harness or dotnet when a reply needs new results. Reading methods look up stored runs and format
 * them; running methods check their arguments, spawn a command, and then judge it by the new
 * records, the output or the exit code. Bad arguments and missing data come back as text the model
 * can act on, not as exceptions. Several replies also state the limits of the result, so that a
 * machine's reading is not taken for an approval.
 */
#include <algorithm>
#include <charconv>

#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "base/Utf16.h"
#include "modules/chat/agents/sim/SimToolset.h"

namespace modules::chat {
namespace {

using application::AgentToolContent;
using application::AgentToolResult;

std::string SimWhen(const base::DateTime& time) {
  return base::FormatDateTime(time, "yyyy-MM-dd HH:mm");
}

std::string SimPercent(double value) {
  return base::Format(value, "0.000");
}

bool SimContains(std::string_view text, std::string_view part) {
  return base::Contains(text, part, base::StringComparison::OrdinalIgnoreCase);
}

// The whole text must be a number: "12" gives 12, while "12a" and an empty text throw
// FormatException. The range error is tested first because the general test below it would also
// catch it and report a wrong format for "9999999999".
int SummaryCount(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range)
    throw base::OverflowException("Value was either too large or too small for an Int32.");
  if (error != std::errc() || end != digits.data() + digits.size())
    throw base::FormatException("The input string '" + std::string(digits) +
                                "' was not in a correct format.");
  return value;
}

// Starts with the full stop that ends the sentence Rubric leaves open. The three answer words
// correspond to the three readings in JudgeSimRender, so a change to them concerns both places.
const char* const SimJudgeInstructions =
    ".\n\nJudge only what you can SEE in the two images. If you cannot see any difference, answer LEGIT: "
    "re-encodes "
    "and sub-pixel shifts are common and harmless. Never describe a difference you are not looking at.\n\n"
    "Answer with exactly one of these words, first and on its own line:\n"
    "LEGIT — an expected change; the baseline should be re-pinned.\n"
    "REGRESSION — something looks broken.\n"
    "UNSURE — you cannot tell.\n"
    "Then one or two sentences naming the region that changed.\n\n"
    "Known legitimate changes in this suite: a growing toolbox or gallery shifts a scrollbar thumb by a "
    "fraction of a "
    "percent; adding pages fails many gallery states identically; byte-different but pixel-identical "
    "re-encodes.\n"
    "Regressions look like: text overlapping other text, an element clipped by its container or off the "
    "edge, a "
    "control that lost its fill or border, a layout collapsed to one column.\n\n"
    "Prefer an honest UNSURE: a wrong LEGIT pins a defect as correct.";

}  // namespace

std::string SimToolset::Describe(const SimRun& run) {
  std::string text = run.Summary + "\r\n";
  if (run.Covers) text += "  what it covers: " + *run.Covers + "\r\n";
  text += "  design: " + run.Design.value_or("");
  if (run.DesignVerdict) text += " — " + *run.DesignVerdict;
  text += "\r\n";
  // The missing baseline is tested first, since a percentage means nothing without an image to
  // compare with. A passed run that has a baseline gets neither line. A failed one with 1.5 and a
  // changed size reads "1.500% of pixels changed, and the image size changed".
  if (!run.HasBaseline) {
    text += "  no baseline yet, so there is nothing to compare against.\r\n";
  } else if (!run.Passed) {
    text += "  " + SimPercent(run.ChangedPercent) + "% of pixels changed" +
            (run.SizeChanged ? ", and the image size changed" : "") +
            " — read the review thread before judging whether that is drift or a fix.\r\n";
  }
  text += "  recorded " + SimWhen(run.RecordedAt) + " at " + run.Commit + ".\r\n";
  return text;
}

// The numbering of the images must match the order in which JudgeSimRender passes them: baseline,
// render, then the difference if there is one. With two images the third is not mentioned, so the
// judge is not told of a picture it did not get.
std::string SimToolset::Rubric(const SimRun& run, std::size_t imageCount) {
  std::string text =
      "You are triaging a visual regression in a desktop UI test suite.\n\nImage 1 is the PINNED BASELINE — "
      "what "
      "this screen looked like when a person last approved it.\nImage 2 is the NEW RENDER of the same "
      "screen.\n";
  if (imageCount >= 3) text += "Image 3 highlights WHERE they differ.";
  text += "\nThe state is '" + run.State + "'";
  if (run.Covers) text += " — " + *run.Covers;
  return text + SimJudgeInstructions;
}

std::string SimToolset::ListSimRuns(bool failingOnly, int limit) const {
  // Without a run store the list is simply empty, so the replies below cover that case too.
  const std::vector<SimRun> runs = runs_ ? runs_->List(limit, failingOnly) : std::vector<SimRun>{};
  if (runs.empty())
    return failingOnly ? "No failing states in the recorded runs."
                       : "No runs recorded. The harness has not run, or $TIRSANESIM_MONGO is not set.";
  std::string text = std::to_string(runs.size()) + " run(s), newest first:\r\n";
  for (const SimRun& run : runs) text += "  " + run.Summary + "\r\n";
  return text;
}

AgentToolResult SimToolset::ReadSimRun(const std::string& id) const {
  const std::optional<SimRun> run = LatestRun(id);
  if (!run)
    return AgentToolResult::FromText("No recorded run for '" + id +
                                     "'. Check the id, or run it first with run_sim_state.");
  // The difference image is preferred because it shows where the change is; the render stands in
  // when there is none. With neither, the reply is text alone.
  const Bytes image = run->Diff ? run->Diff : run->Render;
  if (!image) return AgentToolResult::FromText(Describe(*run));
  return AgentToolResult::FromContents(
      {AgentToolContent::FromText(Describe(*run)), AgentToolContent::FromData(*image, "image/png")});
}

std::string SimToolset::ReadSimReview(const std::string& id) const {
  const std::optional<SimRun> run = LatestRun(id);
  if (!run) return "No recorded run for '" + id + "'.";
  // A design verdict is mentioned here just for a run without notes, so that it is not lost when
  // there is no thread to show.
  if (run->Notes.empty())
    return id + " has no review thread yet" +
           (run->DesignVerdict ? ", but carries a design verdict: " + *run->DesignVerdict + "." : ".");
  std::string text = id + " — review thread, oldest first:\r\n";
  // Nothing is sorted here: the heading's "oldest first" holds as long as the run's notes are
  // stored in that order.
  for (const SimReviewNote& note : run->Notes) {
    text += "  [" + SimWhen(note.Time) + "] " + note.Author + " · " + note.Verdict;
    if (note.Label) text += " · " + *note.Label;
    text += "\r\n";
    if (note.Question) text += "      asked: " + *note.Question + "\r\n";
    text += "      " + note.Text + "\r\n";
  }
  if (run->ReviewTier) text += "  last reviewed at the " + *run->ReviewTier + " tier.\r\n";
  return text;
}

std::string SimToolset::RunSimState(const std::string& id) const {
  if (auto refusal = Refusal(id, "state id")) return *refusal;
  // This has to be read before the harness starts, because it is what the later record is compared
  // with.
  const std::optional<SimRun> before = LatestRun(id);
  const SpawnResult result = Spawn({"run", "--only", id});
  const std::optional<SimRun> after = LatestRun(id);
  // A new record is the proof that the state ran, not the exit code. A first record or a changed
  // time counts as new, and is described even if the harness exited with an error; an unchanged
  // time means the old result must not be passed off as this run's.
  if (after && (!before || before->RecordedAt != after->RecordedAt)) return Describe(*after);
  return "The harness produced no new record for '" + id + "' (exit " + std::to_string(result.ExitCode) +
         "). Output: " + Trim(result.Output, 400);
}

base::Task<std::string> SimToolset::JudgeSimRender(std::string id, base::CancellationToken token) const {
  if (!judge_)
    co_return "No multimodal judge is wired, so nothing can be looked at. read_sim_run still gives you the numbers.";
  const std::optional<SimRun> run = LatestRun(id);
  if (!run) co_return "No recorded run for '" + id + "'. Run it first with run_sim_state.";
  if (run->Skipped) co_return id + " was skipped — there is nothing to look at.";
  if (!run->HasBaseline)
    co_return id +
        " has no pinned baseline, so there is nothing to compare it against. A first render is for a person "
        "to approve, not for triage.";
  if (!run->Render) co_return id + " recorded no render — nothing to look at.";
  // The image stored with the run is what it was compared against, so it comes first. The pinned
  // file on disk is a substitute and may have been replaced since; when the run recorded a hash, a
  // mismatch stops the judgement. A run without a hash goes on with the file as it is.
  Bytes baseline = run->Baseline;
  if (!baseline) {
    baseline = PinnedBaseline(id);
    if (!baseline)
      co_return id +
          "'s run carries no baseline image and none is on disk, so there is nothing to compare against.";
    if (run->BaselineHash && !run->BaselineHash->empty() && *run->BaselineHash != Sha(*baseline))
      co_return id +
          "'s pinned baseline has changed since this run was recorded, so the image on disk is not what it "
          "was compared against. Re-run it with run_sim_state, then judge.";
  }
  // Baseline and render are both present by now, so the judge gets two or three images, and Rubric
  // is told that same count.
  std::vector<Bytes> images{baseline, run->Render};
  if (run->Diff) images.push_back(run->Diff);
  std::string answer;
  std::string failure;
  bool failed = false;
  try {
    base::Task<std::string> asking = judge_(Rubric(*run, images.size()), images, token);
    answer = co_await asking.Take();
  } catch (const base::OperationCanceledException&) {
    // Cancellation goes on to the caller; the general handler below would turn it into an UNJUDGED
    // reply.
    throw;
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  // A judge that failed has given no reading, so this is kept apart from UNSURE, which is an
  // answer.
  if (failed) co_return "The judge could not be reached, so " + id + " is UNJUDGED: " + Trim(failure, 200);
  // Classify's result is the index, so the order here must follow its values: 0 for LEGIT, 1 for
  // REGRESSION, 2 for UNSURE. A result of 1 with 0.25 percent changed gives ": possible REGRESSION
  // (0.250% of pixels changed)" after the id.
  static constexpr const char* readings[] = {": LEGIT re-pin, in the judge's reading",
                                             ": possible REGRESSION", ": UNSURE — escalate to a person"};
  co_return id + readings[Classify(answer)] + " (" + SimPercent(run->ChangedPercent) + "% of pixels changed" +
      (run->SizeChanged ? ", size changed" : "") + ")\n" + base::Trim(answer) +
      "\n\nThis is a worklist entry, not a verdict. Machine judgement of a render has been measured\nat "
      "roughly 3 real "
      "findings to 13 false, and the same state judged twice has flipped, so\nnothing here is settled until "
      "somebody "
      "opens it. Recording is a separate, approved call\n(record_sim_finding), and pinning a baseline is not "
      "available "
      "to you at all.";
}

std::string SimToolset::RecordSimFinding(const std::string& id, const std::string& verdict,
                                         const std::string& note) const {
  // Case and surrounding blanks are forgiven: " Matches " is accepted, and the harness receives
  // "matches".
  const std::string normal = base::ToLowerInvariant(base::Trim(verdict));
  if (normal != "matches" && normal != "differs") return "verdict must be 'matches' or 'differs'.";
  if (base::IsBlank(note))
    return "A verdict without a note is not reviewable — say what you actually checked.";
  if (auto refusal = Refusal(id, "state id")) return *refusal;
  const SpawnResult result = Spawn({"design", "--only", id, normal, note, "--by", "chat-agent"});
  // The two known refusals are recognised by their wording, before the exit code is looked at, so
  // the model learns what to do next instead of seeing just a number. The phrases must stay in
  // step with what the harness prints. The rule against replacing a verdict is the harness's own;
  // nothing here checks the existing one.
  if (SimContains(result.Output, "does not overwrite"))
    return "Not recorded: " + id +
           " already carries a verdict from someone else, and an agent verdict does not replace one. Read "
           "the thread "
           "with read_sim_review.";
  if (SimContains(result.Output, "NOT saved"))
    return "Not recorded: there is no run for " + id +
           " at the current commit. Run it first with run_sim_state.";
  if (result.ExitCode != 0)
    return "The harness refused the verdict (exit " + std::to_string(result.ExitCode) +
           "): " + Trim(result.Output, 300);
  return "Recorded: " + id + " design " + normal + " (as chat-agent) — " + note;
}

std::string SimToolset::CheckDesignCoverage() const {
  const SpawnResult result = Spawn({"design-audit"});
  const std::string output = Trim(result.Output, 900);
  // The exit code alone chooses the heading; the harness's output follows in both cases.
  if (result.ExitCode == 0)
    return "Design coverage clean — every design is mapped or explicitly waived.\n" + output;
  return "DESIGN COVERAGE FAILED (exit " + std::to_string(result.ExitCode) +
         ") — designs exist that no state maps and no waiver names:\n" + output;
}

std::string SimToolset::RunMatrix(const std::string& scopeText, const std::string& only) const {
  const std::string scope = base::ToLowerInvariant(base::Trim(scopeText));
  const auto& scopes = MatrixScopes();
  if (std::find(scopes.begin(), scopes.end(), scope) == scopes.end())
    return "scope must be one of: " + base::Join(", ", scopes) + ".";
  if (auto refusal = Refusal(only, "filter")) return *refusal;
  // Taken before the harness starts, so that runs from earlier sweeps can be told from the ones it
  // records.
  const base::DateTime started = base::TimeProvider::System()->UtcNow();
  std::vector<std::string> arguments{"matrix", scope};
  if (!only.empty()) arguments.insert(arguments.end(), {"--only", only});
  const SpawnResult result = Spawn(arguments);
  std::vector<SimRun> kept;
  // The results are read back from the stored runs, not from the harness's output. A run stamped
  // exactly at the start still counts. The comparison relies on the recorded times agreeing with
  // this system clock.
  for (SimRun& run : ListRuns(200, false))
    if (run.RecordedAt >= started) kept.push_back(std::move(run));
  // No new record is reported as a problem whatever the exit code, because a filter that matches
  // nothing also ends without an error.
  if (kept.empty())
    return "The matrix recorded NOTHING for scope '" + scope + "'" +
           (only.empty() ? ""
                         : " with only='" + only +
                               "' — a filter matching nothing prints green, so check the control name") +
           " (exit " + std::to_string(result.ExitCode) + "). Output: " + Trim(result.Output, 300);
  // These pointers refer to elements of kept, which must not grow or be reordered while they are
  // in use.
  std::vector<const SimRun*> failing;
  std::size_t fresh = 0;
  // The two counts are independent. A skipped run is not failing even when it did not pass, and a
  // run without a baseline counts as new whether or not it failed.
  for (const SimRun& run : kept) {
    if (!run.Passed && !run.Skipped) failing.push_back(&run);
    if (!run.HasBaseline) ++fresh;
  }
  std::string text = std::to_string(kept.size()) + " state(s) recorded · " + std::to_string(failing.size()) +
                     " failing · " + std::to_string(fresh) + " new (no baseline).";
  if (failing.empty()) return text;
  text += "\nFailing:\n";
  // At most 20 failing states are listed, to keep the reply short: with 23, the text ends with "…
  // and 3 more".
  for (std::size_t i = 0; i < failing.size() && i < 20; ++i)
    text += (i ? "\n" : "") + std::string("  ") + failing[i]->Summary;
  if (failing.size() > 20) text += "\n  … and " + std::to_string(failing.size() - 20) + " more";
  return text + "\nFailing is a WORKLIST — pinning is a review act and is not available here.";
}

std::string SimToolset::RunDesignReview(const std::string& only, int limit) const {
  // Unlike RunMatrix, which takes an empty filter as the whole scope, this method turns a blank
  // one away before anything is spawned.
  if (base::IsBlank(only))
    return "Say which states to review (only=<id or substring>) — a whole-suite sweep is minutes of model "
           "time and a "
           "person should choose to spend it.";
  if (auto refusal = Refusal(only, "filter")) return *refusal;
  const SpawnResult result = Spawn({"design-review", "--only", only, "--limit", std::to_string(limit)});
  return "gemma4 design review finished (exit " + std::to_string(result.ExitCode) + ").\n" +
         Trim(result.Output, 900) + "\n\n" +
         "These flags are a WORKLIST, never a verdict: this model's visual judgement has been measured at "
         "roughly 3 "
         "real findings to 13 false, and the same state has flipped verdict between runs. Only a flag "
         "somebody OPENS "
         "counts — read the render before recording anything.";
}

std::string SimToolset::RunDotnetTests(const std::string& project) const {
  // Seven is the length of ".csproj". A solution file is turned away here, before ProjectRefusal
  // looks at the path.
  if (project.size() < 7 || !base::EndsWith(project, ".csproj", base::StringComparison::OrdinalIgnoreCase))
    return "Name one test project (a path ending in .csproj) — whole-solution runs are the orchestrator's "
           "job, one "
           "bounded suite at a time.";
  if (auto refusal = ProjectRefusal(project)) return *refusal;
  const SpawnResult result = SpawnDotnet({"test", project, "--nologo", "-v", "q"});
  // Built once, on the first call. Groups 2, 3 and 5 are the failed, passed and total counts.
  // "Passed! - Failed: 0, Passed: 12, Skipped: 1, Total: 13" leads to "12/13 passed", so skipped
  // tests show as the gap between the two numbers.
  static const base::Regex summary(
      R"((Passed|Failed)!\s*-\s*Failed:\s*(\d+),\s*Passed:\s*(\d+),\s*Skipped:\s*(\d+),\s*Total:\s*(\d+))");
  const auto match = summary.Match(result.Output);
  const std::string code = std::to_string(result.ExitCode);
  // Without a summary line even exit code 0 is not reported as a success, since nothing shows that
  // tests ran.
  if (!match) {
    const std::string& output = result.Output;
    // The tail is measured in UTF-16 units and converted to a byte offset, because cutting the
    // UTF-8 text at a plain byte count could split a character. An output of 1000 units is shown
    // from unit 600 on.
    const int length = base::Utf16Length(output);
    const std::string tail =
        length > 400 ? "…" + output.substr(base::Utf16IndexToUtf8Offset(output, length - 400)) : output;
    return "NO TEST SUMMARY in the output (exit " + code +
           ") — a build alone is not a test run, and tests may be silently gone. Output tail: " + tail;
  }
  const int failed = SummaryCount(match->Group(2));
  const int passed = SummaryCount(match->Group(3));
  const int total = SummaryCount(match->Group(5));
  // This must come before the test for no failures, which an empty suite would pass as "0/0
  // passed".
  if (total == 0)
    return "ZERO tests ran in " + project + " (exit " + code +
           ") — an empty suite reporting success is the matched-nothing trap. Check the project and any "
           "filter.";
  if (failed == 0) return project + ": " + std::to_string(passed) + "/" + std::to_string(total) + " passed.";
  std::vector<std::string> lines;
  // The space after "Failed" matters: in the summary line the word is followed by "!" or ":", so
  // that line is not repeated among the details.
  for (const std::string& line : base::Split(result.Output, U'\n'))
    if (line.find("Failed ") != std::string::npos || line.find("Error Message") != std::string::npos)
      lines.push_back(line);
  return project + ": " + std::to_string(failed) + " FAILED, " + std::to_string(passed) + " passed of " +
         std::to_string(total) + ".\n" + Trim(base::Join("\n", lines), 600);
}

}  // namespace modules::chat
