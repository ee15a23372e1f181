#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "modules/chat/formats/ChatJsonContext.h"
#include "modules/chat/formats/ChatJsonRead.h"

namespace modules::chat {

// One file of the local chat folder: read through the tolerant local read, written through a
// temporary file of its own beside the target and then moved over it.
class LocalChatFile {
 public:
  // The most a chat file may hold. A session with its pictures, or a project with its documents of up
  // to 1 MB each, stays far below it; a larger file is not read at all (reading one of gigabytes would
  // hold the listing for a minute and take twice its size in memory) and counts as one that cannot be
  // read: left out of listings and kept on disk.
  static constexpr std::uintmax_t MaxBytes = 64 * 1024 * 1024;

  // The value the file holds, or nothing when there is no file, it holds the null literal, or it
  // cannot be read (an input or output error, no access, larger than MaxBytes, not JSON, a value that
  // does not fit).
  // `unreadable`, when given, says whether the file exists but could not be read, so that a caller
  // about to replace it can keep it first. Other failures propagate.
  template <class T>
  static std::optional<T> Read(const std::filesystem::path& path, bool* unreadable = nullptr) {
    if (unreadable) *unreadable = false;
    bool failed = false;
    std::optional<T> value;
    if (const std::optional<std::string> text = ReadText(path, failed)) {
      try {
        value = ChatJsonRead::Deserialize<T>(*text);
      } catch (const base::JsonException&) {
        failed = true;
      }
    }
    if (unreadable) *unreadable = failed;
    return value;
  }

  // Writes the value in the local form. On any failure (a value that cannot be written, such as a NaN
  // float, a folder that cannot be made, a full disk) the target keeps what it held, no temporary file
  // stays behind, and the failure is raised.
  template <class T>
  static void Write(const std::filesystem::path& path, const T& value) {
    WriteText(path, ChatJsonContext::Default().Serialize(value));
  }

  // The file's text without a byte-order mark; nothing when there is no file, or, with `failed` set,
  // when it cannot be read (not a regular file, larger than MaxBytes, an input or output error).
  static std::optional<std::string> ReadText(const std::filesystem::path& path, bool& failed);
  // Creates the folder, writes ".<name>.<32 hexadecimal digits>.tmp" beside the target and moves it
  // over the target. IOException on failure.
  static void WriteText(const std::filesystem::path& path, std::string_view text);
  // Why the file at `path`, there but unreadable, could not be read, as the end of a sentence that
  // names it ("is larger than 64 MB, ...").
  static std::string ProblemOf(const std::filesystem::path& path);
  // The temporary file a write of `path` uses: a fresh name every time.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace modules::chat
