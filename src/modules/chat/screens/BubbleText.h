#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
  // A user message as its bubble shows it when files were attached to it: each attached text under
  // "Attached: " and its name, without the fences the model is sent it in; none without attachments.
  static std::optional<std::string> Displayed(std::string_view text);
};

}  // namespace modules::chat
