#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Environment.h"

namespace host_tests {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TestFolder {
 public:
  TestFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("host-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Points $HOME at a test folder for the scope, so nothing touches the real profile.
class TestHome {
 public:
  TestHome() : previous_(base::Environment::GetEnvironmentVariable("HOME")) {
    base::Environment::SetEnvironmentVariable("HOME", folder_.Path().string());
  }
  ~TestHome() { base::Environment::SetEnvironmentVariable("HOME", previous_); }
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TestFolder folder_;
  std::optional<std::string> previous_;
};

}  // namespace host_tests
