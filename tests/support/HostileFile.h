#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Something other than a plain file where a reader or writer expects one, for tables of file kinds.
enum class HostileKind {
  Fifo,
  Folder,
  LinkToZero,
  LinkToNull,
  LinkToFifo,
  LinkToFolder,
  // A regular file of 2 GB that takes no room (sparse).
  Huge,
  // A regular file its owner may not read; root reads it all the same, so it is not made for root.
  Unreadable,
};

struct HostileCase {
  const char* Label;
  HostileKind Kind;
};

// Every kind, labelled.
const std::vector<HostileCase>& HostileCases();

// Puts a kind at `path` (its folder must exist); what it made goes with it. A link's FIFO or folder is
// made beside the path, under the path's name with ".target" added.
class HostileFile {
 public:
  HostileFile(std::filesystem::path path, HostileKind kind);
  ~HostileFile();
  HostileFile(const HostileFile&) = delete;
  HostileFile& operator=(const HostileFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // False when this user cannot make the kind (an unreadable file for root): skip the row.
  bool Made() const { return made_; }
  // Opens a FIFO it made from both sides without blocking and closes it, so that a reader or writer
  // stuck opening it goes on.
  void Release() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path target_;
  bool made_ = false;
};

// What `road` gives, run on a thread of its own; "hung" when it has not ended within `patience`, and
// again within `patience` once `file` was released (the thread is then left to itself). A road that
// would wait for ever fails its row rather than the whole run.
std::string WithinBound(const std::function<std::string()>& road, const HostileFile& file,
                        std::chrono::milliseconds patience = std::chrono::seconds(2));

}  // namespace test_support
