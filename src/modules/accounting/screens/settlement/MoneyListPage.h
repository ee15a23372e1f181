#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"

namespace modules::accounting {

class ISettlementQueries;

// The words that tell the receipts list from the payments list.
struct MoneyListWords {
  const char* Placeholder;
  const char* Title;
  const char* Subhead;
  const char* PrimaryLabel;
  const char* IdHeader;
  const char* PartyHeader;  // the column and the blade pair
  const char* CountHeader;
  const char* Noun;
  const char* Plural;
  const char* TotalSuffix;
  const char* EmptySentence;
  const char* FilteredEmpty;
  const char* EmptyTitle;
  const char* DateLabel;
  const char* ReversedText;
};

// Money that moved (a receipt or a payment) with the documents it settled; "Reverse" leaves as
// ReverseRequested, and the header's create action as CreateRequested.
template <class Row>
class MoneyListPage : public markup::SearchGridOf<Row> {
 public:
  MoneyListPage(std::shared_ptr<ISettlementQueries> queries, const MoneyListWords& words);

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<Row>& rows);
  void BindDetail() override;
  // The number of distinct documents the money settled.
  static std::int64_t DocumentCount(const Row& row);

  base::Event<Row> ReverseRequested;
  base::Event<> CreateRequested;

 private:
  base::Task<base::wire::RecordList<Row>> Read(std::string query, base::CancellationToken cancellation);
  void OnAction(const std::string& name);

  // None leaves the list as it is: it reads nothing.
  std::shared_ptr<ISettlementQueries> queries_;
  const MoneyListWords& words_;
};

}  // namespace modules::accounting
