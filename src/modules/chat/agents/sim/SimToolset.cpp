/*
 * Gives an agent callable tools that run the visual-test harness, read its run records and build
 * test projects. The constructor fills replaceable function members, and a harness call travels
 * from Spawn through SpawnDotnet to RunDotnet, which starts the process and waits for it. Tools()
 * builds the tool list once; a tool turns its arguments into plain values and hands them to a
 * reply method of the toolset. The tools hold the toolset weakly, so a shared pointer must own it
 * before Tools() is called and for as long as the tools are in use.
 */
#include "modules/chat/agents/sim/SimToolset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "base/ChildProcess.h"
#include "base/Crypto.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using application::AgentTool;
using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameter;
using application::AgentToolParameterKind;
using application::AgentToolResult;

// A screen's picture; anything larger is no baseline of ours.
constexpr std::uintmax_t BaselineLimit = 64 * 1024 * 1024;

// Nothing when there is no baseline; one that is there but no regular file (a FIFO or a folder in its
// place), too large or unreadable is a FileRefusedException naming it, never waited on.
Bytes ReadBaselineFile(const fs::path& file) {
  const std::optional<std::string> read = base::Files::ReadRegularFile(file, BaselineLimit);
  if (!read) return nullptr;
  // A read that yields no bytes still gives a non-null pointer to an empty vector, so null keeps
  // the single meaning "no baseline".
  return std::make_shared<const std::vector<std::uint8_t>>(read->begin(), read->end());
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The description of "run_matrix" names the same four scopes in prose; a change here
// needs the same change there.
const std::vector<std::string>& SimToolset::MatrixScopes() {
  static const std::vector<std::string> scopes{"controls", "components", "animations", "all"};
  return scopes;
}

// The function members capture this object by raw pointer and read its fields when they are
// called, not when they are made. A later SetTimeout therefore applies to the next process
// started.
SimToolset::SimToolset(std::string harnessPath, std::string repositoryRoot,
                       std::shared_ptr<const ISimRuns> runs)
    : harnessPath_(std::move(harnessPath)),
      repositoryRoot_(std::move(repositoryRoot)),
      runs_(std::move(runs)) {
  SpawnDotnet = [this](const std::vector<std::string>& arguments) {
    return RunDotnet(arguments, repositoryRoot_, timeout_);
  };
  // Puts the harness path before the caller's arguments: {"a", "b"} becomes {harnessPath_, "a",
  // "b"}, and RunDotnet then puts the dotnet program in front of that. It calls through the
  // SpawnDotnet member, so replacing SpawnDotnet also redirects harness calls.
  Spawn = [this](const std::vector<std::string>& arguments) {
    std::vector<std::string> withHarness{harnessPath_};
    withHarness.insert(withHarness.end(), arguments.begin(), arguments.end());
    return SpawnDotnet(withHarness);
  };
  // Without a run store the answer is "no run", the same as for a state the store has no record
  // of.
  LatestRun = [this](const std::string& stateId) -> std::optional<SimRun> {
    return runs_ ? runs_->Latest(stateId) : std::nullopt;
  };
  // Reads the store's Recent listing, not List; the interface keeps the two apart, so they must
  // not be swapped as if they were one.
  ListRuns = [this](int count, bool failingOnly) {
    return runs_ ? runs_->Recent(count, failingOnly) : std::vector<SimRun>{};
  };
  // The state's id is the file name without its extension, so state "abc" is looked up as
  // "abc.png" in the baselines folder under the repository root.
  PinnedBaseline = [this](const std::string& stateId) {
    return ReadBaselineFile(fs::path(repositoryRoot_) / "designer" / "tools" / "TirsaneSim" / "baselines" /
                            (stateId + ".png"));
  };
}

bool SimToolset::Available(std::string_view harnessPath, const ISimRuns* runs) {
  std::error_code error;
  // The null check must come before Usable(), which needs an object to be called on. The
  // error_code form of is_regular_file makes a path that cannot be examined count as absent
  // instead of throwing.
  return runs && runs->Usable() && !base::IsBlank(harnessPath) && fs::is_regular_file(harnessPath, error);
}

// Gives the same form as SimRun::BaselineHash, so the hash of a baseline file can be compared
// directly with the one stored in a run. Changing the length or the letter case here would make
// such comparisons fail.
std::string SimToolset::Sha(const std::vector<std::uint8_t>& bytes) {
  base::Crypto::Sha256Digest digest{};
  base::Crypto::Sha256(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), digest);
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  // Eight digest bytes give 16 digits, high half first: the byte 0xA7 becomes "a7", and 0x05 keeps
  // its leading zero as "05".
  for (int i = 0; i < 8; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 0xF];
  }
  return text;
}

// Looks only at how the answer begins, ignoring leading white space and letter case. "Regression:
// the button moved" gives 1 and "legitimate change" gives 0, while "This is a regression" gives 2,
// as does an empty answer. A prompt must therefore ask for the class as the first word.
int SimToolset::Classify(std::string_view answer) {
  const std::string start = base::TrimStart(answer);
  if (base::Utf16Length(start) >= 10 &&
      base::StartsWith(start, "regression", base::StringComparison::OrdinalIgnoreCase))
    return 1;
  if (base::Utf16Length(start) >= 5 &&
      base::StartsWith(start, "legit", base::StringComparison::OrdinalIgnoreCase))
    return 0;
  return 2;
}

// The limit counts UTF-16 units, while the text is UTF-8, so the cut position is converted to a
// byte offset before substr; cutting at `limit` bytes would shorten non-ASCII text too early. The
// ellipsis comes on top of the limit: "abcdefg" with limit 5 becomes "abcde…".
std::string SimToolset::Trim(std::string_view text, std::size_t limit) {
  if (static_cast<std::size_t>(base::Utf16Length(text)) <= limit) return std::string(text);
  return std::string(text.substr(0, base::Utf16IndexToUtf8Offset(text, static_cast<int>(limit)))) + "…";
}

std::string SimToolset::DotnetPath(const std::optional<std::string>& processPath) {
  // The stem drops the folder and the extension, so "/usr/bin/dotnet" qualifies and is returned in
  // full. An empty path has an empty stem and falls through to the search path.
  if (processPath && base::EqualsOrdinalIgnoreCase(fs::path(*processPath).stem().string(), "dotnet"))
    return *processPath;
  return "dotnet";
}

// Rounds to the nearest minute, with half a minute going up: 89 seconds reads as 1, 90 seconds as
// 2, and 20 seconds as 0. The noun stays plural whatever the number.
std::string SimToolset::TimeoutText(std::chrono::milliseconds timeout) {
  return "timed out after " +
         std::to_string(std::chrono::duration_cast<std::chrono::minutes>(timeout).count() +
                        (timeout % std::chrono::minutes(1) >= std::chrono::seconds(30) ? 1 : 0)) +
         " minutes";
}

SimToolset::SpawnResult SimToolset::RunDotnet(const std::vector<std::string>& arguments,
                                              const std::string& workingDirectory,
                                              std::chrono::milliseconds timeout) {
  std::error_code ignored;
  // When the link cannot be read, read_symlink returns an empty path, which DotnetPath turns into
  // plain "dotnet". The error code can therefore be ignored.
  std::vector<std::string> argv{DotnetPath(fs::read_symlink("/proc/self/exe", ignored).string())};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::unique_ptr<base::ChildProcess> child;
  try {
    // The child gets a process group of its own so that a timeout can end it together with what it
    // started, without touching this program's group.
    child = std::make_unique<base::ChildProcess>(
        argv, base::ChildProcess::Options{.RedirectOutput = true,
                                          .RedirectError = true,
                                          .NewProcessGroup = true,
                                          .WorkingDirectory = workingDirectory});
  } catch (const std::system_error&) {
    throw base::IOException("could not start dotnet");
  }
  std::string output;
  std::string error;
  // Both pipes are drained at the same time, and before the wait begins. A child that fills a pipe
  // nobody reads blocks on its next write, so reading one stream after the other, or only after
  // the exit, could hang until the timeout. Each thread writes its own string.
  std::thread errorReader([&] { error = child->ReadErrorToEnd(); });
  std::thread outputReader([&] { output = child->ReadOutputToEnd(); });
  const std::optional<int> exit = child->WaitForExit(timeout);
  // Ending the group closes every copy of the pipes, so both readers reach their end.
  if (!exit) child->KillTree();
  // The strings may be read only after both joins. The joins must also follow KillTree on the
  // timeout path, because a reader finishes only when its pipe is closed.
  outputReader.join();
  errorReader.join();
  // On a timeout the captured output is dropped: the caller gets the timeout sentence and -1.
  if (!exit) return {TimeoutText(timeout), -1};
  // Standard output comes first and standard error after it, not interleaved as they were written.
  // Trimming removes the joining line break when one of them is empty.
  return {base::Trim(output + "\n" + error), *exit};
}

std::optional<std::string> SimToolset::Refusal(const std::string& value, std::string_view name) const {
  // Model-supplied values are passed as arguments: one that starts with "-" would be read as an option.
  if (value.starts_with("-")) return "'" + value + "' is not a valid " + std::string(name) + ".";
  return std::nullopt;
}

// Accepts a project by its path relative to the repository root, after the same leading "-" check
// as other values. The path need not exist, because weakly_canonical resolves the part that exists
// and appends the rest.
std::optional<std::string> SimToolset::ProjectRefusal(const std::string& project) const {
  if (auto refusal = Refusal(project, "project")) return refusal;
  const fs::path path(project);
  bool climbs = false;
  // A ".." part is refused even when the path would end inside the root, as in "a/../b". A name
  // that merely contains two dots, such as "a..b", is one part and is not caught here.
  for (const auto& part : path) climbs = climbs || part == "..";
  std::error_code error;
  const fs::path root = fs::weakly_canonical(repositoryRoot_, error);
  const fs::path real = fs::weakly_canonical(fs::path(repositoryRoot_) / path, error);
  // Compares the resolved paths part by part; the project lies under the root when every part of
  // the root was matched. With root "/work/repo", "/work/repo2/x" stops at "repo2", where a plain
  // string prefix test would have let it through. Resolving first means a symbolic link is judged
  // by its target.
  const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (path.is_absolute() || climbs || error || rootEnd != root.end())
    return "'" + project + "' is not a valid project: name it by its path relative to the repository root.";
  return std::nullopt;
}

const std::vector<AgentTool>& SimToolset::Tools() {
  std::call_once(toolsBuilt_, [this] {
    // A strong pointer here would make the toolset own tools that own the toolset, so neither
    // would ever be freed. If no shared pointer owns the object, this weak pointer is empty and
    // every tool call throws.
    std::weak_ptr<SimToolset> weak = weak_from_this();
    auto self = [weak] {
      auto toolset = weak.lock();
      if (!toolset) throw base::InvalidOperationException("The visual-test tools are no longer available.");
      return toolset;
    };
    // A missing argument becomes an empty string, so a reply method cannot tell "only" left out
    // from "only" given as empty.
    auto text = [](const AgentToolArguments& arguments, std::string_view name) {
      return arguments.Text(name).value_or("");
    };
    auto add = [this](std::string name, std::string description, std::optional<std::string> question,
                      std::vector<AgentToolParameter> parameters, AgentToolFunction::Callable callable) {
      // Create receives copies of the name and description because both are moved into the tool
      // entry just below; moving them here would leave that entry without them.
      auto function =
          AgentToolFunction::Create(name, description, std::move(parameters), std::move(callable));
      tools_.push_back(
          {std::move(name), std::move(description), std::move(function), std::move(question), nullptr});
    };
    using Arguments = const AgentToolArguments&;
    using Token = base::CancellationToken;
    const AgentToolParameter testId{"testId"};
    // Tools registered with no question are those that list, read, judge or check. The ones that
    // start a run or record a verdict carry a question asking for permission.
    add("list_sim_runs",
        "Lists what the visual test harness last recorded: which states passed, failed or are new, with "
        "their diff "
        "percentages. Pass failingOnly=true for just the ones needing attention.",
        std::nullopt,
        {{"failingOnly", AgentToolParameterKind::Boolean, false},
         {"limit", AgentToolParameterKind::Integer, false}},
        [self](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->ListSimRuns(a.Boolean("failingOnly").value_or(false),
                                        static_cast<int>(a.Integer("limit").value_or(25)));
        });
    {
      // Built without the `add` helper because its callable returns an AgentToolResult, not plain
      // text, and its parameter schema is written out as JSON. The entry then takes its name and
      // description from the function, so the two cannot drift apart.
      auto readRun = AgentToolFunction::Create(
          "read_sim_run",
          "Reads one state's latest recorded run — pass/fail, diff percentage, which design it is mapped to, "
          "and the "
          "current verdict. Shows the diff image in the transcript.",
          base::JsonValue::Object(
              {{"type", base::JsonValue::String("object")},
               {"properties",
                base::JsonValue::Object(
                    {{"testId", base::JsonValue::Object({{"type", base::JsonValue::String("string")}})}})},
               {"required", base::JsonValue::Array({base::JsonValue::String("testId")})}}),
          [self, text](Arguments a, Token) -> base::Task<AgentToolResult> {
            co_return self()->ReadSimRun(text(a, "testId"));
          });
      tools_.push_back({readRun->Name(), readRun->Description(), readRun, std::nullopt, nullptr});
    }
    add("read_sim_review",
        "Reads a state's review thread: every verdict and note, who said it, and when. Use this before "
        "recording "
        "anything, so you can see whether a person has already judged it.",
        std::nullopt, {testId}, [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->ReadSimReview(text(a, "testId"));
        });
    add("run_sim_state",
        "Runs ONE state through the visual harness and reports what was recorded. Renders the screen "
        "offscreen and "
        "compares it to its pinned baseline.",
        "Run the visual test harness — allow run_sim_state?", {testId},
        [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->RunSimState(text(a, "testId"));
        });
    add("judge_sim_render",
        "LOOKS at a state whose render moved: compares the pinned baseline against the new render and "
        "classifies the "
        "change as a legitimate re-pin, a real regression, or unsure. Returns a worklist entry, never a "
        "verdict — "
        "recording one is a separate call.",
        std::nullopt, {testId}, [self, text](Arguments a, Token token) -> base::Task<std::string> {
          // This tool waits in the middle of its work, so it keeps the strong pointer in a local
          // of the coroutine. The temporary from self() would be gone after its own statement, and
          // the toolset could be destroyed while the judging is still running.
          auto toolset = self();
          base::Task<std::string> judging = toolset->JudgeSimRender(text(a, "testId"), token);
          co_return co_await judging.Take();
        });
    add("record_sim_finding",
        "Records what you found about a state against its design: verdict is 'matches' or 'differs', with a "
        "note "
        "saying what you actually checked. Recorded as the chat agent — it can never replace a verdict "
        "somebody else "
        "gave.",
        "Record a review verdict on a test state — allow record_sim_finding?",
        {testId, {"verdict"}, {"note"}}, [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->RecordSimFinding(text(a, "testId"), text(a, "verdict"), text(a, "note"));
        });
    add("check_design_coverage",
        "Checks that every design PNG is either mapped to a sim state or explicitly waived (the design "
        "gate's step "
        "1). Read-only: it never syncs or rewrites the manifest.",
        std::nullopt, {},
        [self](Arguments, Token) -> base::Task<std::string> { co_return self()->CheckDesignCoverage(); });
    add("run_matrix",
        "Runs the library visual-regression matrix for a scope (controls, components, animations, or all), "
        "optionally filtered to one control with 'only'. Renders every state and diffs against pinned "
        "baselines. It "
        "can FAIL states; it can never pin them.",
        "Run the library matrix (renders many states) — allow run_matrix?",
        {{"scope"}, {"only", AgentToolParameterKind::Text, false}},
        [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->RunMatrix(text(a, "scope"), text(a, "only"));
        });
    add("run_design_review",
        "Asks gemma4 to compare states' renders against their design PNGs (two-image review). Verdicts are "
        "recorded "
        "as gemma4's first pass. The output is a WORKLIST of places to look, never a verdict — this model's "
        "visual "
        "judgement has been measured wrong more often than right, so nothing it flags is settled until a "
        "person opens "
        "it.",
        "Run a gemma4 design review (records first-pass verdicts) — allow run_design_review?",
        {{"only"}, {"limit", AgentToolParameterKind::Integer, false}},
        [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->RunDesignReview(text(a, "only"),
                                            static_cast<int>(a.Integer("limit").value_or(5)));
        });
    add("run_dotnet_tests",
        "Builds and runs one test project's suite (a path like "
        "tests/Chat/Tirsane.Chat.Tests/Tirsane.Chat.Tests.csproj) "
        "and reports the counts. 'Build succeeded' alone is never success — tests must actually have run.",
        "Build and run a test suite — allow run_dotnet_tests?", {{"project"}},
        [self, text](Arguments a, Token) -> base::Task<std::string> {
          co_return self()->RunDotnetTests(text(a, "project"));
        });
  });
  return tools_;
}

}  // namespace modules::chat
