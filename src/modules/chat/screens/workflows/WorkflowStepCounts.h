#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace modules::chat {

struct WorkflowData;

// How many steps each stored workflow has, as the library's rows say, counted once for each version of
// its document and kept: the library is refreshed after every save, rename and delete, and reading every
// workflow again to count its steps cost a frame as much as the largest of them. Counts are taken off
// the frame; any thread.
class WorkflowStepCounts {
 public:
  // The kept count of this version of the document, else its steps counted now (none for one that
  // does not read as a workflow).
  std::int32_t CountOf(const WorkflowData& workflow);
  // A count already known (the document was read to be opened), kept for this version.
  void Remember(const WorkflowData& workflow, std::int32_t count);
  // How many documents were read to be counted: what a refresh costs.
  std::size_t Reads() const;

 private:
  struct Kept {
    std::size_t Version = 0;
    std::size_t Length = 0;
    std::int32_t Count = 0;
  };

  static Kept VersionOf(const WorkflowData& workflow);

  mutable std::mutex mutex_;
  std::map<std::string, Kept> kept_;
  std::size_t reads_ = 0;
};

}  // namespace modules::chat
