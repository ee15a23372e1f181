#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/Task.h"
#include "modules/chat/agents/sim/SimRun.h"

namespace modules::chat {

// Ten tools around the visual-test harness ("dotnet tirsanesim.dll <verb> …") and one test-project
// runner ("dotnet test"). They hand the agent worklists, never verdicts of their own: they can fail
// states but never pin baselines, and a verdict the agent records is marked as the chat agent's.
class SimToolset : public std::enable_shared_from_this<SimToolset> {
 public:
  struct SpawnResult {
    std::string Output;
    int ExitCode = 0;
  };
  using SpawnFunction = std::function<SpawnResult(const std::vector<std::string>& arguments)>;
  // Answers a prompt about PNG images.
  using Judge = std::function<base::Task<std::string>(std::string prompt, std::vector<Bytes> images,
                                                      base::CancellationToken)>;

  static constexpr std::chrono::minutes DefaultTimeout{10};
  static const std::vector<std::string>& MatrixScopes();

  SimToolset(std::string harnessPath, std::string repositoryRoot, std::shared_ptr<const ISimRuns> runs);

  // A usable run store, and a harness file that exists.
  static bool Available(std::string_view harnessPath, const ISimRuns* runs);

  void SetJudge(Judge judge) { judge_ = std::move(judge); }
  // How long a child process may run before it is ended with everything it started.
  void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  // Built on first request and kept. The tools hold the toolset weakly: hold it by shared pointer, and
  // keep it while its tools are offered.
  const std::vector<application::AgentTool>& Tools();

  // The first 16 characters of the lower-case hexadecimal SHA-256.
  static std::string Sha(const std::vector<std::uint8_t>& bytes);
  // 0 a legitimate re-pin, 1 a regression, 2 unsure.
  static int Classify(std::string_view answer);
  static std::string Rubric(const SimRun& run, std::size_t imageCount);
  // The first `limit` characters and "…", when longer.
  static std::string Trim(std::string_view text, std::size_t limit);
  // The running program itself when it is the dotnet host, else "dotnet" from the search path.
  static std::string DotnetPath(const std::optional<std::string>& processPath);
  static std::string TimeoutText(std::chrono::milliseconds timeout);
  // "dotnet <arguments>" in `workingDirectory`, output and error captured, ended with everything it
  // started after `timeout` (exit -1). IOException "could not start dotnet" when nothing starts.
  static SpawnResult RunDotnet(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                               std::chrono::milliseconds timeout);

  // The tools' replies.
  std::string ListSimRuns(bool failingOnly, int limit) const;
  application::AgentToolResult ReadSimRun(const std::string& id) const;
  std::string ReadSimReview(const std::string& id) const;
  std::string RunSimState(const std::string& id) const;
  base::Task<std::string> JudgeSimRender(std::string id, base::CancellationToken token) const;
  std::string RecordSimFinding(const std::string& id, const std::string& verdict,
                               const std::string& note) const;
  std::string CheckDesignCoverage() const;
  std::string RunMatrix(const std::string& scope, const std::string& only) const;
  std::string RunDesignReview(const std::string& only, int limit) const;
  std::string RunDotnetTests(const std::string& project) const;

  // The description of one run, as "read_sim_run" and "run_sim_state" give it.
  static std::string Describe(const SimRun& run);

  // Replaceable, for tests: the harness (its path goes first), dotnet itself, and the run store's reads.
  SpawnFunction Spawn;
  SpawnFunction SpawnDotnet;
  std::function<std::optional<SimRun>(const std::string& stateId)> LatestRun;
  std::function<std::vector<SimRun>(int count, bool failingOnly)> ListRuns;
  std::function<Bytes(const std::string& stateId)> PinnedBaseline;

 private:
  // A refusal sentence for a value that would reach the harness as an option, or a project outside the
  // repository; none when it may be passed on.
  std::optional<std::string> Refusal(const std::string& value, std::string_view name) const;
  std::optional<std::string> ProjectRefusal(const std::string& project) const;

  std::string harnessPath_;
  std::string repositoryRoot_;
  std::shared_ptr<const ISimRuns> runs_;
  Judge judge_;
  std::chrono::milliseconds timeout_ = DefaultTimeout;
  std::once_flag toolsBuilt_;
  std::vector<application::AgentTool> tools_;
};

}  // namespace modules::chat
