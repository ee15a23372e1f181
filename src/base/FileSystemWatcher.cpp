/*
 * Turns inotify's reports about one folder into Created, Deleted, Changed and Renamed events.
 * Enabling builds an Impl, opens its descriptors and starts its thread; Open must come before
 * Start, since the thread polls what Open made. The thread pairs the two halves of a move and
 * calls back into the watcher's Raise, which invokes the matching event. Stopping sets a flag and
 * wakes the thread through an eventfd.
 */
#include "base/FileSystemWatcher.h"

#include <fnmatch.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <optional>
#include <thread>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"

namespace base {

namespace {

// How long a move out of the folder waits for its matching move in before it counts as a deletion.
constexpr int kRenamePairingMs = 20;

std::string WatchFailure(const std::filesystem::path& folder, int error) {
  // inotify gives ENOSPC for a used-up watch limit, where the errno's usual meaning, a full disk,
  // would mislead.
  std::string reason = error == ENOSPC || error == EMFILE
                           ? "the system's limit of inotify watches or instances is reached"
                           : ErrorSentence::Reason(error);
  return "The folder '" + folder.string() + "' cannot be watched: " + reason + ".";
}

std::uint32_t MaskFor(NotifyFilters filters) {
  // IN_ONLYDIR makes the watch fail when the path is no folder; IN_EXCL_UNLINK drops events of
  // files already unlinked but still open.
  std::uint32_t mask = IN_ONLYDIR | IN_EXCL_UNLINK;
  // inotify has no separate bits for naming files and folders, so either flag asks for the same
  // four and Wanted sorts them by IN_ISDIR.
  if (HasFlag(filters, NotifyFilters::FileName) || HasFlag(filters, NotifyFilters::DirectoryName))
    mask |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
  if (HasFlag(filters, NotifyFilters::Size)) mask |= IN_MODIFY;
  if (HasFlag(filters, NotifyFilters::LastWrite)) mask |= IN_MODIFY | IN_ATTRIB;
  return mask;
}

}  // namespace

class FileSystemWatcher::Impl {
 public:
  using Raiser = std::function<void(const FileSystemEventArgs&)>;

  Impl(std::filesystem::path folder, std::string filter, Raiser raise)
      : folder_(std::move(folder)), filter_(std::move(filter)), raise_(std::move(raise)) {}
  ~Impl() {
    // Each descriptor is -1 until opened, so this also closes what an Open that threw halfway had
    // opened.
    if (inotifyFd_ >= 0) ::close(inotifyFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
  }

  void Open(NotifyFilters filters) {
    filters_ = filters;
    inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd_ < 0) throw IOException(WatchFailure(folder_, errno));
    if (::inotify_add_watch(inotifyFd_, folder_.c_str(), MaskFor(filters)) < 0)
      throw IOException(WatchFailure(folder_, errno));
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) throw IOException(WatchFailure(folder_, errno));
  }

  static void Start(const std::shared_ptr<Impl>& self) {
    // The thread keeps the state alive, so a watcher stopped from its own handler can still unwind.
    self->thread_ = std::thread([self] { self->Run(); });
  }

  void Stop() {
    // Set before the wake-up, so the woken thread finds it true. The eventfd is not read, so it
    // stays readable and a poll begun later returns at once too.
    stopping_ = true;
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
    if (!thread_.joinable()) return;
    // A handler that stops its own watcher runs on this thread, which cannot join itself;
    // detached, it ends after the handler returns and Run sees stopping_.
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();
    else
      thread_.join();
  }

 private:
  struct PendingMove {
    std::uint32_t Cookie = 0;
    std::string Name;
  };

  bool Matches(const std::string& name) const {
    // FNM_PERIOD is not set, so "*" matches ".hidden" too.
    return ::fnmatch(filter_.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  }

  std::string Full(const std::string& name) const { return (folder_ / name).string(); }

  // A folder's events only where the caller asked for them; a file's names only where it asked for those.
  bool Wanted(std::uint32_t mask) const {
    constexpr std::uint32_t naming = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (mask & IN_ISDIR) return HasFlag(filters_, NotifyFilters::DirectoryName);
    return !(mask & naming) || HasFlag(filters_, NotifyFilters::FileName);
  }

  void Raise(WatcherChangeTypes type, const std::string& name) {
    if (stopping_ || !Matches(name)) return;
    raise_(FileSystemEventArgs{type, Full(name), name, {}, {}});
  }

  void FlushPendingMove() {
    if (!pending_) return;
    std::string name = std::move(pending_->Name);
    pending_.reset();
    Raise(WatcherChangeTypes::Deleted, name);
  }

  void Handle(const inotify_event& e) {
    // Events on the watched folder itself carry no name. An unwanted event leaves before the
    // pending move is touched, so it does not split a pair.
    if ((e.mask & IN_Q_OVERFLOW) || e.len == 0 || !Wanted(e.mask)) return;
    std::string name(e.name);
    bool completesMove = (e.mask & IN_MOVED_TO) && pending_ && pending_->Cookie == e.cookie;
    // Settling the waiting move first keeps the kernel's order: moved-from "a" with cookie 7, then
    // create "b", gives Deleted "a", Created "b"; moved-to "b" with cookie 7 gives one Renamed
    // instead.
    if (!completesMove) FlushPendingMove();

    if (e.mask & IN_CREATE) {
      Raise(WatcherChangeTypes::Created, name);
    } else if (e.mask & IN_DELETE) {
      Raise(WatcherChangeTypes::Deleted, name);
    } else if (e.mask & (IN_MODIFY | IN_ATTRIB)) {
      Raise(WatcherChangeTypes::Changed, name);
    } else if (e.mask & IN_MOVED_FROM) {
      pending_ = PendingMove{e.cookie, name};
    } else if (e.mask & IN_MOVED_TO) {
      if (!completesMove) {
        Raise(WatcherChangeTypes::Created, name);
        return;
      }
      std::string oldName = std::move(pending_->Name);
      pending_.reset();
      if (stopping_ || (!Matches(oldName) && !Matches(name))) return;
      raise_(FileSystemEventArgs{WatcherChangeTypes::Renamed, Full(name), name, Full(oldName), oldName});
    }
  }

  void Run() {
    alignas(inotify_event) char buffer[64 * 1024];
    pollfd fds[2] = {{inotifyFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    while (!stopping_) {
      // Only a pending move limits the wait; if nothing arrives in that time, ready is 0 and the
      // move becomes a deletion.
      int ready = ::poll(fds, 2, pending_ ? kRenamePairingMs : -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (stopping_ || fds[1].revents != 0) return;
      if (ready == 0) {
        FlushPendingMove();
        continue;
      }
      if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
      ssize_t length = ::read(inotifyFd_, buffer, sizeof buffer);
      if (length < 0) {
        if (errno == EAGAIN || errno == EINTR) continue;
        return;
      }
      for (ssize_t offset = 0; offset < length && !stopping_;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + offset);
        Handle(*e);
        // Entries vary in length: a 16-byte header, then `len` bytes of padded name. With len 16
        // the next entry starts 32 bytes on.
        offset += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
  }

  std::filesystem::path folder_;
  std::string filter_;
  NotifyFilters filters_ = NotifyFilters::FileName;
  Raiser raise_;
  int inotifyFd_ = -1;
  int wakeFd_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::optional<PendingMove> pending_;
};

// An empty filter becomes "*", since an empty pattern would match no file name.
FileSystemWatcher::FileSystemWatcher(std::filesystem::path folder, std::string filter)
    : folder_(std::move(folder)), filter_(filter.empty() ? "*" : std::move(filter)) {
  if (folder_.empty())
    throw ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                            "path");
}

FileSystemWatcher::~FileSystemWatcher() {
  Dispose();
}

bool FileSystemWatcher::EnableRaisingEvents() const {
  std::lock_guard lock(mutex_);
  return impl_ != nullptr;
}

void FileSystemWatcher::SetEnableRaisingEvents(bool value) {
  if (!value) {
    Stop();
    return;
  }
  // Held through Start, so a first handler that stops the watcher waits until impl_ and its
  // thread_ are in place.
  std::lock_guard lock(mutex_);
  if (disposed_) throw ObjectDisposedException("FileSystemWatcher");
  if (impl_) return;
  auto impl = std::make_shared<Impl>(folder_, filter_, [this](const FileSystemEventArgs& e) { Raise(e); });
  impl->Open(notifyFilter_);
  Impl::Start(impl);
  impl_ = std::move(impl);
}

void FileSystemWatcher::Dispose() {
  {
    std::lock_guard lock(mutex_);
    // Set before Stop, so an enable racing with this either has its Impl stopped below or finds
    // disposed_ and throws.
    disposed_ = true;
  }
  Stop();
}

void FileSystemWatcher::Stop() {
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(mutex_);
    impl = std::exchange(impl_, nullptr);
  }
  // Outside the lock: a handler may be stopping the watcher at the same time.
  if (impl) impl->Stop();
}

// Runs on the watcher's thread without mutex_ held, so a handler may itself enable or stop the
// watcher.
void FileSystemWatcher::Raise(const FileSystemEventArgs& e) {
  switch (e.ChangeType) {
    case WatcherChangeTypes::Created:
      Created.Invoke(e);
      break;
    case WatcherChangeTypes::Deleted:
      Deleted.Invoke(e);
      break;
    case WatcherChangeTypes::Changed:
      Changed.Invoke(e);
      break;
    case WatcherChangeTypes::Renamed:
      Renamed.Invoke(e);
      break;
  }
}

}  // namespace base
