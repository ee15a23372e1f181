#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"

namespace base {

// A folder another party may change while the program works in it (one the person shares with an
// agent). Every path is resolved from the folder's own descriptor with the kernel's help, no symbolic
// link followed on the way, so what was checked is what is opened: a folder inside swapped for a link
// to elsewhere in between is refused, never followed out. openat2 where the kernel has it; otherwise a
// walk, one step at a time, each opened without following a link from the descriptor before.
//
// `relative` is a path below the folder in normal form: no "..", no "." and no empty step (empty or "."
// for the folder itself); an ArgumentException otherwise. What is refused names `Root() / relative`.
class BeneathDir {
 public:
  // Opens the folder itself, links in its own path followed (the person chose that path). IOException
  // naming it when it is no folder that can be opened.
  explicit BeneathDir(const std::filesystem::path& root);
  ~BeneathDir();
  BeneathDir(BeneathDir&& other) noexcept;
  BeneathDir(const BeneathDir&) = delete;
  BeneathDir& operator=(const BeneathDir&) = delete;
  BeneathDir& operator=(BeneathDir&&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The folder's device and inode.
  std::pair<dev_t, ino_t> Identity() const;

  // At most `limit` bytes of the regular file, read as Files::ReadHead reads (kind asked first, opened
  // without blocking): nullopt when there is none; a FileRefusedException naming it when it is not a
  // regular file (a link at its place among them) or cannot be read; an IOException when a symbolic
  // link is on its way.
  std::optional<Files::Head> ReadHead(const std::filesystem::path& relative, std::uintmax_t limit) const;

  struct Entry {
    std::string Name;
    bool Folder = false;
    bool operator==(const Entry&) const = default;
  };
  // The folder's entries as the system gives them, the program's own leftover temporaries left out; a
  // link is an entry of its own, not the folder it may lead to. nullopt when there is no folder there.
  std::optional<std::vector<Entry>> List(const std::filesystem::path& relative) const;

  // Writes the text through a temporary made in the file's own folder and renamed there, making missing
  // folders on the way; the replaced file's bits, owner and group are kept (Written says what could
  // not be). A link at the file's place is refused ("it is a symbolic link"), as is anything but a
  // regular file. The program's leftovers in that folder are removed first.
  Files::Written WriteAllTextAtomic(const std::filesystem::path& relative, std::string_view text) const;

  // Removes the program's leftover temporaries (".<name>.<32 hexadecimal digits>.tmp" no writer holds:
  // a write that was killed) in the folder and every folder below it, no link followed. How many.
  std::size_t RemoveLeftovers() const;

 private:
  friend class BeneathDirTestApi;

  // The descriptor of the folder at `relative` (the caller's to close), opened for listing; with
  // `create`, missing folders are made on the way. -1 with `error` set when it cannot be had.
  int OpenFolder(const std::filesystem::path& relative, bool create, int& error) const;
  [[noreturn]] void Refuse(std::string_view action, const std::filesystem::path& relative, int error) const;

  // Tests take the walk where the kernel has openat2, so that both roads are tried.
  static std::atomic<bool> walkOnly_;

  std::filesystem::path root_;
  int folder_ = -1;
};

}  // namespace base
