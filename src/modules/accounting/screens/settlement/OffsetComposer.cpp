/*
 * Lets the user balance receivable lines against cost lines and packs the result into an Offset.
 * Clicks on rows and on the two bulk buttons change the Amount of the shared lines, then call
 * Rebuild, which recreates the rows, the totals, the note and the refusal that governs Post.
 * Available and Applied are summed from the lines on demand, so no separate total can go stale.
 * Code that changes the line lists through the accessors must call Rebuild itself before the
 * screen follows. Posting builds the offset afresh, checks it once more and raises PostRequested.
 */
#include "modules/accounting/screens/settlement/OffsetComposer.h"

#include <algorithm>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "markup/contracts/RecordFormGrid.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/settlement/OffsetPool.h"
#include "modules/accounting/contracts/settlement/Spread.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::accounting {

namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::TextBlock> Heading(std::string text) {
  auto heading = std::make_shared<tirsane::TextBlock>();
  heading->SetText(std::move(text));
  heading->SetFontSize(11);
  heading->SetBold(true);
  return heading;
}

std::shared_ptr<tirsane::Button> ComposerButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

std::string ComposerMoney(const base::Decimal& amount) {
  return base::Format(amount, "N2");
}

const char* TickMark(std::int32_t tick) {
  if (tick == 2) return "[x]";
  if (tick == 1) return "[-]";
  return "[ ]";
}

// The date is taken in UTC, so around midnight it can differ from the local calendar day: 01:00 on
// the 2nd at UTC+3 is still the 1st here.
base::DateOnly TodayUtc() {
  return base::DateOnly::FromDateTime(base::DateTimeOffset::UtcNow().UtcDateTime());
}

// Starts from a zero Decimal, so an empty side sums to zero. The lines must not be null.
base::Decimal SumOf(const std::vector<OffsetComposer::Line>& lines) {
  base::Decimal sum;
  for (const auto& line : lines) sum = sum + line->Amount;
  return sum;
}

}  // namespace

OffsetComposer::OffsetComposer(std::shared_ptr<IAccountingHostServices> host)
    : host_(std::move(host)),
      picker_(std::make_shared<tirsane::ComboBox>()),
      fundingHeading_(Heading("RECEIVABLE \u2014 FUNDS THE OFFSET")),
      costHeading_(Heading("COST \u2014 SPENDS THE POOL")),
      summary_(std::make_shared<tirsane::TextBlock>()),
      note_(std::make_shared<tirsane::TextBlock>()),
      fundAll_(ComposerButton("Fund every line", tirsane::ButtonVariant::Subtle)),
      applyAll_(ComposerButton("Apply down the lines", tirsane::ButtonVariant::Subtle)),
      post_(ComposerButton("Post offset", tirsane::ButtonVariant::Primary)),
      cancel_(ComposerButton("Cancel", tirsane::ButtonVariant::Subtle)) {
  summary_->SetFontSize(12.5f);
  note_->SetFontSize(11.5f);
  for (const auto& child : std::vector<std::shared_ptr<tirsane::UiElement>>{
           picker_, fundingHeading_, costHeading_, summary_, note_, fundAll_, applyAll_, post_, cancel_})
    AddChild(child);
  fundAll_->Clicked.Subscribe([this] { FundAll(); });
  applyAll_->Clicked.Subscribe([this] { ApplyAll(); });
  cancel_->Clicked.Subscribe([this] { Cancelled.Invoke(); });
  post_->Clicked.Subscribe([this] { PostClicked(); });
}

OffsetComposer::~OffsetComposer() = default;

float OffsetComposer::CollapseWidth() const {
  return collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
}

// Follows the record form's own breakpoint: the two sides stand next to each other where such a
// form would get more than two columns.
bool OffsetComposer::SideBySide() const {
  return markup::RecordFormGrid::ColumnsFor(CollapseWidth()) > 2;
}

base::Decimal OffsetComposer::Available() const {
  return SumOf(funding_);
}

base::Decimal OffsetComposer::Applied() const {
  return SumOf(applied_);
}

// Runs the same check as posting on a trial offset. The id "preview" serves only this check;
// PostClicked makes a real one.
base::wire::NullableText OffsetComposer::Refusal() const {
  return OffsetPool::Refuse(Build("preview"));
}

void OffsetComposer::SetPosting(bool posting) {
  CheckDrawThread();
  posting_ = posting;
  RefreshPost();
}

// Post needs both no refusal and no posting under way. The tooltip carries the refusal alone, so
// it clears when there is none. Uses the stored refusal, so SetPosting can call it without
// building an offset.
void OffsetComposer::RefreshPost() {
  post_->SetIsEnabled(!lastRefusal_ && !posting_);
  post_->SetTooltip(lastRefusal_);
}

// On a line with 80 open, asking for 100 funds 80 and asking for -5 funds 0. Lowering the funding
// leaves the cost lines as they are; the refusal worked out in Rebuild then judges the new state.
void OffsetComposer::Fund(const Line& line, const base::Decimal& amount) {
  CheckDrawThread();
  base::Decimal funded = amount;
  if (funded < base::Decimal()) funded = base::Decimal();
  if (funded > line->OpenAmount) funded = line->OpenAmount;
  line->Amount = funded;
  Rebuild();
}

void OffsetComposer::Apply(const Line& line, const base::Decimal& amount) {
  CheckDrawThread();
  const base::Decimal wanted = amount < line->OpenAmount ? amount : line->OpenAmount;
  // The line's present amount is given back to the pool before measuring what is left, or changing
  // a line would count it twice. With 100 available and 90 applied, 20 of it here, 30 is left.
  base::Decimal left = Available() - (Applied() - line->Amount);
  // Funding may have been cut below what the other lines already take: 40 available against 60
  // elsewhere gives -20, which is treated as an empty pool.
  if (!(left > base::Decimal())) left = base::Decimal();
  line->Amount = OffsetPool::Take(wanted, left);
  Rebuild();
}

void OffsetComposer::FundAll() {
  CheckDrawThread();
  for (const auto& line : funding_) line->Amount = line->OpenAmount;
  Rebuild();
}

// Clears the cost lines first, so a line the spread does not return stays at zero instead of
// keeping its old share. The pool is then spread over the open amounts in list order and matched
// back by line id.
void OffsetComposer::ApplyAll() {
  CheckDrawThread();
  for (const auto& line : applied_) line->Amount = base::Decimal();
  std::vector<LineAmount> open;
  open.reserve(applied_.size());
  for (const auto& line : applied_) open.emplace_back(base::wire::TextOf(line->Line.Id), line->OpenAmount);
  for (const LineAmount& taken : Spread::Down(open, Available()))
    for (const auto& line : applied_)
      if (base::wire::TextOf(line->Line.Id) == taken.first) line->Amount = taken.second;
  Rebuild();
}

// The allocation id joins offset, document and line: offset "ab12cd34", document "D1" and line "7"
// give "ab12cd34-D1-7".
Allocation OffsetComposer::Allocate(const std::string& offsetId, const OffsetLine& line) {
  const std::string lineId = base::wire::TextOf(line.Line.Id);
  Allocation allocation;
  allocation.Id = offsetId + "-" + line.DocumentId + "-" + lineId;
  allocation.SettlementId = offsetId;
  allocation.Kind = SettlementKind::Offset;
  allocation.DocumentId = line.DocumentId;
  allocation.LineId = line.Line.Id;
  allocation.Amount = line.Amount;
  allocation.At = TodayUtc();
  return allocation;
}

Offset OffsetComposer::Build(const std::string& offsetId) const {
  const auto side = [&](const std::vector<Line>& lines) {
    auto allocations = std::make_shared<std::vector<std::optional<Allocation>>>();
    // Lines at zero are left out, so a side with nothing chosen becomes an empty list, not a null
    // one.
    for (const auto& line : lines)
      if (line->Amount > base::Decimal()) allocations->push_back(Allocate(offsetId, *line));
    return allocations;
  };
  Offset offset;
  offset.Id = offsetId;
  offset.OrganizationId = picker_->SelectedItem().value_or(std::string());
  offset.At = TodayUtc();
  offset.Funding = side(funding_);
  offset.Applied = side(applied_);
  return offset;
}

// Builds and checks again rather than using the stored refusal, since the lines or the picked
// organization may have changed since the last Rebuild. A refusal goes to the host as a
// notification and raises no event. posting_ changes only through SetPosting, so the handler of
// PostRequested has to set it.
void OffsetComposer::PostClicked() {
  CheckDrawThread();
  if (posting_) return;
  const std::string id = base::Guid::NewGuid().ToString("N").substr(0, 8);
  const Offset offset = Build(id);
  if (const auto refusal = OffsetPool::Refuse(offset)) {
    if (host_) host_->Notify(*refusal, 2);
    return;
  }
  PostRequested.Invoke(offset);
}

// The text is fixed when the row is made, which is why Rebuild replaces rows instead of updating
// them. The row joins the children here; the caller keeps it in the right list so that it can be
// removed later.
std::shared_ptr<tirsane::Button> OffsetComposer::Row(const Line& line, bool appliedSide) {
  std::string text = std::string(TickMark(line->Tick)) + "  " + base::wire::TextOf(line->Line.Description);
  if (appliedSide)
    text += "   cost " + ComposerMoney(line->OpenAmount) + "   applied " + ComposerMoney(line->Amount) +
            "   balance " + ComposerMoney(line->Balance);
  else
    text += "   owed " + ComposerMoney(line->OpenAmount) + "   funds " + ComposerMoney(line->Amount);
  auto row = ComposerButton(std::move(text), tirsane::ButtonVariant::Subtle);
  row->SetContentAlignment(tirsane::Alignment::Start);
  row->Clicked.Subscribe([this, line, appliedSide] {
    CheckDrawThread();
    // A click toggles: any amount above zero goes back to zero, even a partial one, and zero asks
    // for the full open amount. On the cost side Apply may grant less.
    const base::Decimal to = line->Amount > base::Decimal() ? base::Decimal() : line->OpenAmount;
    if (appliedSide)
      Apply(line, to);
    else
      Fund(line, to);
  });
  AddChild(row);
  return row;
}

void OffsetComposer::Rebuild() {
  CheckDrawThread();
  // The rows must leave the panel before the lists are cleared, because the lists are what tells
  // these buttons from the fixed children.
  for (const auto& row : fundingRows_) RemoveChild(row.get());
  for (const auto& row : appliedRows_) RemoveChild(row.get());
  fundingRows_.clear();
  appliedRows_.clear();
  for (const auto& line : funding_) fundingRows_.push_back(Row(line, false));
  for (const auto& line : applied_) appliedRows_.push_back(Row(line, true));
  const base::Decimal available = Available();
  const base::Decimal applied = Applied();
  summary_->SetText("Available " + ComposerMoney(available) + "   \u00B7   Applied " +
                    ComposerMoney(applied) + "   \u00B7   Unapplied " + ComposerMoney(available - applied));
  if (applied > base::Decimal())
    note_->SetText("Posts " + ComposerMoney(applied) + " through " + ControlAccount +
                   " Contra settlement control \u2014 payable debits the control, the control credits "
                   "receivable. Nothing moves through the bank.");
  else
    note_->SetText("");
  // The refusal is stored before RefreshPost reads it. Layout comes last because the new rows have
  // no place yet and the note's text decides the footer's height.
  lastRefusal_ = Refusal();
  RefreshPost();
  Layout();
}

// Rows are 30 apart, and one that would pass the bottom gets an empty rectangle. With y 60 and
// bottom 150, rows start at 82 and 112; the next, at 142, would end at 172 and is hidden.
void OffsetComposer::LayoutSide(float x, float y, float w, float bottom, tirsane::UiElement& heading,
                                tirsane::UiElement& button,
                                const std::vector<std::shared_ptr<tirsane::Button>>& rows) {
  Place(heading, Rect::FromXYWH(x, y, w, 14));
  Place(button, Rect::FromXYWH(x + w - 180, y - 4, 180, 24));
  float top = y + 22;
  for (const auto& row : rows) {
    Place(*row, top + 30 > bottom ? Rect{} : Rect::FromXYWH(x, top, w, 28));
    top += 30;
  }
}

void OffsetComposer::Layout() {
  const Rect& b = Bounds();
  const float width = b.Width();
  const float height = b.Height();
  // Without a usable size the children are collapsed, so none keeps a rectangle from an earlier
  // layout.
  if (!(width > 0) || !(height > 0)) {
    for (const auto& child : Children()) Place(*child, Rect{});
    Panel::Layout();
    return;
  }
  const float f = std::max(width - 32, 0.0f);
  const float x0 = b.Left + 16;
  Place(*picker_, Rect::FromXYWH(x0, b.Top + 16, std::min(280.0f, f), 28));
  // The footer is 74 high when the note has text and 44 when it is empty. The line area ends 16
  // above it.
  const float g = note_->Text().empty() ? 44 : 74;
  const float c = b.Top + 60;
  const float h = b.Top + height - g - 16;
  if (SideBySide()) {
    const float half = (f - 12) / 2;
    LayoutSide(x0, c, half, h, *fundingHeading_, *fundAll_, fundingRows_);
    LayoutSide(x0 + half + 12, c, half, h, *costHeading_, *applyAll_, appliedRows_);
  } else {
    // Stacked, the sides share the height with a gap of 12: from 60 to 372 the first ends at 210
    // and the second runs from 222 to 372.
    const float o = c + (h - c - 12) / 2;
    LayoutSide(x0, c, f, o, *fundingHeading_, *fundAll_, fundingRows_);
    LayoutSide(x0, o + 12, f, h, *costHeading_, *applyAll_, appliedRows_);
  }
  const float t = b.Top + height - g;
  // Keeps the text clear of the two buttons at the right edge; on a narrow panel it shrinks to
  // zero rather than going negative.
  const float textWidth = std::max(f - 260, 0.0f);
  Place(*summary_, Rect::FromXYWH(x0, t + 4, textWidth, 18));
  Place(*note_, note_->Text().empty() ? Rect{} : Rect::FromXYWH(x0, t + 26, textWidth, 40));
  Place(*post_, Rect::FromXYWH(b.Left + width - 136, t + 6, 120, 28));
  Place(*cancel_, Rect::FromXYWH(b.Left + width - 236, t + 6, 88, 28));
  Panel::Layout();
}

}  // namespace modules::accounting
