#include "host/launch/PathLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// A mount table's field: spaces, tabs, newlines and backslashes come as octal escapes ("\040").
std::string Unescaped(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        text += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
        i += 3;
        continue;
      }
    }
    text += field[i];
  }
  return text;
}

bool Below(const std::string& path, const std::string& mountPoint) {
  if (mountPoint == "/") return true;
  return path == mountPoint || (path.starts_with(mountPoint) && path[mountPoint.size()] == '/');
}

// "<device>:<path within its file system>" for a path with no link in it: the same for every road to
// that place, a bind mount's included (the mount table says which folder of the file system a mount
// shows). The path itself when the table cannot be read.
std::string PlaceOf(const std::string& path) {
  std::optional<std::string> table;
  try {
    table = base::Files::ReadSmallFile("/proc/self/mountinfo");
  } catch (const base::IOException&) {
  }
  if (!table) return path;
  std::string device, root, mountPoint;
  std::istringstream lines(*table);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string id, parent, numbers, shownRoot, point;
    if (!(fields >> id >> parent >> numbers >> shownRoot >> point)) continue;
    point = Unescaped(point);
    // The longest mount point wins; of two alike, the later (mounted over the first).
    if (!Below(path, point) || point.size() < mountPoint.size()) continue;
    device = numbers;
    root = Unescaped(shownRoot);
    mountPoint = point;
  }
  if (device.empty()) return path;
  const std::string rest = mountPoint == "/" ? path : path.substr(mountPoint.size());
  return device + ":" + (root == "/" ? rest : root + rest);
}

// Why `folder` cannot hold path locks, or nullopt when it can (made owner-only when missing).
std::optional<std::string> Unusable(const fs::path& folder) {
  const auto said = [&](const std::string& why) { return "'" + folder.string() + "' " + why; };
  struct stat above {};
  const fs::path parent = folder.parent_path();
  if (::lstat(parent.c_str(), &above) != 0)
    return "'" + parent.string() + "' cannot be used: " + base::ErrorSentence::Reason(errno);
  // Others who may write in the parent could swap the folder, unless it is sticky (as /tmp is).
  if ((above.st_mode & S_IWOTH) && !(above.st_mode & S_ISVTX))
    return "'" + parent.string() + "' may be changed by other users";
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return said("cannot be made: " + base::ErrorSentence::Reason(errno));
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0)
    return said("cannot be used: " + base::ErrorSentence::Reason(errno));
  if (S_ISLNK(info.st_mode)) return said("is a symbolic link");
  if (!S_ISDIR(info.st_mode)) return said("is not a folder");
  if (info.st_uid != ::getuid()) return said("belongs to another user");
  if ((info.st_mode & 077) != 0) return said("is open to other users");
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> PathLock::Folders() {
  const std::string uid = std::to_string(::getuid());
  std::vector<fs::path> folders;
  const auto add = [&](const fs::path& folder) {
    if (folder.is_absolute() && std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder.lexically_normal());
  };
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
    add(fs::path(runtime) / "quarnix-admin");
  add(fs::path("/run/user") / uid / "quarnix-admin");
  std::error_code failed;
  const fs::path temporary = fs::temp_directory_path(failed);
  if (!failed) add(temporary / ("quarnix-admin-" + uid));
  add(fs::path("/tmp") / ("quarnix-admin-" + uid));
  return folders;
}

std::string PathLock::Name(const fs::path& dataDir) {
  std::error_code unresolved;
  fs::path real = fs::canonical(dataDir, unresolved);
  if (unresolved) real = fs::absolute(dataDir, unresolved).lexically_normal();
  std::string place = PlaceOf(real.string());
  while (place.size() > 1 && place.back() == '/') place.pop_back();
  // FNV-1a: the place may be longer than a file name can be.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : place) hash = (hash ^ c) * 1099511628211ull;
  return fmt::format("profile-{:016x}.lock", hash);
}

PathLock::Taken PathLock::Take(const fs::path& dataDir, const std::vector<fs::path>& folders,
                               std::string_view what) {
  Taken taken;
  const std::string name = Name(dataDir);
  for (const fs::path& folder : folders) {
    if (auto why = Unusable(folder)) {
      taken.Unusable.push_back(*why);
      continue;
    }
    try {
      std::optional<base::FileLock> lock = base::FileLock::TryTake(folder / name, what);
      if (!lock) {
        taken.InUse = true;
        return taken;
      }
      taken.Locks.push_back(std::move(*lock));
    } catch (const base::FileLockException& refused) {
      // A full disk, or something of this user's own in the lock file's place.
      std::string why = refused.Message();
      if (why.ends_with('.')) why.pop_back();
      taken.Unusable.push_back(std::move(why));
    }
  }
  return taken;
}

}  // namespace host
