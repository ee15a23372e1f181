/*
 * Splits a body into lines byte by byte and returns the payloads of its data lines. The unfinished
 * line and a just-seen carriage return are kept between calls, so pieces may break anywhere.
 * Finish belongs after the last Feed.
 */
#include "modules/chat/agents/SseReader.h"

#include "base/http/HttpMessages.h"
#include "modules/chat/agents/ByteSize.h"

namespace modules::chat {

std::vector<std::string> SseReader::Feed(std::string_view piece) {
  std::vector<std::string> payloads;
  for (char c : piece) {
    if (afterCarriageReturn_) {
      // After "data: a\r", a "\n" opening the next piece is dropped here.
      afterCarriageReturn_ = false;
      if (c == '\n') continue;
    }
    if (c == '\r' || c == '\n') {
      afterCarriageReturn_ = c == '\r';
      Line(pending_, payloads);
      pending_.clear();
    } else {
      // Held to the limit as it grows: a line that never ends must not take all the memory first.
      if (pending_.size() >= maxLine_)
        throw base::http::HttpRequestException("The model server sent an event longer than " +
                                               ByteSize::Text(maxLine_) + "; the reply was stopped.");
      pending_ += c;
    }
  }
  return payloads;
}

std::vector<std::string> SseReader::Finish() {
  std::vector<std::string> payloads;
  if (!pending_.empty()) Line(pending_, payloads);
  pending_.clear();
  return payloads;
}

void SseReader::Line(std::string_view line, std::vector<std::string>& payloads) const {
  if (!line.starts_with("data:")) return;
  line.remove_prefix(5);
  // Two spaces after the colon leave one in the payload; a bare "data:" gives an empty payload.
  if (line.starts_with(' ')) line.remove_prefix(1);
  payloads.emplace_back(line);
}

}  // namespace modules::chat
