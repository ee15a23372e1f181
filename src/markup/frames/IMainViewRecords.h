#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/controls/StatusTone.h"
#include "tirsane/data/Item.h"

namespace markup {

struct MainViewAction;
struct MainViewPair;
struct MainViewSection;

// What a list page tells its main view about its rows. Rows are opaque to the view: it reads them
// only through here. The first five are the page's to answer; the rest have permissive defaults.
class IMainViewRecords {
 public:
  using Row = tirsane::Item;
  using Rows = std::vector<tirsane::Item>;

  virtual ~IMainViewRecords() = default;

  // The row's value for a contract key (a column key or a template token).
  virtual std::optional<std::string> Cell(const Row& row, std::string_view key) const = 0;
  // Whether the row matches the search text.
  virtual bool Matches(const Row& row, std::string_view query) const = 0;
  // A value derived over the rows: a total, a count.
  virtual std::optional<std::string> Derived(std::string_view key, const Rows& rows) const = 0;
  // The blade's meta line.
  virtual std::optional<std::string> Summary(const Row& row) const = 0;
  // The blade's badge.
  virtual std::optional<std::string> Status(const Row& row) const = 0;

  // The pair's literal when it names no key, else the row's cell for its key.
  virtual std::optional<std::string> Pair(const Row& row, const MainViewPair& pair) const;
  virtual std::optional<std::string> ActionLabel(const Row& row, const MainViewAction& action) const;
  virtual std::vector<std::vector<std::string>> SectionRows(const Row&, const MainViewSection&) const {
    return {};
  }
  virtual std::vector<std::string> SectionLines(const Row&, const MainViewSection&) const { return {}; }
  virtual bool CanTick(const Row&) const { return true; }
  virtual bool CanBulk(const Row&, std::string_view /*action*/) const { return true; }
  // Why the action is refused for the row; none lets it run.
  virtual std::optional<std::string> Refusal(const Row&, const MainViewAction&) const { return std::nullopt; }
  virtual tirsane::StatusTone Tone(const Row&, std::string_view /*key*/) const {
    return tirsane::StatusTone::Neutral;
  }
  // Whether the row lacks an item of the blade's incomplete line.
  virtual bool Lacks(const Row&, std::string_view /*item*/) const { return false; }
  // Shown after the ticked count.
  virtual std::optional<std::string> TickedSum(const Rows&) const { return std::nullopt; }
};

}  // namespace markup
