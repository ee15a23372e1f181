#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/contracts/MainViewBlade.h"
#include "markup/contracts/MainViewColumn.h"
#include "markup/contracts/MainViewFootAction.h"
#include "markup/contracts/MainViewHeaderAction.h"
#include "markup/contracts/MainViewTemplate.h"
#include "markup/contracts/MainViewTicks.h"

namespace markup {

// A list page's design: its columns and how they drop, the tick column and bulk bar, the header and
// foot texts and actions, the filter strip's kinds and the blade. Parsing never stops at a broken
// design rule: each is a sentence in Problems, what the runtime will not draw is a sentence in
// NotDrawn, and keys only the host page honours are listed with their values in HostOwned.
// Immutable once parsed; may be shared between threads.
class MainViewContract {
 public:
  // Fails only when the text is not a contract at all: not JSON (the reader's JsonException), a root,
  // column, header action or blade element that is not an object (InvalidOperationException), or a
  // "from" that is a number but not a 32-bit integer (FormatException).
  static MainViewContract Parse(std::string_view json);

  // The defaults every absent key gives.
  MainViewContract() = default;

  const std::string& Entity() const { return entity_; }
  const std::string& Plural() const { return plural_; }
  const std::string& Singular() const { return singular_; }
  const std::optional<std::string>& NewLabel() const { return newLabel_; }
  const std::string& SearchHint() const { return searchHint_; }
  bool CanCreate() const { return canCreate_; }
  bool ReadOnly() const { return readOnly_; }
  const std::optional<std::string>& ReadOnlyNote() const { return readOnlyNote_; }
  const std::optional<std::string>& Subhead() const { return subhead_; }
  const std::optional<std::vector<std::string>>& Kinds() const { return kinds_; }
  const std::string& KindsFilter() const { return kindsFilter_; }
  const std::vector<MainViewHeaderAction>& HeaderActions() const { return headerActions_; }
  const std::string& FootLeft() const { return footLeft_; }
  const std::string& FootRight() const { return footRight_; }
  const std::optional<std::string>& ShownLine() const { return shownLine_; }
  const std::map<std::string, std::string>& Derived() const { return derived_; }
  const std::vector<MainViewColumn>& Columns() const { return columns_; }
  const MainViewTicks& Ticks() const { return ticks_; }
  const MainViewBlade& Blade() const { return blade_; }
  const std::optional<MainViewFootAction>& FootAction() const { return footAction_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  const std::vector<std::string>& NotDrawn() const { return notDrawn_; }
  const std::vector<std::string>& HostOwned() const { return hostOwned_; }

  // The empty state's title when the contract gives no "titleFrom": its own title, else Plural.
  std::string EmptyTitle() const;
  // The empty state's title for the list's count as the view formats it.
  std::string EmptyTitleFor(std::string_view count) const;
  // The empty state's body: its own, else the stock sentence for Singular.
  std::string EmptyBody() const;
  // "Select an order to read it."; "record" stands in for a blank singular.
  static std::string DefaultEmptyBody(const std::optional<std::string>& singular);

  static std::vector<std::string> Tokens(std::string_view templateText) {
    return MainViewTemplate::Tokens(templateText);
  }
  static std::string Fill(std::string_view templateText, const MainViewTemplate::Resolve& resolve) {
    return MainViewTemplate::Fill(templateText, resolve);
  }
  static std::string ResolvePairs(std::string_view templateText, const MainViewTemplate::Resolve& resolve) {
    return MainViewTemplate::ResolvePairs(templateText, resolve);
  }
  static std::optional<std::int64_t> AsCount(std::string_view text) {
    return MainViewTemplate::AsCount(text);
  }
  static std::string WithoutCitation(std::string_view text) {
    return MainViewTemplate::WithoutCitation(text);
  }

 private:
  std::string entity_;
  std::string plural_;
  std::string singular_;
  std::optional<std::string> newLabel_;
  std::string searchHint_;
  bool canCreate_ = false;
  bool readOnly_ = false;
  std::optional<std::string> readOnlyNote_;
  std::optional<std::string> subhead_;
  std::optional<std::vector<std::string>> kinds_;
  std::string kindsFilter_ = "kind";
  std::vector<MainViewHeaderAction> headerActions_;
  std::string footLeft_;
  std::string footRight_;
  std::optional<std::string> shownLine_;
  std::map<std::string, std::string> derived_;
  std::vector<MainViewColumn> columns_;
  MainViewTicks ticks_;
  MainViewBlade blade_;
  std::optional<MainViewFootAction> footAction_;
  std::vector<std::string> problems_;
  std::vector<std::string> notDrawn_;
  std::vector<std::string> hostOwned_;
};

}  // namespace markup
