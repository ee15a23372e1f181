#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace base {

class FrameThreadReadsTestApi;

// Stored data is read and decoded on the pool, and what it gives is landed on the frame: a read on the
// frame holds every frame after it for as long as the disk and the data's size say, which is the page
// that freezes with 100,000 stored items. The file roads (Files' readers, the image decoder) ask here
// first. The frame thread marks the time it works (Scope); a test installs a handler that fails the
// running test with the sentence, as a blocking-call assertion does; the program itself reads on.
class FrameThreadReads {
 public:
  using Handler = std::function<void(const std::string& sentence)>;

  // The frame thread's work: a frame, an input's handlers, the posts drained.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // `call` names the road ("Files::ReadRegularFile"), `path` what it reads (may be empty).
  static void Check(std::string_view call, const std::filesystem::path& path);
  static bool OnFrame();

 private:
  friend class FrameThreadReadsTestApi;
  // Swaps the handler in; returns the one it replaced (none at first: the program reads on).
  static Handler Exchange(Handler handler);
};

}  // namespace base
