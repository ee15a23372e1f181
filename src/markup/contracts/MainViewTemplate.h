#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// The template language of main-view texts: tokens ("{count}"), plural pairs ("{order|orders}") that
// take their word from the count written or resolved before them, and segments joined by a middle dot
// whose empty or repeated results drop out ("{count} {order|orders} · {open} open").
class MainViewTemplate {
 public:
  // A token's text, or nullopt when it has none. Asked more than once for one token, it must agree.
  using Resolve = std::function<std::optional<std::string>(std::string_view token)>;

  // Token names in order of appearance, repeats included.
  static std::vector<std::string> Tokens(std::string_view templateText);
  // The filled text; an unresolved token stays as written, braces included.
  static std::string Fill(std::string_view templateText, const Resolve& resolve);
  // Each plural pair replaced by its one word when the count before it is 1, else its many word.
  static std::string ResolvePairs(std::string_view templateText, const Resolve& resolve);
  // Digits with group separators only ("1,234"), trimmed; nothing for a sign, fraction or word.
  static std::optional<std::int64_t> AsCount(std::string_view text);
  // The text without a trailing "(… round <digits> …)" remark and the white space around it.
  static std::string WithoutCitation(std::string_view text);
};

}  // namespace markup
