#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "markup/frames/BladeAction.h"

namespace markup {
class MainViewFrame;
}

namespace modules::datafactory {

// What a list page's blade shows for its selection, kept so the page can say what it showed.
struct BladeView {
  std::string Title;
  std::string Badge;
  std::string Meta;
  std::vector<std::pair<std::string, std::string>> Facts;
  // A Warning notice; none shows no notice.
  std::optional<std::string> NoticeTitle;
  std::optional<std::string> NoticeText;
  std::vector<markup::BladeAction> Actions;
  std::vector<markup::BladeAction> Overflow;

  // Nothing selected: the title and the hint, nothing else.
  static BladeView Empty(std::string hint);
  void ShowIn(markup::MainViewFrame& frame) const;
};

// The module's list texts: "—" for nothing, "dd MMM HH:mm" at the value's own offset, "1 pipeline" and
// "1,234 pipelines".
struct ListTexts {
  static constexpr const char* None = "\u2014";
  static std::string When(const std::optional<base::DateTimeOffset>& at);
  static std::string Counted(std::size_t count, const std::string& singular);
};

}  // namespace modules::datafactory
