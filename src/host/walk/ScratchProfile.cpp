#include "host/walk/ScratchProfile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A failure's message, to rewrite in place: the failure keeps its kind and its inner failures.
struct MessageOf : base::Exception {
  static std::string& In(base::Exception& failure) { return failure.*(&MessageOf::message_); }
};

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The file's bytes and permission bits into a new file `to`. Not fs::copy_file: a copy that a full disk
// cuts short makes its sendfile return short, and the stream copy it falls back to fails without the
// system's reason, as "input/output error". Here each refusal is the system's own ("no space left on
// device"), thrown as the filesystem_error the copy's caller reads.
void CopyFileBytes(const fs::path& from, const fs::path& to) {
  const auto refuse = [&](int error) {
    throw fs::filesystem_error("copy", from, to, std::error_code(error, std::generic_category()));
  };
  struct Descriptor {
    int fd;
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
  };
  const Descriptor in{::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (in.fd < 0) refuse(errno);
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) refuse(errno);
  Descriptor out{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (out.fd < 0) refuse(errno);
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(in.fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) refuse(errno);
    if (count == 0) break;
    for (ssize_t done = 0; done < count;) {
      const ssize_t written = ::write(out.fd, buffer + done, static_cast<std::size_t>(count - done));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) refuse(errno);
      done += written;
    }
  }
  if (::fchmod(out.fd, info.st_mode & 07777) != 0) refuse(errno);
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0) refuse(errno);
}

// Copies the profile so that nothing the walk does through the copy reaches the profile or anything
// outside it, while the copy reads as the profile does. A link is copied as a link and never followed,
// so a link to /usr or to / costs one entry, not the file system: one that leads inside the profile
// leads to the same place in the copy; one to a file outside keeps its target (the program replaces a
// file by renaming over the link, never writing through it); one to a folder outside, or to nothing,
// leads to an empty place of the scratch folder, where what the walk makes there stays. Sockets, pipes
// and devices are left out, as nothing reads them through a copy; a file too large for the program to
// read becomes a link to it.
class TreeCopy {
 public:
  static constexpr std::uintmax_t LargestRead = 64ull * 1024 * 1024;

  TreeCopy(const fs::path& profile, const fs::path& copy, const fs::path& spare)
      : profile_(fs::canonical(profile)), copy_(copy), spare_(spare) {}

  void Run() {
    fs::create_directories(copy_.parent_path());
    fs::create_directory(copy_, profile_);
    Folder(profile_, copy_);
  }

  // The links that lead out of the profile to a folder, or to nothing: as the profile names them.
  const std::vector<std::string>& Outside() const { return outside_; }

 private:
  void Folder(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
      Entry(entry.path(), to / entry.path().filename());
  }

  void Entry(const fs::path& from, const fs::path& to) {
    // The link itself, never what it leads to.
    const fs::file_status status = fs::symlink_status(from);
    if (fs::is_directory(status)) {
      fs::create_directory(to, from);
      Folder(from, to);
    } else if (fs::is_regular_file(status)) {
      // A file larger than any the program reads (a chat file's 64 MB) would only fill the temporary
      // folder: a link to it reads the same, and a write replaces the link, never the file.
      std::error_code unknown;
      if (fs::file_size(from, unknown) > LargestRead)
        fs::create_symlink(from, to);
      else
        CopyFileBytes(from, to);
    } else if (fs::is_symlink(status)) {
      Link(from, to);
    }
  }

  void Link(const fs::path& from, const fs::path& to) {
    std::error_code unresolved;
    const fs::path target = fs::canonical(from, unresolved);
    // A loop reads as a loop in the copy too, so the walk says of it what the program says of the
    // profile's; it leads nowhere a write could reach.
    if (unresolved == std::errc::too_many_symbolic_link_levels) {
      fs::copy(from, to, fs::copy_options::copy_symlinks);
      return;
    }
    bool folder = false;
    if (!unresolved) {
      const fs::path inside = target.lexically_relative(profile_);
      if (!inside.empty() && *inside.begin() != "..") {
        fs::create_symlink(inside == "." ? copy_ : copy_ / inside, to);
        return;
      }
      std::error_code unknown;
      folder = fs::is_directory(fs::status(target, unknown));
      if (!folder) {
        fs::copy(from, to, fs::copy_options::copy_symlinks);
        return;
      }
    }
    // An empty folder of the copy's own in a folder's place; nothing in that of a link leading nowhere.
    const fs::path stand = spare_ / std::to_string(++spares_) / from.filename();
    fs::create_directories(folder ? stand : stand.parent_path());
    fs::create_symlink(stand, to);
    if (folder) outside_.push_back(from.string());
  }

  fs::path profile_;
  fs::path copy_;
  fs::path spare_;
  int spares_ = 0;
  std::vector<std::string> outside_;
};

// "TMPDIR" or the place the system's temporary folder stands for, as the walk's sentences name it.
std::string TemporaryFolderName() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir && *tmpdir ? std::string("'") + tmpdir + "' (TMPDIR)" : std::string("'/tmp'");
}

}  // namespace

ScratchProfile::ScratchProfile(const std::string& profile) {
  std::error_code missing;
  const fs::path temporary = fs::temp_directory_path(missing);
  if (missing)
    throw base::IOException(
        "The screen walk has no temporary folder for its copy of the profile: " + TemporaryFolderName() +
        " is " +
        (missing == std::errc::not_a_directory ? std::string("not a folder")
                                               : "not there (" + base::ErrorSentence::Reason(missing) + ")") +
        ".");
  std::string place = (temporary / "quarnix-walk-XXXXXX").string();
  if (!::mkdtemp(place.data()))
    throw base::IOException("The screen walk could not make a folder for its copy of the profile in " +
                            TemporaryFolderName() + ": " + base::ErrorSentence::Reason(errno) + ".");
  root_ = place;
  // Removed when the walk ends: what is written there need not outlast a crash.
  base::Files::AddScratchFolder(root_);
  fs::path own = fs::absolute(profile).lexically_normal();
  if (own.has_relative_path() && !own.has_filename()) own = own.parent_path();
  const fs::path copy = root_ / own.relative_path();
  dataDir_ = copy.string();
  try {
    if (fs::exists(fs::symlink_status(own))) {
      TreeCopy tree(own, copy, root_ / ".nowhere");
      tree.Run();
      outside_ = tree.Outside();
    } else {
      fs::create_directories(copy);
    }
  } catch (const fs::filesystem_error& e) {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    base::Files::ForgetScratchFolder(root_);
    throw base::IOException("The screen walk could not copy the profile " + own.string() + " into " +
                            TemporaryFolderName() + ": " + base::ErrorSentence::Reason(e.code()) + ".");
  }
}

ScratchProfile::~ScratchProfile() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
  base::Files::ForgetScratchFolder(root_);
}

std::string ScratchProfile::Named(std::string text) const {
  ReplaceAll(text, root_.string(), "");
  return text;
}

std::exception_ptr ScratchProfile::Named(std::exception_ptr failure) const {
  const std::string copy = root_.string();
  for (std::exception_ptr at = failure; at;) {
    try {
      std::rethrow_exception(at);
    } catch (base::Exception& e) {
      ReplaceAll(MessageOf::In(e), copy, "");
      at = e.InnerException();
    } catch (...) {
      at = nullptr;
    }
  }
  return failure;
}

}  // namespace host
