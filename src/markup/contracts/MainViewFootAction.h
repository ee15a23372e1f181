#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace markup {

// When a foot action is enabled: while some ticked row has this kind, or any ticked row when null.
struct MainViewFootCondition {
  std::optional<std::string> Kind;

  bool operator==(const MainViewFootCondition&) const = default;
  std::string ToString() const;
};

// The foot strip's action, possibly enabled only while ticked rows of a kind exist.
struct MainViewFootAction {
  std::string Label;
  std::optional<std::string> Glyph;  // as written
  std::string Variant = "Primary";
  std::optional<std::string> EnabledWhen;          // the condition as written
  std::optional<MainViewFootCondition> Condition;  // absent when the view cannot evaluate EnabledWhen

  // The label as a command name ("Assign driver" gives "assign-driver").
  std::string Name() const;

  // Reads "at least one [<kind>] <noun> ticked" (the words ignoring case). The noun must be line, row
  // or record, or the singular ignoring case; a kind must be one of `kinds` (exact case) and not "All".
  // Anything else gives nullopt.
  static std::optional<MainViewFootCondition> ParseCondition(std::string_view text,
                                                             const std::vector<std::string>* kinds,
                                                             std::string_view singular);

  // Whether the action is enabled for the ticked rows; `cell` reads a row's field by key. Without a
  // condition to meet it always is; with one the view cannot evaluate it never is.
  template <class Row>
  bool EnabledFor(const std::vector<Row>& ticked,
                  const std::function<std::string(const Row&, std::string_view)>& cell,
                  std::string_view kindKey) const {
    if (!cell) throw base::ArgumentNullException("cell");
    if (!EnabledWhen) return true;
    if (!Condition) return false;
    if (!Condition->Kind) return !ticked.empty();
    bool passes = false;
    for (const Row& row : ticked)
      if (cell(row, kindKey) == *Condition->Kind) passes = true;
    return passes;
  }

  bool operator==(const MainViewFootAction&) const = default;
  std::string ToString() const;
};

}  // namespace markup
