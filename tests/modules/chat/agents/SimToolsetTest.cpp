#include "modules/chat/agents/sim/SimToolset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeDotnet.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/TimeProvider.h"

namespace modules::chat {
namespace {

using namespace std::chrono_literals;

// A run store held in memory, newest first.
class MemoryRuns : public ISimRuns {
 public:
  // Tests fill this directly and must keep it newest first, because Latest returns the first match
  // and nothing here sorts.
  std::vector<SimRun> Runs;
  bool Usable() const override { return true; }
  std::optional<SimRun> Latest(const std::string& stateId) const override {
    for (const SimRun& run : Runs)
      if (run.State == stateId) return run;
    return std::nullopt;
  }
  // The filter comes before the count: passing runs that are left out do not use up places, so a
  // count of 2 with `failingOnly` gives the first two failing runs.
  std::vector<SimRun> List(int count, bool failingOnly) const override {
    std::vector<SimRun> listed;
    for (const SimRun& run : Runs)
      if ((!failingOnly || !run.Passed) && static_cast<int>(listed.size()) < count) listed.push_back(run);
    return listed;
  }
  std::vector<SimRun> Recent(int count, bool failingOnly) const override { return List(count, failingOnly); }
};

// Four signature bytes and a mark, not a picture that could be decoded. The mark tells images
// apart, so a test can see which one was handed on.
Bytes SimPng(std::uint8_t mark) {
  return std::make_shared<const std::vector<std::uint8_t>>(
      std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', mark});
}

SimRun RecordedRun(std::string state, bool passed, bool baseline = true) {
  SimRun run;
  run.State = state;
  run.Summary = state + (passed ? " passed" : " FAILED");
  run.Passed = passed;
  run.HasBaseline = baseline;
  // More decimals than the replies show: it must appear as 1.235%, rounded to three places.
  run.ChangedPercent = 1.23456;
  run.RecordedAt = base::DateTime(2026, 3, 4, 5, 6, 0, base::DateTimeKind::Utc);
  run.Commit = "abc1234";
  run.Render = SimPng(2);
  return run;
}

// The harness and dotnet are one fake "dotnet" script: it notes its arguments and folder, prints the
// scripted output on both streams and exits with the scripted code.
class SimTools : public ::testing::Test {
 protected:
  // The text goes into a quoted here-document, so the shell expands nothing in it, but it must not
  // contain the line QX_OUT. `error` stands in single quotes and must not contain one.
  void Script(const std::string& output, int exitCode, const std::string& error = "") {
    // make_unique would build the new fake before the assignment destroyed the old one; the reset
    // makes sure the old one is gone first.
    dotnet_.reset();
    dotnet_ = std::make_unique<test::FakeDotnet>(
        "printf '%s\\n' \"$@\" > '" + (files_ / "args") + "'\npwd > '" + (files_ / "cwd") +
        "'\ncat <<'QX_OUT'\n" + output + "\nQX_OUT\n" + (error.empty() ? "" : "echo '" + error + "' >&2\n") +
        "exit " + std::to_string(exitCode) + "\n");
  }
  // The script writes one argument per line. The final line end is trimmed before the split, which
  // would otherwise give an extra empty entry.
  std::vector<std::string> Arguments() const {
    return base::Split(base::TrimEnd(test::ScratchFolder::Read(files_ / "args")), U'\n');
  }
  // The file outlasts a second call to Script, so a true result can stem from an earlier call
  // unless the test removed it.
  bool Ran() const { return std::filesystem::exists(files_ / "args"); }

  void SetUp() override {
    // An empty file is enough, since the harness is never executed itself: its path is handed to
    // the fake `dotnet` as the first argument.
    harness_ = repo_.Write("tools/tirsanesim.dll", "");
    runs_ = std::make_shared<MemoryRuns>();
    tools_ = std::make_shared<SimToolset>(harness_, repo_.Path().string(), runs_);
  }

  test::ScratchFolder repo_;
  test::ScratchFolder files_;
  std::unique_ptr<test::FakeDotnet> dotnet_;
  std::string harness_;
  std::shared_ptr<MemoryRuns> runs_;
  std::shared_ptr<SimToolset> tools_;
};

TEST_F(SimTools, TestProjectRunsReadTheSummaryAndRefuseWhatIsNotOneProject) {
  // The summary is found among other output, with a warning on the error stream and the extension
  // in capitals. The skipped test stays in the total, hence 12/13 and not 12/12.
  Script(
      "Build succeeded.\nPassed!  - Failed:     0, Passed:    12, Skipped:     1, Total:    13, Duration: 1 "
      "s",
      0, "a warning");
  EXPECT_EQ(tools_->RunDotnetTests("tests/App.Tests/App.Tests.CSPROJ"),
            "tests/App.Tests/App.Tests.CSPROJ: 12/13 passed.");
  EXPECT_EQ(Arguments(),
            (std::vector<std::string>{"test", "tests/App.Tests/App.Tests.CSPROJ", "--nologo", "-v", "q"}));
  // The process must run in the repository root, because the project is passed on as a relative
  // path.
  EXPECT_EQ(base::TrimEnd(test::ScratchFolder::Read(files_ / "cwd")), repo_.Path().string());
  std::filesystem::remove(files_ / "args");

  // "-p:x.csproj" has the right ending but would be read by dotnet as an option. The other two
  // paths lead out of the repository, one by climbing and one by being absolute.
  const struct {
    std::string project;
    std::string reply;
  } refused[] = {
      {"App.sln",
       "Name one test project (a path ending in .csproj) — whole-solution runs are the orchestrator's "
       "job, one bounded suite at a time."},
      {"-p:x.csproj", "'-p:x.csproj' is not a valid project."},
      {"../other/x.csproj",
       "'../other/x.csproj' is not a valid project: name it by its path relative to the repository root."},
      {"/etc/x.csproj",
       "'/etc/x.csproj' is not a valid project: name it by its path relative to the repository root."},
  };
  for (const auto& c : refused) EXPECT_EQ(tools_->RunDotnetTests(c.project), c.reply);
  EXPECT_FALSE(Ran()) << "a refused project still started dotnet";

  // The reply keeps the failed test's line and the one after it; "boom" is left out.
  Script(
      "Failed!  - Failed:     2, Passed:    3, Skipped:     0, Total:    5\n  Failed Ns.A [1 ms]\n  Error "
      "Message:\n  boom",
      1);
  EXPECT_EQ(tools_->RunDotnetTests("t/x.csproj"),
            "t/x.csproj: 2 FAILED, 3 passed of 5.\n  Failed Ns.A [1 ms]\n  Error Message:");
  // Exit code 0 does not count as success by itself: a summary with no tests, and an output with
  // no summary, each get a reply that says so.
  Script("Passed!  - Failed: 0, Passed: 0, Skipped: 0, Total: 0", 0);
  EXPECT_TRUE(tools_->RunDotnetTests("t/x.csproj").starts_with("ZERO tests ran in t/x.csproj (exit 0)"));
  Script("Build succeeded.", 0);
  EXPECT_EQ(tools_->RunDotnetTests("t/x.csproj"),
            "NO TEST SUMMARY in the output (exit 0) — a build alone is not a test run, and tests may be "
            "silently gone. "
            "Output tail: Build succeeded.");
  // 99999999999 is above 2147483647, the largest 32-bit int. The count must end in an exception,
  // not wrap round to a believable number.
  Script("Passed!  - Failed: 0, Passed: 99999999999, Skipped: 0, Total: 1", 0);
  EXPECT_THROW(tools_->RunDotnetTests("t/x.csproj"), base::OverflowException);
}

TEST_F(SimTools, HarnessCallsPassTheirArgumentsAndReportHonestly) {
  Script("rendered nothing", 0);
  // The scope is trimmed and put in lower case before it is checked and passed on. The store is
  // empty, so the reply has to say that nothing was recorded although the exit code is 0.
  EXPECT_EQ(tools_->RunMatrix(" Controls ", "NoSuchControl"),
            "The matrix recorded NOTHING for scope 'controls' with only='NoSuchControl' — a filter matching "
            "nothing "
            "prints green, so check the control name (exit 0). Output: rendered nothing");
  EXPECT_EQ(Arguments(),
            (std::vector<std::string>{harness_, "matrix", "controls", "--only", "NoSuchControl"}));
  EXPECT_EQ(tools_->RunMatrix("everything", ""),
            "scope must be one of: controls, components, animations, all.");
  // A filter that begins with a dash would reach the harness as an option of its own, so it is
  // refused.
  EXPECT_EQ(tools_->RunMatrix("all", "--update-baselines"), "'--update-baselines' is not a valid filter.");

  // Runs recorded while the matrix ran count; older ones do not.
  SimRun old = RecordedRun("old", false);
  runs_->Runs = {old};
  // This replaces the listing the toolset reads. The runs are stamped when the listing is asked
  // for, which puts them after the start of the matrix, as runs recorded by it would be.
  tools_->ListRuns = [this](int, bool) {
    std::vector<SimRun> recent;
    for (int i = 0; i < 22; ++i) {
      // States 0 and 1 pass, which leaves 20 of 22 failing, and state 0 alone lacks a baseline,
      // which makes the 1 new. The old run added last also fails, so counting it would show as 23
      // and 21.
      SimRun run = RecordedRun("state" + std::to_string(i), i < 2, i != 0);
      run.RecordedAt = base::TimeProvider::System()->UtcNow();
      recent.push_back(run);
    }
    recent.push_back(runs_->Runs[0]);
    return recent;
  };
  const std::string report = tools_->RunMatrix("all", "");
  EXPECT_TRUE(report.starts_with(
      "22 state(s) recorded · 20 failing · 1 new (no baseline).\nFailing:\n  state2 FAILED\n"))
      << report;
  EXPECT_NE(report.find("state21 FAILED\nFailing is a WORKLIST"), std::string::npos);
  // All 20 failing states are listed by name, so the line that sums up the remaining ones must not
  // appear.
  EXPECT_EQ(report.find("… and"), std::string::npos);

  // Earlier calls left their arguments behind; without this the check that nothing ran would fail.
  std::filesystem::remove(files_ / "args");
  EXPECT_EQ(tools_->RecordSimFinding("button.default", "fine", "looked"),
            "verdict must be 'matches' or 'differs'.");
  EXPECT_EQ(tools_->RecordSimFinding("button.default", "matches", "  "),
            "A verdict without a note is not reviewable — say what you actually checked.");
  EXPECT_EQ(tools_->RunSimState("--all"), "'--all' is not a valid state id.");
  EXPECT_FALSE(Ran());
  Script("saved", 0);
  EXPECT_EQ(tools_->RecordSimFinding("button.default", " Matches ", "checked the corner radius"),
            "Recorded: button.default design matches (as chat-agent) — checked the corner radius");
  EXPECT_EQ(Arguments(), (std::vector<std::string>{harness_, "design", "--only", "button.default", "matches",
                                                   "checked the corner radius", "--by", "chat-agent"}));
  // The exit code is 0 here, so the reply has to come from the printed text: a verdict that was
  // not saved must not be reported as recorded.
  Script("Verdict NOT saved: no run", 0);
  EXPECT_EQ(tools_->RecordSimFinding("b", "differs", "n"),
            "Not recorded: there is no run for b at the current commit. Run it first with run_sim_state.");
  Script("refusing: agent does not overwrite a human verdict", 3);
  EXPECT_TRUE(
      tools_->RecordSimFinding("b", "differs", "n").starts_with("Not recorded: b already carries a verdict"));

  Script("2 designs unmapped", 4);
  EXPECT_EQ(tools_->CheckDesignCoverage(),
            "DESIGN COVERAGE FAILED (exit 4) — designs exist that no state maps and no waiver names:\n2 "
            "designs unmapped");
  // An empty filter is turned down instead of being taken to mean all states.
  EXPECT_TRUE(tools_->RunDesignReview("", 5).starts_with("Say which states to review"));
  Script("flagged 1", 0);
  EXPECT_TRUE(tools_->RunDesignReview("button", 5)
                  .starts_with("gemma4 design review finished (exit 0).\nflagged 1\n\n"));
  EXPECT_EQ(Arguments(),
            (std::vector<std::string>{harness_, "design-review", "--only", "button", "--limit", "5"}));
}

TEST_F(SimTools, AHarnessThatRunsTooLongIsEndedWithWhatItStarted) {
  // The script leaves a background process behind and waits for it. Ending just the script would
  // let the sleep run on, so its process id is written down for the check below.
  dotnet_ =
      std::make_unique<test::FakeDotnet>("sleep 30 &\necho $! > '" + (files_ / "grandchild") + "'\nwait\n");
  tools_->SetTimeout(2s);
  const auto started = std::chrono::steady_clock::now();
  const SimToolset::SpawnResult result = tools_->Spawn({"run"});
  // The limit lies between the 2 s timeout and the 30 s sleep, so it fails if Spawn waits for the
  // sleep to finish, yet leaves slack for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
  ASSERT_TRUE(std::filesystem::exists(files_ / "grandchild"))
      << "the fake harness never started its grandchild";
  EXPECT_EQ(result.ExitCode, -1);
  // The text counts whole minutes, so a timeout of 2 seconds reads as 0.
  EXPECT_EQ(result.Output, "timed out after 0 minutes");
  EXPECT_EQ(SimToolset::TimeoutText(10min), "timed out after 10 minutes");
  const int grandchild = std::stoi(test::ScratchFolder::Read(files_ / "grandchild"));
  EXPECT_TRUE(test::ProcessEnds(grandchild));
  // The same script and timeout are still in place, so this call times out as well; its -1 and
  // text must reach the reader of the tool.
  EXPECT_EQ(tools_->RunSimState("x"),
            "The harness produced no new record for 'x' (exit -1). Output: timed out after 0 minutes");
}

TEST_F(SimTools, ReadingRunsAndReviews) {
  EXPECT_EQ(tools_->ListSimRuns(false, 25),
            "No runs recorded. The harness has not run, or $TIRSANESIM_MONGO is not set.");
  // Asking for failing runs gets a different answer: an empty list then means that no failure is
  // on record, not that the harness never ran.
  EXPECT_EQ(tools_->ListSimRuns(true, 25), "No failing states in the recorded runs.");
  SimRun failing = RecordedRun("card.wide", false);
  failing.Covers = "a wide card";
  failing.Design = "card.png";
  failing.DesignVerdict = "matches";
  failing.SizeChanged = true;
  failing.Diff = SimPng(3);
  failing.Notes = {
      {base::DateTime(2026, 3, 1, 8, 0, 0), "ana", "differs", "tier-1", "why?", "corner is square"}};
  failing.ReviewTier = "human";
  runs_->Runs = {failing, RecordedRun("button", true)};
  EXPECT_EQ(tools_->ListSimRuns(false, 25),
            "2 run(s), newest first:\r\n  card.wide FAILED\r\n  button passed\r\n");

  const auto read = tools_->ReadSimRun("card.wide");
  // Fatal, because the lines below dereference the contents.
  ASSERT_TRUE(read.Contents.has_value());
  EXPECT_EQ((*read.Contents)[0].Text,
            "card.wide FAILED\r\n  what it covers: a wide card\r\n  design: card.png — matches\r\n  1.235% "
            "of pixels "
            "changed, and the image size changed — read the review thread before judging whether that is "
            "drift or a "
            "fix.\r\n  recorded 2026-03-04 05:06 at abc1234.\r\n");
  // The bytes are compared, not the pointers. The diff carries mark 3 and the render mark 2, so
  // this shows that the diff is the image handed over when a run has one.
  EXPECT_EQ(*(*read.Contents)[1].Data, *failing.Diff);
  EXPECT_EQ(tools_->ReadSimRun("nope").Text,
            "No recorded run for 'nope'. Check the id, or run it first with run_sim_state.");
  EXPECT_EQ(tools_->ReadSimReview("card.wide"),
            "card.wide — review thread, oldest first:\r\n  [2026-03-01 08:00] ana · differs · tier-1\r\n     "
            " asked: "
            "why?\r\n      corner is square\r\n  last reviewed at the human tier.\r\n");
  EXPECT_EQ(tools_->ReadSimReview("button"), "button has no review thread yet.");
}

TEST_F(SimTools, JudgingARenderAsksTheJudgeWithTheImagesAndClassifiesItsAnswer) {
  EXPECT_TRUE(tools_->JudgeSimRender("x", {}).Result().starts_with("No multimodal judge is wired"));
  // The judge keeps its own copy of the pointer, so its calls stay visible here. `answer` is
  // captured by reference instead: assigning to it changes what the judge says next.
  auto asked = std::make_shared<std::vector<std::pair<std::string, std::size_t>>>();
  std::string answer = "  Regression\nthe header text overlaps the close button";
  tools_->SetJudge([asked, &answer](std::string prompt, std::vector<Bytes> images,
                                    base::CancellationToken) -> base::Task<std::string> {
    asked->emplace_back(prompt, images.size());
    // Thrown inside a coroutine, the exception is stored in the task and comes out where the
    // toolset awaits it.
    if (answer == "throw") throw std::runtime_error("judge offline");
    co_return answer;
  });
  SimRun run = RecordedRun("card", false);
  run.BaselineHash = "0000000000000000";
  runs_->Runs = {run};
  // No baseline in the run and none on disk.
  EXPECT_EQ(
      tools_->JudgeSimRender("card", {}).Result(),
      "card's run carries no baseline image and none is on disk, so there is nothing to compare against.");
  // A file is now on disk, but its hash is not the one noted in the run. Comparing against it
  // would judge a different baseline, so the judge is not asked.
  repo_.Write("designer/tools/TirsaneSim/baselines/card.png", "PNG");
  EXPECT_TRUE(
      tools_->JudgeSimRender("card", {}).Result().starts_with("card's pinned baseline has changed since"));
  // The hash is taken over the same three bytes the file holds, so the baseline counts as the
  // pinned one and the judge is asked.
  runs_->Runs[0].BaselineHash = SimToolset::Sha({'P', 'N', 'G'});
  const std::string reply = tools_->JudgeSimRender("card", {}).Result();
  EXPECT_TRUE(
      reply.starts_with("card: possible REGRESSION (1.235% of pixels changed)\nRegression\nthe header text "
                        "overlaps the close button\n\nThis is a worklist entry, not a verdict."))
      << reply;
  // One call in all: the two attempts made after SetJudge but before the hashes agreed never
  // reached the judge. It was given two images, the baseline and the render.
  ASSERT_EQ(asked->size(), 1u);
  EXPECT_EQ(asked->front().second, 2u);
  EXPECT_NE(
      asked->front().first.find("The state is 'card'.\n\nJudge only what you can SEE in the two images."),
      std::string::npos);
  answer = "throw";
  EXPECT_EQ(tools_->JudgeSimRender("card", {}).Result(),
            "The judge could not be reached, so card is UNJUDGED: judge offline");
  // A skipped run is answered first: the judge would still throw here, and its failure does not
  // show in the reply.
  runs_->Runs[0].Skipped = true;
  EXPECT_EQ(tools_->JudgeSimRender("card", {}).Result(), "card was skipped — there is nothing to look at.");

  // 1 stands for a regression, 0 for a legitimate change and 2 for undecided. Case and leading
  // blanks do not matter, and "legit" is enough, but "regress" is not; an empty answer is
  // undecided, never a pass.
  const std::pair<const char*, int> answers[] = {{"  regression: x", 1}, {"LEGITIMATE", 0}, {"legit", 0},
                                                 {"regress", 2},         {"UNSURE", 2},     {"", 2}};
  for (const auto& [text, kind] : answers) EXPECT_EQ(SimToolset::Classify(text), kind) << text;
  EXPECT_EQ(SimToolset::Sha({}), "e3b0c44298fc1c14");
}

TEST_F(SimTools, TheToolsAndWhenTheyAreOffered) {
  const auto& tools = tools_->Tools();
  // The checks below pick tools by position, so inserting or reordering one shifts them.
  ASSERT_EQ(tools.size(), 10u);
  EXPECT_EQ(tools[0].Name, "list_sim_runs");
  EXPECT_EQ(tools[3].ApprovalQuestion, "Run the visual test harness — allow run_sim_state?");
  EXPECT_EQ(tools[9].Name, "run_dotnet_tests");
  EXPECT_EQ(tools[0].Implementation->InvokeAsync({}).Result(),
            "No runs recorded. The harness has not run, or $TIRSANESIM_MONGO is not set.");
  // Both are needed: a harness file that exists and a run store. Either one missing means the
  // tools are not offered.
  EXPECT_TRUE(SimToolset::Available(harness_, runs_.get()));
  EXPECT_FALSE(SimToolset::Available(harness_, nullptr));
  EXPECT_FALSE(SimToolset::Available(repo_ / "missing.dll", runs_.get()));
  // The path given is kept when it names dotnet itself; for another program the bare name is used,
  // which leaves the search to PATH.
  EXPECT_EQ(SimToolset::DotnetPath("/usr/share/dotnet/dotnet"), "/usr/share/dotnet/dotnet");
  EXPECT_EQ(SimToolset::DotnetPath("/usr/bin/quarnix-admin"), "dotnet");
  // The limit counts the characters kept; the ellipsis comes on top, so the result is one
  // character longer than 3.
  EXPECT_EQ(SimToolset::Trim("abcdef", 3), "abc…");
}

}  // namespace
}  // namespace modules::chat
