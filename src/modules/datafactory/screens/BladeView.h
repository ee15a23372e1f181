#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "markup/frames/BladeAction.h"
#include "tirsane/controls/InfoBarSeverity.h"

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
  // None shows no notice.
  std::optional<std::string> NoticeTitle;
  std::optional<std::string> NoticeText;
  tirsane::InfoBarSeverity NoticeLevel = tirsane::InfoBarSeverity::Warning;
  std::vector<markup::BladeAction> Actions;
  std::vector<markup::BladeAction> Overflow;
  // Shown as the frame's empty state (title and hint) instead of a record's identity.
  bool NothingSelected = false;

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
  // "999", "1.3k", "2.5M": counts where only their size matters.
  static std::string Compact(std::int64_t count);
  // "3h 04m", "4m 07s", "42s"; "—" for none.
  static std::string ShortDuration(const std::optional<base::TimeSpan>& duration);
  // "184m 00s" or "42s": minutes without an hour form.
  static std::string MinutesDuration(base::TimeSpan duration);
};

}  // namespace modules::datafactory
