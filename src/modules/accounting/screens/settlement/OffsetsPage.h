#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/screens/settlement/SettlementPage.h"

namespace modules::accounting {

// The organizations that are both customer and vendor with open documents on both sides; "Offset…"
// asks for the composer through ComposeRequested.
class OffsetsPage : public SettlementPage {
 public:
  explicit OffsetsPage(std::shared_ptr<ISettlementQueries> queries);

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<OffsettablePair>& rows);
  void BindDetail();
  std::optional<OffsettablePair> Selected() const;
  // The selected pair's refusal; none without a selection or when it can offset.
  const base::wire::NullableText& CurrentRefusal() const { return refusal_; }

  base::Event<> ComposeRequested;

 private:
  base::wire::NullableText refusal_;
};

}  // namespace modules::accounting
