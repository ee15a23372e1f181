#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tirsane::detail {

// What a long list of options does with typing: the letters typed within a second of each other name
// the option to jump to, the first whose text starts with them (ignoring case), looked for from the
// highlighted one on and round past the end. The same letter again steps to the next option it starts.
class TypeAhead {
 public:
  using Clock = std::chrono::steady_clock;
  using TextOf = std::function<const std::string&(std::size_t index)>;
  using Selectable = std::function<bool(std::size_t index)>;

  static constexpr std::chrono::milliseconds Pause{1000};

  // The option the typed units lead to from `from` (none highlighted: past the end); none when no
  // option matches, or nothing searchable was typed (a space or a control character alone).
  std::optional<std::size_t> Type(const std::u16string& units, std::size_t count,
                                  std::optional<std::size_t> from, const TextOf& text,
                                  const Selectable& selectable = {}, Clock::time_point now = Clock::now());
  // True while typed letters are still being gathered.
  bool Typing(Clock::time_point now = Clock::now()) const;
  const std::string& Typed() const { return typed_; }

 private:
  std::string typed_;
  Clock::time_point last_{};
};

}  // namespace tirsane::detail
