#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace modules::chat::test {

// A fresh folder under /tmp, removed with everything in it when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/qx-agents-XXXXXX";
    if (::mkdtemp(name)) path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(std::string_view relative) const { return (path_ / relative).string(); }

  // Writes `text` to the relative path, creating its folders.
  std::string Write(std::string_view relative, std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
  // The file's bytes; empty when it cannot be read. A file of /proc can go while it is read (its process
  // ended: the read fails with ESRCH, which the stream buffer throws), and reads as empty then too.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    try {
      return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
      return {};
    }
  }

 private:
  std::filesystem::path path_;
};

}  // namespace modules::chat::test
