#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace modules::chat {

// How much of a long message text a bubble lays out: an attached file of megabytes is part of its
// message's text, and laying it out whole froze the frame each time its chat was opened. A bubble shows
// a part and offers the rest a part at a time.
class BubbleText {
 public:
  // UTF-16 code units shown at first, and added by each "Show more".
  static constexpr int ShownStep = 4000;

  // The UTF-8 length of the part of `text` shown while `units` code units may be: the whole text when it
  // is no longer, else at most that many, ending after a line break when one lies in the last quarter.
  // Reads only the part it returns and a little past it; never splits a character.
  static std::size_t ShownBytes(std::string_view text, int units);
  // What is left of a text of that many bytes: "800 bytes", "12 KB", "1.9 MB".
  static std::string SizeText(std::size_t bytes);
  // A user message as its bubble reads: its own text, or, when files were attached to it, each attached
  // text under "Attached: " and its name, without the fences the model is sent it in. It views the
  // message, which must outlive it: a bubble copies only the part it shows.
  class Shown {
   public:
    std::size_t Size() const { return size_; }
    // The first `bytes` of it (the whole of it when shorter) as one text.
    std::string Head(std::size_t bytes) const;

   private:
    friend class BubbleText;
    void Add(std::string own, std::string_view viewed);

    // Words of its own, then a part of the message, in order.
    std::vector<std::pair<std::string, std::string_view>> parts_;
    std::size_t size_ = 0;
  };
  static Shown Displayed(std::string_view text);
};

}  // namespace modules::chat
