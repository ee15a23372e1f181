#include "host/walk/ScratchProfile.h"

#include <stdlib.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <system_error>
#include <vector>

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

// Copies the profile so that nothing the walk does through the copy reaches the profile or anything
// outside it, while the copy reads as the profile does. A link that leads inside the profile becomes a
// link to the same place in the copy; what a link leads to outside it is copied as it is there (a folder
// once: a second link to it leads to that copy); a link that leads nowhere leads nowhere in the scratch
// folder, so a write through it lands there. A link that cannot be followed (a loop) or that leads to
// something neither file nor folder (a device) is kept as it is: nothing can be written through it.
class TreeCopy {
 public:
  TreeCopy(const fs::path& profile, const fs::path& copy, const fs::path& spare)
      : profile_(fs::canonical(profile)), copy_(copy), spare_(spare) {}

  void Run() {
    fs::create_directories(copy_.parent_path());
    fs::create_directory(copy_, profile_);
    Folder(profile_, copy_);
  }

 private:
  void Folder(const fs::path& from, const fs::path& to) {
    copiedAt_.emplace(fs::canonical(from), to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
      Entry(entry.path(), to / entry.path().filename());
  }

  void Entry(const fs::path& from, const fs::path& to) {
    const fs::file_status status = fs::symlink_status(from);
    if (!fs::is_symlink(status)) {
      Place(from, to, status);
      return;
    }
    std::error_code unresolved;
    const fs::path target = fs::canonical(from, unresolved);
    if (unresolved == std::errc::no_such_file_or_directory || unresolved == std::errc::not_a_directory) {
      const fs::path nowhere = spare_ / std::to_string(++spares_) / from.filename();
      fs::create_directories(nowhere.parent_path());
      fs::create_symlink(nowhere, to);
      return;
    }
    if (unresolved) {
      fs::copy_symlink(from, to);
      return;
    }
    const fs::path inside = target.lexically_relative(profile_);
    if (!inside.empty() && *inside.begin() != "..") {
      fs::create_symlink(copy_ / inside, to);
      return;
    }
    const fs::file_status reached = fs::status(target);
    if (fs::is_directory(reached)) {
      if (const auto copied = copiedAt_.find(target); copied != copiedAt_.end()) {
        fs::create_symlink(copied->second, to);
        return;
      }
    } else if (!fs::is_regular_file(reached)) {
      fs::copy_symlink(from, to);
      return;
    }
    Place(target, to, reached);
  }

  void Place(const fs::path& from, const fs::path& to, const fs::file_status& status) {
    if (fs::is_directory(status)) {
      fs::create_directory(to, from);
      Folder(from, to);
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(from, to);
    }
  }

  fs::path profile_;
  fs::path copy_;
  fs::path spare_;
  int spares_ = 0;
  std::map<fs::path, fs::path> copiedAt_;
};

}  // namespace

ScratchProfile::ScratchProfile(const std::string& profile) {
  std::error_code missing;
  const fs::path temporary = fs::temp_directory_path(missing);
  if (missing) {
    // TMPDIR (or TMP, TEMP) names a place that is not a folder.
    std::string reason = missing.message();
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    const char* named = std::getenv("TMPDIR");
    throw base::IOException("The screen walk could not make its copy of the profile: the temporary folder" +
                            (named ? " '" + std::string(named) + "' that TMPDIR names" : std::string()) +
                            " cannot be used (" + reason + ").");
  }
  std::string place = (temporary / "quarnix-walk-XXXXXX").string();
  if (!::mkdtemp(place.data()))
    throw base::IOException("The screen walk could not make a folder for its copy of the profile in " +
                            temporary.string() + ".");
  root_ = place;
  // Removed when the walk ends: what is written there need not outlast a crash.
  base::Files::AddScratchFolder(root_);
  fs::path own = fs::absolute(profile).lexically_normal();
  if (own.has_relative_path() && !own.has_filename()) own = own.parent_path();
  const fs::path copy = root_ / own.relative_path();
  dataDir_ = copy.string();
  try {
    if (fs::exists(fs::symlink_status(own)))
      TreeCopy(own, copy, root_ / ".nowhere").Run();
    else
      fs::create_directories(copy);
  } catch (const fs::filesystem_error& e) {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    base::Files::ForgetScratchFolder(root_);
    throw base::IOException("The screen walk could not copy the profile " + own.string() + ": " +
                            e.code().message() + ".");
  }
}

ScratchProfile::~ScratchProfile() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
  base::Files::ForgetScratchFolder(root_);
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
