#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace host::test {

// A Unix socket bound at `path` for the length of a test, removed after it. Bound only, it turns every
// connection away; listening, the kernel takes each one into the backlog, and it goes unanswered unless
// the test accepts it.
class UnixSocketPlace {
 public:
  enum class Mode { Refuses, Listens };

  UnixSocketPlace(std::string path, Mode mode) : path_(std::move(path)) {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path_;
    if (mode == Mode::Listens) {
      EXPECT_EQ(listen(fd_, 8), 0) << path_;
    }
  }
  UnixSocketPlace(const UnixSocketPlace&) = delete;
  UnixSocketPlace& operator=(const UnixSocketPlace&) = delete;
  ~UnixSocketPlace() {
    close(fd_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace host::test
