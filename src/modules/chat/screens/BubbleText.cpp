#include "modules/chat/screens/BubbleText.h"

#include <algorithm>
#include <cstdint>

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

}  // namespace modules::chat
