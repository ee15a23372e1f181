#include "host/walk/ScratchProfile.h"

#include <stdlib.h>

#include <system_error>
#include <vector>

#include "base/Exceptions.h"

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

void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::create_directory(to, from);
  for (auto at = fs::recursive_directory_iterator(from); at != fs::recursive_directory_iterator(); ++at) {
    // Lexically: a link is copied as the link it is, not as where it leads.
    const fs::path target = to / at->path().lexically_relative(from);
    const fs::file_status status = at->symlink_status();
    if (fs::is_symlink(status)) {
      fs::copy_symlink(at->path(), target);
    } else if (fs::is_directory(status)) {
      fs::create_directory(target, at->path());
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(at->path(), target);
    }
  }
}

}  // namespace

ScratchProfile::ScratchProfile(const std::string& profile) {
  std::string place = (fs::temp_directory_path() / "quarnix-walk-XXXXXX").string();
  if (!::mkdtemp(place.data()))
    throw base::IOException("The screen walk could not make a folder for its copy of the profile in " +
                            fs::temp_directory_path().string() + ".");
  root_ = place;
  fs::path own = fs::absolute(profile).lexically_normal();
  if (own.has_relative_path() && !own.has_filename()) own = own.parent_path();
  const fs::path copy = root_ / own.relative_path();
  dataDir_ = copy.string();
  try {
    if (fs::exists(fs::symlink_status(own)))
      CopyTree(own, copy);
    else
      fs::create_directories(copy);
  } catch (const fs::filesystem_error& e) {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    throw base::IOException("The screen walk could not copy the profile " + own.string() + ": " +
                            e.code().message() + ".");
  }
}

ScratchProfile::~ScratchProfile() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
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
