/*
 * Builds orders whose values follow from their index, so that a test can work out a row
 * beforehand, and answers a main view's questions from the same rows. OrderRows wraps the orders
 * in tirsane::Item, and OrderRecords unwraps them with OrderOf to read their string fields. The
 * record source keeps no state of its own except CountText, so its answers otherwise depend on the
 * rows passed in.
 */
#pragma once

// Rows of the orders contract fixture and a record source over them, shared by the main-view tests,
// the gallery page and the bench.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/IMainViewRecords.h"

namespace markup::fixtures {

struct OrderRow {
  // std::less<> lets find take a string_view without building a string first.
  std::map<std::string, std::string, std::less<>> Fields;
  std::vector<std::vector<std::string>> Legs;
  std::vector<std::string> History;

  // A missing key and an empty value both give an empty string. Where the difference matters, as
  // in Cell, Fields is searched directly.
  std::string Field(std::string_view key) const {
    auto found = Fields.find(key);
    return found == Fields.end() ? std::string() : found->second;
  }
  // Compares contents, so two orders built separately from the same index are equal.
  bool operator==(const OrderRow&) const = default;
};

// The row must hold an OrderRow, as the result of As is dereferenced unchecked.
inline const OrderRow& OrderOf(const tirsane::Item& row) {
  return *row.As<OrderRow>();
}

// `count` orders: every third an import, every fifth closed, every seventh without a seal.
inline std::vector<tirsane::Item> OrderRows(int count) {
  static const char* customers[] = {"Vos Logistics",  "Rhine Barge Lines", "Duisburg Steel", "Maas Fresh",
                                    "Harbour Timber", "Kessel Chemicals",  "Ruhr Paper"};
  static const char* statuses[] = {"Booked", "Released", "On hold", "Dispatched", "Closed"};
  std::vector<tirsane::Item> rows;
  // count must not be negative: the cast would turn it into a huge size.
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto order = std::make_shared<OrderRow>();
    const std::string number = "ORD-" + std::to_string(1040 + i);
    // For i = 2 this gives ORD-1042, Duisburg Steel, On hold, 12 Dec, no notes, Export, REF-882
    // and SL4002.
    order->Fields = {{"number", number},
                     {"customer", customers[i % 7]},
                     {"status", statuses[i % 5]},
                     {"eta", std::to_string(10 + i % 18) + " Dec"},
                     {"notes", i % 4 == 0 ? "Reefer plug needed" : ""},
                     {"direction", i % 3 == 0 ? "Import" : "Export"},
                     {"reference", "REF-" + std::to_string(880 + i)},
                     {"seal", i % 7 == 0 ? "" : "SL" + std::to_string(4000 + i)}};
    // Even orders have legs, and those that are not imports have history. Order 3 is the first
    // with neither, order 2 the first with both.
    if (i % 2 == 0) order->Legs = {{"1", "Rotterdam", "Duisburg"}, {"2", "Duisburg", "Dortmund"}};
    if (i % 3 != 0) order->History = {"Booked by Karin Vos", "Released to the terminal"};
    rows.push_back(tirsane::Item::Of(std::shared_ptr<const OrderRow>(std::move(order))));
  }
  return rows;
}

inline std::string ReadOrdersContract(const std::string& testDir) {
  // Binary mode keeps the line endings as they are in the file. A file that cannot be opened gives
  // an empty string.
  std::ifstream file(testDir + "/contracts/orders.view.json", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Answers for order rows: cells are fields, a search matches the number or the customer, "open" counts
// the orders not closed.
class OrderRecords : public IMainViewRecords {
 public:
  std::optional<std::string> CountText;  // answers "count" when set

  std::optional<std::string> Cell(const Row& row, std::string_view key) const override {
    const OrderRow& order = OrderOf(row);
    auto found = order.Fields.find(key);
    if (found == order.Fields.end()) return std::nullopt;
    return found->second;
  }
  // The search is case-sensitive: "Vos" finds Vos Logistics, "vos" does not. An empty query
  // matches every row.
  bool Matches(const Row& row, std::string_view query) const override {
    if (query.empty()) return true;
    const OrderRow& order = OrderOf(row);
    return order.Field("number").find(query) != std::string::npos ||
           order.Field("customer").find(query) != std::string::npos;
  }
  std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override {
    if (key == "count") return CountText;
    if (key == "open") {
      int open = 0;
      // The comparison adds 1 for an order that is not closed and 0 otherwise, so the first five
      // orders give 4.
      for (const Row& row : rows) open += OrderOf(row).Field("status") != "Closed";
      return std::to_string(open);
    }
    // A fixed answer that does not depend on the rows.
    if (key == "late") return "3";
    return std::nullopt;
  }
  std::optional<std::string> Summary(const Row& row) const override {
    const OrderRow& order = OrderOf(row);
    return order.Field("customer") + " \u00b7 " + order.Field("status") + " \u00b7 ETA " + order.Field("eta");
  }
  std::optional<std::string> Status(const Row& row) const override { return OrderOf(row).Field("status"); }
  std::optional<std::string> Pair(const Row& row, const MainViewPair& pair) const override {
    // The age is the last digit of the order number: ORD-1048 gives "8 days". Other pairs go to
    // the base class.
    if (pair.Derive == "ageDays") return std::to_string(OrderOf(row).Field("number").back() - '0') + " days";
    return IMainViewRecords::Pair(row, pair);
  }
  // The section is ignored, so whichever one asks gets the order's legs; SectionLines does the
  // same with the history.
  std::vector<std::vector<std::string>> SectionRows(const Row& row, const MainViewSection&) const override {
    return OrderOf(row).Legs;
  }
  std::vector<std::string> SectionLines(const Row& row, const MainViewSection&) const override {
    return OrderOf(row).History;
  }
  bool CanTick(const Row& row) const override { return OrderOf(row).Field("status") != "Closed"; }
  tirsane::StatusTone Tone(const Row& row, std::string_view key) const override {
    if (key != "status") return tirsane::StatusTone::Neutral;
    const std::string status = OrderOf(row).Field("status");
    if (status == "On hold") return tirsane::StatusTone::Warn;
    if (status == "Dispatched") return tirsane::StatusTone::Pass;
    return tirsane::StatusTone::Neutral;
  }
  // The item is used as a field key, so "seal" is lacking for orders 0, 7, 14 and so on, and an
  // unknown key counts as lacking too.
  bool Lacks(const Row& row, std::string_view item) const override {
    return OrderOf(row).Field(item).empty();
  }
};

}  // namespace markup::fixtures
