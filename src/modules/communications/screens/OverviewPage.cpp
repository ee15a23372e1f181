/*
 * Shows a summary of the message traffic: counter tiles, a chart, the latest messages, attention
 * rows and module facts. The constructor creates the fixed children and turns their clicks into
 * PeriodChanged, ComposeRequested, NavigateRequested and MessageOpened. Show replaces the content
 * from one Overview, rebuilding the tiles and attention rows, and Layout then places everything by
 * hand from the bounds. The Layout helpers take y by reference and move it past what they placed,
 * so the order of their calls is the order on the page. read_ records whether an Overview was ever
 * shown.
 */
#include "modules/communications/screens/OverviewPage.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "modules/communications/screens/AttentionRow.h"
#include "modules/communications/screens/CommunicationsMetrics.h"
#include "modules/communications/screens/MessageTexts.h"
#include "modules/communications/screens/Placement.h"
#include "modules/communications/screens/RowColumns.h"
#include "modules/communications/screens/Tile.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/layout/Grid.h"

namespace modules::communications {

using tirsane::gfx::Rect;

namespace {

// Returns a copy, with a null list read as empty, so callers can loop without a null check.
template <class T>
std::vector<T> Items(const base::wire::List<T>& list) {
  return list ? *list : std::vector<T>{};
}

std::shared_ptr<tirsane::Button> ButtonOf(const char* text) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  return button;
}

}  // namespace

OverviewPage::OverviewPage()
    : title_(std::make_shared<tirsane::TextBlock>()),
      subhead_(std::make_shared<tirsane::TextBlock>()),
      period_(std::make_shared<tirsane::SegmentedControl>()),
      compose_(ButtonOf("Compose")),
      warning_(std::make_shared<tirsane::InfoBar>()),
      channels_(ButtonOf("Channels")),
      chart_(std::make_shared<tirsane::charts::BarChart>()),
      caption_(std::make_shared<tirsane::TextBlock>()),
      latest_(std::make_shared<tirsane::DataGrid>()),
      openLog_(ButtonOf("Open log")),
      attentionCard_(std::make_shared<tirsane::Card>()),
      attentionGrid_(std::make_shared<tirsane::Grid>()),
      modulesCard_(std::make_shared<tirsane::Card>()),
      moduleFacts_(std::make_shared<tirsane::FactsGrid>()) {
  title_->SetText("Overview");
  title_->SetFontSize(17);
  subhead_->SetFontSize(12.5f);
  period_->Items() = {"Day", "Week", "Month"};
  // The index is cast straight to Period in the handler below, so these labels must keep the order
  // of that enum.
  period_->SetSelectedIndex(0);
  warning_->SetSeverity(tirsane::InfoBarSeverity::Warning);
  warning_->SetIsClosable(false);
  warning_->SetIsOpen(false);
  // A reason cut short says nothing: the bar grows to hold it.
  warning_->SetWrapMessage(true);
  warning_->SetTitle("A channel is paused");
  caption_->SetFontSize(11);
  caption_->SetText("Accepted, by channel");

  latest_->Columns().push_back(
      Column("time", "Time", 84, [](const Message& m) { return MessageTexts::Clock(m.AcceptedAt); }));
  latest_->Columns().push_back(Column("module", "Module", 110, [](const Message& m) { return m.Module; }));
  latest_->Columns().push_back(
      Column("recipient", "Recipient", 230, [](const Message& m) { return m.To.Address; }));
  latest_->Columns().push_back(
      Column("status", "Status", 110, [](const Message& m) { return MessageTexts::State(m.State); }));

  attentionCard_->SetPadding(10);
  attentionGrid_->SetColumnSpacing(0);
  attentionGrid_->SetRowSpacing(6);
  // Row 0 holds the heading; Show appends the attention rows after it.
  attentionGrid_->Rows().push_back(tirsane::GridLength{16, tirsane::GridUnitType::Pixel});
  auto heading = std::make_shared<tirsane::TextBlock>();
  heading->SetText("Needs attention");
  heading->SetFontSize(12);
  heading->SetBold(true);
  attentionGrid_->Add(heading, 0, 0);
  attentionCard_->AddChild(attentionGrid_);

  modulesCard_->SetPaddingX(12);
  modulesCard_->SetPaddingY(10);
  moduleFacts_->SetLabelWidth(96);
  modulesCard_->AddChild(moduleFacts_);

  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           title_, subhead_, period_, compose_, warning_, channels_, chart_, caption_, latest_, openLog_,
           attentionCard_, modulesCard_})
    AddChild(child);

  // Attached after the switch took its first index, so building the page raises nothing.
  period_->SelectionChanged.Subscribe(
      [this](int index) { PeriodChanged.Invoke(static_cast<Period>(index)); });
  compose_->Clicked.Subscribe([this] { ComposeRequested.Invoke(); });
  openLog_->Clicked.Subscribe([this] { NavigateRequested.Invoke("Message log"); });
  channels_->Clicked.Subscribe([this] { NavigateRequested.Invoke("Channels"); });
  latest_->SelectionChanged.Subscribe([this](const tirsane::Item& item) {
    const Message* message = item.As<Message>();
    // Also stops the handler when the selection is cleared below and arrives here as an empty
    // item.
    if (!message) return;
    // Copied because a handler may call Show, which clears the items that message points into.
    const Message opened = *message;
    MessageOpened.Invoke(opened);
    // Cleared so the same row can be chosen again.
    latest_->SetSelectedItem({});
  });
}

OverviewPage::~OverviewPage() = default;

std::shared_ptr<tirsane::DataGridColumn> OverviewPage::Column(std::string id, std::string header, float width,
                                                              MessageSelector selector) {
  return RowColumns::Of<Message>(std::move(id), std::move(header), RowColumns::Pixels(width),
                                 std::move(selector));
}

std::string OverviewPage::Subhead(const Overview& overview) {
  std::string accepted = "0";
  for (const Counter& counter : Items(overview.Counters)) {
    if (counter.Label == "Accepted") {
      accepted = counter.Value;
      break;
    }
  }
  const std::size_t attention = overview.Attention ? overview.Attention->size() : 0;
  if (attention == 0) return accepted + " accepted in this window";
  return accepted + " accepted in this window \u00b7 " + std::to_string(attention) + " needing attention";
}

// Reuses the warning bar for a failed first read, and does nothing once an overview has been
// shown. Layout runs at once because the open bar pushes down everything below it.
void OverviewPage::ShowUnreadable(const std::string& why) {
  CheckDrawThread();
  if (read_) return;
  warning_->SetTitle("Nothing could be read");
  warning_->SetMessage("No messages could be read, so this overview is empty. " + why);
  warning_->SetIsOpen(true);
  Layout();
}

void OverviewPage::Show(const Overview& overview) {
  CheckDrawThread();
  read_ = true;
  shown_ = overview;

  // Old tiles leave the child list before tiles_ is cleared, as tiles_ is what identifies them.
  for (const auto& tile : tiles_) RemoveChild(tile.get());
  tiles_.clear();
  for (const Counter& counter : Items(overview.Counters)) {
    auto tile = std::make_shared<Tile>();
    tile->SetLabel(counter.Label);
    tile->SetValue(counter.Value);
    tile->SetSeries(Items(counter.Series));
    tiles_.push_back(tile);
    AddChild(tile);
  }

  subhead_->SetText(Subhead(overview));

  for (const auto& row : attentionRows_) attentionGrid_->RemoveChild(row.get());
  attentionRows_.clear();
  attentionSubscriptions_.clear();
  // Keeps only the heading row. Each item then adds a row and uses the last index, so the first
  // item lands in row 1 and the second in row 2.
  attentionGrid_->Rows().resize(1);
  for (const AttentionItem& item : Items(overview.Attention)) {
    auto row = std::make_shared<AttentionRow>(item.Title, item.Detail, item.Target);
    // The subscription is kept beside its row, and both lists are emptied together on the next
    // Show.
    attentionSubscriptions_.push_back(row->Activated.SubscribeScoped(
        [this](const std::string& target) { NavigateRequested.Invoke(target); }));
    attentionGrid_->Rows().push_back(tirsane::GridLength{44, tirsane::GridUnitType::Pixel});
    attentionGrid_->Add(row, static_cast<int>(attentionGrid_->Rows().size()) - 1, 0);
    attentionRows_.push_back(row);
  }
  hasAttention_ = !attentionRows_.empty();

  warning_->SetIsOpen(overview.RelayRefused.has_value());
  // Set again each time, because ShowUnreadable may have left its own title on the bar.
  warning_->SetTitle("A channel is paused");
  warning_->SetMessage(overview.RelayRefused.value_or(""));

  chart_->Series().clear();
  auto accepted = std::make_shared<tirsane::charts::ChartSeries>();
  accepted->SetName("Accepted");
  for (const AcceptedBucket& bucket : Items(overview.Accepted))
    accepted->Points().push_back(
        tirsane::charts::ChartPoint{0, static_cast<double>(bucket.Total()), bucket.Label});
  chart_->Series().push_back(accepted);

  latest_->Items().clear();
  for (const Message& message : Items(overview.Latest)) latest_->Items().emplace_back(message);
  latest_->Refresh();

  std::vector<tirsane::FactsGrid::Fact> facts;
  for (const ModuleUsage& usage : Items(overview.Modules))
    facts.emplace_back(usage.Module, base::Format(usage.Accepted, "N0") + " \u00b7 " +
                                         base::Format(usage.BounceRate, "0.0") + "% bounced");
  moduleFacts_->Show(std::move(facts));
}

// Stacks the parts from the top down with a running y. Widths 900 and 1100 are the switches: from
// 900 the subhead and the modules card appear, from 1100 the tile series and a second column.
void OverviewPage::Layout() {
  const Rect& b = Bounds();
  // Written as a negated test so that a NaN size is caught as well as zero and negative ones.
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    for (const auto& child : Children()) Placement::Hide(*child);
    UiElement::Layout();
    return;
  }
  // W only chooses the arrangement; positions and sizes come from the real bounds. c is the
  // content width inside margins of 16 on either side.
  const float W = collapseWidth_ > 0 ? collapseWidth_ : b.Width();
  const float x0 = b.Left + 16;
  const float c = b.Width() - 32;
  float y = b.Top + 16;
  const bool wide = W >= 900;

  // Leaves room for the period switch and Compose. At a width of 1000, c is 968 and the heading
  // gets 680, ending at 696, before the switch at 712.
  const float headingWidth = std::max(80.0f, c - 288);
  Placement::In(*compose_, Rect::FromLTRB(b.Right - 112, y, b.Right - 16, y + 28));
  Placement::In(*period_, Rect::FromLTRB(b.Right - 288, y, b.Right - 120, y + 28));
  Placement::In(*title_, Rect::FromLTRB(x0, y, x0 + headingWidth, y + 22));
  if (wide)
    Placement::In(*subhead_, Rect::FromLTRB(x0, y + 24, x0 + headingWidth, y + 40));
  else
    Placement::Hide(*subhead_);
  y += wide ? 48 : 34;

  if (warning_->IsOpen()) {
    // Measured at the width the bar is given below, since the wrapped message sets its height. The
    // 100 taken off leaves room for the Channels button.
    const float height = std::max(44.0f, warning_->MeasuredHeight(c - 100));
    Placement::In(*warning_, Rect::FromLTRB(x0, y, x0 + c - 100, y + height));
    // Channels is the way to a paused channel; a page that read nothing has none to offer.
    if (read_)
      Placement::In(*channels_, Rect::FromLTRB(b.Right - 108, y + 8, b.Right - 16, y + 36));
    else
      Placement::Hide(*channels_);
    y += height + 8;
  } else {
    Placement::Hide(*warning_);
    Placement::Hide(*channels_);
  }

  const int count = static_cast<int>(tiles_.size());
  // At least 1, because n is a divisor below even when there are no tiles.
  const int n = std::max(1, std::min(count, CommunicationsMetrics::TileColumns(W)));
  // Shares the width after the gaps of 12, up to 210 a tile: four columns in a c of 768 give (768
  // - 36) / 4 = 183. A single column takes the full width.
  const float tileWidth = n == 1 ? c : std::min(210.0f, (c - 12.0f * (n - 1)) / n);
  for (int i = 0; i < count; ++i) {
    const int row = i / n;
    const int column = i % n;
    const float left = x0 + (tileWidth + 12) * column;
    const float top = y + 104.0f * row;
    Placement::In(*tiles_[static_cast<std::size_t>(i)],
                  Rect::FromLTRB(left, top, left + tileWidth, top + 92));
    tiles_[static_cast<std::size_t>(i)]->SetShowSeries(W >= 1100);
  }
  // Rounds the row count up: five tiles in four columns make (5 + 3) / 4 = 2 rows, or 208. With no
  // tiles it adds nothing. Each 104 is a tile of 92 and a gap of 12.
  y += 104.0f * static_cast<float>((count + n - 1) / n);

  const float remaining = std::max(0.0f, b.Bottom - 16 - y);
  // Must match the card's own metrics: each row is 44 plus a spacing of 6, and 36 is the heading's
  // 16 plus padding of 10 above and below. Two rows give 136.
  const float attentionHeight = 50.0f * static_cast<float>(attentionRows_.size()) + 36;
  if (!hasAttention_) Placement::Hide(*attentionCard_);

  // One column: attention, chart, modules, latest messages. The wider branch keeps a separate y
  // for each column, so neither pushes the other down.
  if (W < 1100) {
    if (hasAttention_) {
      Placement::In(*attentionCard_, Rect::FromLTRB(x0, y, x0 + c, y + attentionHeight));
      y += attentionHeight + 12;
    }
    LayoutChart(x0, y, c, remaining);
    LayoutModules(x0, y, c, W);
    LayoutLatest(x0, y, c);
  } else {
    // When W is the page's own width, c is at least 1068 here and 320 wins. The 32 percent share
    // applies when a larger collapse width is set: a c of 900 gives 288 on the right and 600 on
    // the left.
    const float right = std::min(320.0f, 0.32f * c);
    const float left = c - right - 12;
    float leftY = y;
    LayoutChart(x0, leftY, left, remaining);
    LayoutLatest(x0, leftY, left);
    const float rightX = x0 + left + 12;
    float rightY = y;
    if (hasAttention_) {
      Placement::In(*attentionCard_,
                    Rect::FromLTRB(rightX, rightY, rightX + right, rightY + attentionHeight));
      rightY += attentionHeight + 12;
    }
    LayoutModules(rightX, rightY, right, W);
  }
  UiElement::Layout();
}

// With less than 80 left, the chart and caption are hidden and y stays put, so the next part moves
// up.
void OverviewPage::LayoutChart(float x, float& y, float width, float remaining) {
  if (remaining < 80) {
    Placement::Hide(*chart_);
    Placement::Hide(*caption_);
    return;
  }
  // Takes 45 percent of the remaining height up to 170, so 300 gives 135.
  const float height = std::min(170.0f, 0.45f * remaining);
  // Above the chart it names: under it, the caption read as the title of the grid that follows.
  if (width >= 420) {
    Placement::In(*caption_, Rect::FromLTRB(x, y, x + width, y + 14));
    y += 18;
  } else {
    Placement::Hide(*caption_);
    y += 8;
  }
  Placement::In(*chart_, Rect::FromLTRB(x, y, x + width, y + height));
  y += height + 4;
}

// Tests the page's width, not the column's: in two columns the card is at most 320 wide and would
// otherwise never show.
void OverviewPage::LayoutModules(float x, float& y, float width, float pageWidth) {
  if (!(pageWidth >= 900)) {
    Placement::Hide(*modulesCard_);
    return;
  }
  Placement::In(*modulesCard_, Rect::FromLTRB(x, y, x + width, y + 110));
  y += 122;
}

void OverviewPage::LayoutLatest(float x, float& y, float width) {
  // Keeps 16 for the bottom margin and 34 for the button under the grid. With the bottom at 800, a
  // y of 500 leaves 250 and is capped at 180; a y of 730 leaves 20, so grid and button are both
  // hidden.
  const float height = std::clamp(Bounds().Bottom - 16 - 34 - y, 0.0f, 180.0f);
  if (height < 30) {
    Placement::Hide(*latest_);
    Placement::Hide(*openLog_);
    return;
  }
  Placement::In(*latest_, Rect::FromLTRB(x, y, x + width, y + height));
  y += height + 6;
  Placement::In(*openLog_, Rect::FromLTRB(x, y, x + 110, y + 26));
  y += 32;
}

}  // namespace modules::communications
