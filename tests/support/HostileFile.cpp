/*
 * HostileFile puts one kind of obstacle at a path, and WithinBound runs a road against it on a
 * detached thread with a time limit. When the limit passes, Release frees a thread blocked in
 * opening a FIFO, so that it can end before the obstacle is removed. The case table lets a test go
 * through the kinds in a loop.
 */
#include "support/HostileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <memory>
#include <thread>
#include <utility>

namespace test_support {

namespace fs = std::filesystem;

const std::vector<HostileCase>& HostileCases() {
  static const std::vector<HostileCase> cases{
      {"a FIFO", HostileKind::Fifo},
      {"a folder", HostileKind::Folder},
      {"a link to /dev/zero", HostileKind::LinkToZero},
      {"a link to /dev/null", HostileKind::LinkToNull},
      {"a link to a FIFO", HostileKind::LinkToFifo},
      {"a link to a folder", HostileKind::LinkToFolder},
      {"a sparse 2 GB file", HostileKind::Huge},
      {"an unreadable file", HostileKind::Unreadable},
  };
  return cases;
}

HostileFile::HostileFile(fs::path path, HostileKind kind) : path_(std::move(path)) {
  // The name is set for every kind, and the destructor removes whatever stands there, so "a.json"
  // also claims "a.json.target".
  target_ = path_;
  target_ += ".target";
  std::error_code error;
  switch (kind) {
    case HostileKind::Fifo:
      made_ = ::mkfifo(path_.c_str(), 0600) == 0;
      break;
    case HostileKind::Folder:
      made_ = fs::create_directory(path_, error);
      break;
    case HostileKind::LinkToZero:
    case HostileKind::LinkToNull:
      fs::create_symlink(kind == HostileKind::LinkToZero ? "/dev/zero" : "/dev/null", path_, error);
      made_ = !error;
      break;
    case HostileKind::LinkToFifo:
      // create_symlink returns nothing, so the comma operator runs it and then yields whether it
      // left an error.
      made_ = ::mkfifo(target_.c_str(), 0600) == 0 && (fs::create_symlink(target_, path_, error), !error);
      break;
    case HostileKind::LinkToFolder:
      made_ = fs::create_directory(target_, error) &&
              (fs::create_directory_symlink(target_, path_, error), !error);
      break;
    case HostileKind::Huge: {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      // Growing the file by ftruncate writes no data. The LL suffix matters: 2 * 1024^3 is
      // 2147483648, one more than a 32-bit int holds.
      made_ = fd >= 0 && ::ftruncate(fd, 2LL * 1024 * 1024 * 1024) == 0;
      if (fd >= 0) ::close(fd);
      break;
    }
    case HostileKind::Unreadable: {
      if (::geteuid() == 0) break;
      // The mode binds later opens only, so this descriptor can still write the two bytes.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0000);
      made_ = fd >= 0 && ::write(fd, "{}", 2) == 2;
      if (fd >= 0) ::close(fd);
      break;
    }
  }
}

HostileFile::~HostileFile() {
  std::error_code ignored;
  // remove_all does not follow links: a link to /dev/zero goes and the device stays.
  fs::remove_all(path_, ignored);
  fs::remove_all(target_, ignored);
}

void HostileFile::Release() const {
  for (const fs::path& fifo : {path_, target_}) {
    struct stat info {};
    // lstat looks at the link itself, so for a linked FIFO path_ is skipped and target_ is opened.
    if (::lstat(fifo.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
    // A stuck reader gets a writer that closes at once (an end of file); a stuck writer gets a reader
    // that goes away (its write then fails rather than ending the test).
    for (int mode : {O_WRONLY, O_RDONLY}) {
      const int fd = ::open(fifo.c_str(), mode | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  }
}

std::string WithinBound(const std::function<std::string()>& road, const HostileFile& file,
                        std::chrono::milliseconds patience) {
  // A writer whose reader went away must not end the test.
  std::signal(SIGPIPE, SIG_IGN);
  // The thread may outlive this call, so it shares ownership of the promise and holds a copy of
  // the road. Whatever the road refers to must live as long.
  auto outcome = std::make_shared<std::promise<std::string>>();
  std::future<std::string> ended = outcome->get_future();
  std::thread([road, outcome] {
    try {
      outcome->set_value(road());
    } catch (...) {
      outcome->set_exception(std::current_exception());
    }
  }).detach();
  // An exception from a road that ends in time is rethrown here to the caller.
  if (ended.wait_for(patience) == std::future_status::ready) return ended.get();
  file.Release();
  if (ended.wait_for(patience) == std::future_status::ready) {
    try {
      // A result that came only after Release is dropped, and the answer is still "hung".
      ended.get();
    } catch (...) {
    }
  }
  return "hung";
}

}  // namespace test_support
