#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"

namespace modules::accounting {

class ISettlementQueries;

// The organizations that are both customer and vendor with open documents on both sides; "Offset…"
// asks for the composer through ComposeRequested.
class OffsetsPage : public markup::SearchGridOf<OffsettablePair> {
 public:
  explicit OffsetsPage(std::shared_ptr<ISettlementQueries> queries);

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<OffsettablePair>& rows);
  void BindDetail() override;
  // The selected pair's refusal; none without a selection or when it can offset.
  const base::wire::NullableText& CurrentRefusal() const { return refusal_; }

  base::Event<> ComposeRequested;

 private:
  // None leaves the list as it is: it reads nothing.
  std::shared_ptr<ISettlementQueries> queries_;
  base::wire::NullableText refusal_;
};

}  // namespace modules::accounting
