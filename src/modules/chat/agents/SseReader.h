#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modules::chat {

// Reads Server-Sent Events as the body arrives in pieces of any size: every "data:" line gives its
// payload (one space after the colon dropped); comments, other fields and blank lines give nothing.
// Lines end with a line feed, a carriage return and line feed, or a lone carriage return.
class SseReader {
 public:
  // A line longer than `maxLine` bytes fails the piece that makes it so with HttpRequestException.
  explicit SseReader(std::size_t maxLine = SIZE_MAX) : maxLine_(maxLine) {}

  // The payloads of the lines this piece completes, in order.
  std::vector<std::string> Feed(std::string_view piece);
  // The payload of a last line the body ended without a line break, if it is one.
  std::vector<std::string> Finish();

 private:
  void Line(std::string_view line, std::vector<std::string>& payloads) const;

  std::size_t maxLine_;
  std::string pending_;
  bool afterCarriageReturn_ = false;
};

}  // namespace modules::chat
