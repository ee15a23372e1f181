#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// One note of a run's review thread.
struct SimReviewNote {
  base::DateTime Time;
  std::string Author;
  std::string Verdict;
  std::optional<std::string> Label;
  std::optional<std::string> Question;
  std::string Text;
};

// One recorded run of a visual-test state, as the run store keeps it.
struct SimRun {
  // The state's id.
  std::string State;
  // One line: the state, its outcome and its diff.
  std::string Summary;
  std::optional<std::string> Covers;
  std::optional<std::string> Design;
  std::optional<std::string> DesignVerdict;
  bool Skipped = false;
  bool Passed = false;
  bool HasBaseline = false;
  double ChangedPercent = 0;
  bool SizeChanged = false;
  base::DateTime RecordedAt;
  std::string Commit;
  Bytes Render;
  Bytes Baseline;
  Bytes Diff;
  // The first 16 lower-case hexadecimal digits of the SHA-256 of the baseline it was compared with.
  std::optional<std::string> BaselineHash;
  // Oldest first.
  std::vector<SimReviewNote> Notes;
  std::optional<std::string> ReviewTier;
};

// The store of the harness's run records. Nothing in this program implements it; a host that has one
// registers it, and without it the visual-test tools are not offered.
class ISimRuns {
 public:
  virtual ~ISimRuns() = default;
  virtual bool Usable() const = 0;
  virtual std::optional<SimRun> Latest(const std::string& stateId) const = 0;
  // Newest first; the listing "list_sim_runs" reads.
  virtual std::vector<SimRun> List(int count, bool failingOnly) const = 0;
  // Newest first; the listing a matrix run is checked against.
  virtual std::vector<SimRun> Recent(int count, bool failingOnly) const = 0;
};

}  // namespace modules::chat
