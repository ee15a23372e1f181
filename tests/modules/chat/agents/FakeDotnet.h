#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ScratchFolder.h"

namespace modules::chat::test {

// Puts a script named "dotnet" first on PATH for as long as it lives ("dotnet" is not installed
// here), and takes it off again.
class FakeDotnet {
 public:
  explicit FakeDotnet(const std::string& script) {
    const std::string file = folder_.Write("dotnet", "#!/bin/sh\n" + script);
    ::chmod(file.c_str(), 0755);
    const char* path = ::getenv("PATH");
    previous_ = path ? path : "";
    ::setenv("PATH", (folder_.Path().string() + ":" + previous_).c_str(), 1);
  }
  ~FakeDotnet() { ::setenv("PATH", previous_.c_str(), 1); }
  FakeDotnet(const FakeDotnet&) = delete;
  FakeDotnet& operator=(const FakeDotnet&) = delete;

  const ScratchFolder& Folder() const { return folder_; }

 private:
  ScratchFolder folder_;
  std::string previous_;
};

// The repository's npm assets, where scripts/setup installs them; empty when node or they are missing.
inline std::string NodeAsset(const std::string& relative) {
  const char* source = ::getenv("QX_SOURCE_DIR");
  const std::filesystem::path root = source ? source : std::filesystem::current_path();
  const auto file = root / "node_modules" / relative;
  if (!std::filesystem::exists(file) || std::system("command -v node >/dev/null 2>&1") != 0) return {};
  return file.string();
}

// Whether a process still runs (a zombie waiting to be reaped does not count).
inline bool ProcessRuns(int pid) {
  const std::string text = ScratchFolder::Read("/proc/" + std::to_string(pid) + "/stat");
  const auto close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z' &&
         text[close + 2] != 'X';
}

// Whether a process stops running within ten seconds. A peer ends a moment after its client lets it go:
// the kill is delivered then, and the client's last owner may go on the thread that finished a call;
// later still under the sanitizers.
inline bool ProcessEnds(int pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ProcessRuns(pid)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The parent's pid from /proc, or -1.
inline int ParentOf(int pid) {
  const std::string text = ScratchFolder::Read("/proc/" + std::to_string(pid) + "/stat");
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // ") S <ppid> ..."
  return std::atoi(text.c_str() + close + 4);
}

}  // namespace modules::chat::test
