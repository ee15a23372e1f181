#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "base/Event.h"

namespace base {

enum class WatcherChangeTypes : std::uint8_t { Created = 1, Deleted = 2, Changed = 4, Renamed = 8 };

// What counts as a change worth an event.
enum class NotifyFilters : std::uint8_t {
  FileName = 1,   // files created, deleted or renamed
  Size = 2,       // a file's content written
  LastWrite = 4,  // a file written or its times set
  // Folders created, deleted or renamed: asked for where the entries watched are folders themselves.
  DirectoryName = 8,
};

constexpr NotifyFilters operator|(NotifyFilters a, NotifyFilters b) {
  return static_cast<NotifyFilters>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(NotifyFilters value, NotifyFilters flag) {
  return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(flag)) != 0;
}

struct FileSystemEventArgs {
  WatcherChangeTypes ChangeType = WatcherChangeTypes::Changed;
  // The folder joined with Name.
  std::string FullPath;
  std::string Name;
  // Renamed only: where the file was before.
  std::string OldFullPath;
  std::string OldName;
};

// Watches the files directly in one folder (no subfolders) through inotify. Events are raised on the
// watcher's own thread, one at a time and in the order the kernel reported them. A move within the
// folder is one Renamed event; a file moved in from elsewhere is Created, one moved out is Deleted.
class FileSystemWatcher {
 public:
  // `filter` is a file-name pattern ("*", "*.json"), letters compared without regard to case. A
  // rename is reported when either name matches.
  explicit FileSystemWatcher(std::filesystem::path folder, std::string filter = "*");
  ~FileSystemWatcher();
  FileSystemWatcher(const FileSystemWatcher&) = delete;
  FileSystemWatcher& operator=(const FileSystemWatcher&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  const std::string& Filter() const { return filter_; }
  NotifyFilters NotifyFilter() const { return notifyFilter_; }
  // Takes effect when raising events is next enabled.
  void SetNotifyFilter(NotifyFilters value) { notifyFilter_ = value; }

  bool EnableRaisingEvents() const;
  // Enabling and stopping may come from any thread, a handler included.
  // True starts watching (an IOException when the folder cannot be watched); false stops and returns
  // once no handler runs any more, unless called from a handler itself.
  void SetEnableRaisingEvents(bool value);
  // Stops for good; later enabling is refused with an object-disposed error.
  void Dispose();

  Event<const FileSystemEventArgs&> Created;
  Event<const FileSystemEventArgs&> Changed;
  Event<const FileSystemEventArgs&> Deleted;
  Event<const FileSystemEventArgs&> Renamed;

 private:
  class Impl;

  void Raise(const FileSystemEventArgs& e);
  void Stop();

  std::filesystem::path folder_;
  std::string filter_;
  NotifyFilters notifyFilter_ = NotifyFilters::FileName | NotifyFilters::LastWrite;
  mutable std::mutex mutex_;
  std::shared_ptr<Impl> impl_;
  bool disposed_ = false;
};

}  // namespace base
