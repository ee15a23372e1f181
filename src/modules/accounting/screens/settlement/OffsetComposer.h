#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/screens/settlement/OffsetLine.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class TextBlock;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;

// Builds one offset of an organization: its receivable lines fund a pool, its cost lines spend it, and
// "Post offset" hands the offset to whoever posts it. Nothing is posted from here.
class OffsetComposer : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  using Line = std::shared_ptr<OffsetLine>;

  static constexpr const char* ControlAccount = "1-1250";

  explicit OffsetComposer(std::shared_ptr<IAccountingHostServices> host);
  ~OffsetComposer() override;

  const std::shared_ptr<tirsane::ComboBox>& Organizations() const { return picker_; }
  std::vector<Line>& FundingLines() {
    CheckDrawThread();
    return funding_;
  }
  std::vector<Line>& AppliedLines() {
    CheckDrawThread();
    return applied_;
  }
  const std::vector<std::shared_ptr<tirsane::Button>>& FundingRows() const { return fundingRows_; }
  const std::vector<std::shared_ptr<tirsane::Button>>& AppliedRows() const { return appliedRows_; }
  const std::shared_ptr<tirsane::TextBlock>& Summary() const { return summary_; }
  const std::shared_ptr<tirsane::TextBlock>& PostingNote() const { return note_; }
  const std::shared_ptr<tirsane::TextBlock>& FundingHeading() const { return fundingHeading_; }
  const std::shared_ptr<tirsane::TextBlock>& CostHeading() const { return costHeading_; }
  const std::shared_ptr<tirsane::Button>& FundAllButton() const { return fundAll_; }
  const std::shared_ptr<tirsane::Button>& ApplyAllButton() const { return applyAll_; }
  const std::shared_ptr<tirsane::Button>& PostButton() const { return post_; }
  const std::shared_ptr<tirsane::Button>& CancelButton() const { return cancel_; }

  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  // The collapse width while above 0, else the composer's own width.
  float CollapseWidth() const;
  bool SideBySide() const;
  base::Decimal Available() const;
  base::Decimal Applied() const;
  base::Decimal Unapplied() const { return Available() - Applied(); }
  // Why the offset as it stands may not be posted; none when it may.
  base::wire::NullableText Refusal() const;

  // While the host posts an offset a second press would post a second one: Post stays disabled.
  bool IsPosting() const { return posting_; }
  void SetPosting(bool posting);

  // The amount clamped between 0 and the line's open amount.
  void Fund(const Line& line, const base::Decimal& amount);
  // The smaller of the amount and the open amount, as far as the pool still reaches.
  void Apply(const Line& line, const base::Decimal& amount);
  void FundAll();
  void ApplyAll();
  Offset Build(const std::string& offsetId) const;
  static Allocation Allocate(const std::string& offsetId, const OffsetLine& line);
  void Rebuild();
  void PostClicked();

  base::Event<Offset> PostRequested;
  base::Event<> Cancelled;

  void Layout() override;

 private:
  std::shared_ptr<tirsane::Button> Row(const Line& line, bool appliedSide);
  void LayoutSide(float x, float y, float w, float bottom, tirsane::UiElement& heading,
                  tirsane::UiElement& button, const std::vector<std::shared_ptr<tirsane::Button>>& rows);
  void RefreshPost();

  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::ComboBox> picker_;
  std::vector<Line> funding_;
  std::vector<Line> applied_;
  std::vector<std::shared_ptr<tirsane::Button>> fundingRows_;
  std::vector<std::shared_ptr<tirsane::Button>> appliedRows_;
  std::shared_ptr<tirsane::TextBlock> fundingHeading_;
  std::shared_ptr<tirsane::TextBlock> costHeading_;
  std::shared_ptr<tirsane::TextBlock> summary_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::Button> fundAll_;
  std::shared_ptr<tirsane::Button> applyAll_;
  std::shared_ptr<tirsane::Button> post_;
  std::shared_ptr<tirsane::Button> cancel_;
  float collapseWidth_ = 0;
  bool posting_ = false;
  // Post follows the refusal of the last rebuild; none before the first.
  base::wire::NullableText lastRefusal_;
};

}  // namespace modules::accounting
