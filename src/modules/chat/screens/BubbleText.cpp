#include "modules/chat/screens/BubbleText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "base/NumberFormat.h"
#include "base/Utf16.h"

namespace modules::chat {

std::size_t BubbleText::ShownBytes(std::string_view text, int units) {
  if (units <= 0) return 0;
  // A character takes at most four bytes and at least one code unit: a head of four bytes a unit holds
  // as many units as may be shown, unless it is the whole text.
  const std::string_view head = text.substr(0, 4 * static_cast<std::size_t>(units));
  const int headUnits = base::Utf16Length(head);
  if (head.size() == text.size() && headUnits <= units) return text.size();
  const std::size_t cut = base::Utf16IndexToUtf8Offset(head, std::min(units, headUnits));
  if (cut == 0) return 0;
  const std::size_t lineEnd = text.rfind('\n', cut - 1);
  if (lineEnd != std::string_view::npos && lineEnd + 1 >= cut - cut / 4) return lineEnd + 1;
  return cut;
}

std::string BubbleText::SizeText(std::size_t bytes) {
  constexpr double kilobyte = 1024;
  const auto size = static_cast<double>(bytes);
  if (size < kilobyte)
    return base::Format(static_cast<std::uint64_t>(bytes)) + (bytes == 1 ? " byte" : " bytes");
  if (size < kilobyte * kilobyte) return base::Format(size / kilobyte, "0") + " KB";
  return base::Format(size / (kilobyte * kilobyte), "0.#") + " MB";
}

namespace {

// Where `what` last starts at or before `from` in `text`, as rfind says, but found by memrchr on its
// first byte: a file of megabytes is searched at memory speed, not a comparison per position.
std::size_t LastAtOrBefore(std::string_view text, std::string_view what, std::size_t from) {
  if (what.empty() || what.size() > text.size()) return std::string_view::npos;
  std::size_t end = std::min(from, text.size() - what.size()) + 1;
  while (end > 0) {
    const void* found = ::memrchr(text.data(), what.front(), end);
    if (!found) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (text.compare(at, what.size(), what) == 0) return at;
    end = at;
  }
  return std::string_view::npos;
}

}  // namespace

void BubbleText::Shown::Add(std::string own, std::string_view viewed) {
  size_ += own.size() + viewed.size();
  parts_.emplace_back(std::move(own), viewed);
}

std::string BubbleText::Shown::Head(std::size_t bytes) const {
  std::string head;
  head.reserve(std::min(bytes, size_));
  for (const auto& [own, viewed] : parts_) {
    for (std::string_view part : {std::string_view(own), viewed}) {
      if (head.size() >= bytes) return head;
      head.append(part.substr(0, bytes - head.size()));
    }
  }
  return head;
}

BubbleText::Shown BubbleText::Displayed(std::string_view text) {
  // The sender appends each file as "\n\n`name`:\n```\n" + content + "\n```": read from the end, so a
  // file's own fences stay part of its content.
  constexpr std::string_view close = "\n```";
  constexpr std::string_view open = "`:\n```\n";
  std::vector<std::pair<std::string_view, std::string_view>> files;
  std::string_view rest = text;
  while (rest.size() >= close.size() && rest.substr(rest.size() - close.size()) == close) {
    const std::string_view body = rest.substr(0, rest.size() - close.size());
    std::size_t header = LastAtOrBefore(body, open, body.size());
    bool found = false;
    while (header != std::string_view::npos && !found) {
      const std::size_t start = LastAtOrBefore(body, "\n\n`", header);
      const std::string_view name =
          start == std::string_view::npos ? std::string_view() : body.substr(start + 3, header - start - 3);
      if (!name.empty() && name.find_first_of("`\n") == std::string_view::npos) {
        files.emplace_back(name, body.substr(header + open.size()));
        rest = body.substr(0, start);
        found = true;
      } else if (header == 0) {
        break;
      } else {
        header = LastAtOrBefore(body, open, header - 1);
      }
    }
    if (!found) break;
  }
  Shown shown;
  if (files.empty()) {
    shown.Add({}, text);
    return shown;
  }
  shown.Add({}, rest);
  for (auto file = files.rbegin(); file != files.rend(); ++file)
    shown.Add("\n\nAttached: " + std::string(file->first) + "\n", file->second);
  return shown;
}

}  // namespace modules::chat
