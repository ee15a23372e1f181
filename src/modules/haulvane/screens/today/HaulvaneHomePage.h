#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace base {
class TimeProvider;
}

namespace markup {
class PatternFrameV2;
}

namespace tirsane {
class Button;
class Card;
class Ellipse;
class FrameDispatcher;
class Grid;
class InfoBar;
class Label;
class ProgressBar;
class ScrollView;
class Separator;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class HaulvaneStatusLine;
class IOperationsQueries;
struct OperationsSnapshot;

// The module's Today page: the date and two board counts, the alert bar for containers past their last
// free day or on a customs hold, four exception cards, the current trips that need a driver and the
// unbilled charges as bars, with the status line in its footer. Everything comes from one operations
// snapshot; the buttons ask the module to open Dispatch and Billing.
class HaulvaneHomePage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct ExceptionCard {
    std::shared_ptr<tirsane::Card> Card;
    std::shared_ptr<tirsane::Grid> Grid;
    std::shared_ptr<tirsane::Ellipse> Dot;
    std::shared_ptr<tirsane::Label> Title;
    std::shared_ptr<tirsane::Label> Count;
    std::shared_ptr<tirsane::Label> Caption;
    std::shared_ptr<tirsane::TextBlock> Note;
  };
  struct UnbilledRow {
    std::shared_ptr<tirsane::TextBlock> Amount;
    std::shared_ptr<tirsane::ProgressBar> Bar;
  };
  struct TripLine {
    std::shared_ptr<tirsane::TextBlock> Order;
    std::shared_ptr<tirsane::Label> Route;
    std::shared_ptr<tirsane::Label> Leg;
    std::shared_ptr<tirsane::TextBlock> Window;
  };

  static constexpr float CardPadding = 14;
  static constexpr float CardGap = 12;
  static constexpr float CardMinWidth = 228;
  static constexpr float CardMinHeight = 118;

  // A null clock is the machine's; the starting date is its local date.
  explicit HaulvaneHomePage(std::shared_ptr<IOperationsQueries> operations,
                            std::shared_ptr<base::TimeProvider> clock = nullptr);
  ~HaulvaneHomePage() override;

  static const std::array<std::string, 4>& ExceptionTitles();
  static const std::array<std::string, 3>& BarTitles();
  // (width + 12) / (12 + 228), truncated, then 1 to 4; NaN counts as 0.
  static int ExceptionColumns(float width);
  // The larger of 118 and the note's lines × 11.5 × 1.45 plus the card's padding and its two rows.
  static float ContentHeight(int noteLines);
  // The unbilled rows' height: 34 a bar plus 28.
  static float UnbilledHeight() { return 3 * 34 + 28; }
  // "1,234", or "—" without a count.
  static std::string Figure(const std::optional<std::int32_t>& count);

  void SetStatusLine(std::shared_ptr<HaulvaneStatusLine> statusLine) {
    Assign(statusLine_, std::move(statusLine));
  }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  float CollapseWidth() const { return collapseWidth_; }

  // A rail destination's label: "Dispatch" or "Billing".
  base::Event<std::string> NavigateRequested;

  // Reads the snapshot and the status text; an unreachable install only changes the footer.
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  // A missing snapshot is an argument error naming "snapshot". The notes that name a missing store show
  // only from a snapshot given here, or on a page without an operations port.
  void Show(const std::optional<OperationsSnapshot>& snapshot);

  const std::shared_ptr<tirsane::TextBlock>& Summary() const { return summary_; }
  const std::shared_ptr<tirsane::TextBlock>& TripMessage() const { return tripMessage_; }
  const std::shared_ptr<tirsane::TextBlock>& Footer() const { return footer_; }
  const std::shared_ptr<tirsane::InfoBar>& Alert() const { return alert_; }
  const std::map<std::string, ExceptionCard>& Cards() const { return cards_; }
  const std::map<std::string, UnbilledRow>& Unbilled() const { return unbilled_; }
  const std::array<TripLine, 5>& Trips() const { return trips_; }
  const std::shared_ptr<tirsane::Grid>& ExceptionGrid() const { return exceptionGrid_; }
  const std::shared_ptr<tirsane::Grid>& ContentGrid() const { return content_; }
  const std::shared_ptr<tirsane::Button>& OpenDispatch() const { return openDispatch_; }
  const std::shared_ptr<tirsane::Button>& GenerateInvoice() const { return generateInvoice_; }
  const std::shared_ptr<tirsane::Separator>& Rule() const { return rule_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::Grid> BuildHeader();
  std::shared_ptr<tirsane::Grid> BuildLower();
  std::shared_ptr<tirsane::Grid> BuildTrips();
  std::shared_ptr<tirsane::Grid> BuildUnbilled();
  ExceptionCard BuildCard(const std::string& title);
  void Fill(const OperationsSnapshot& snapshot);
  void ShowAlert(std::int32_t late, std::int32_t held);
  // Whether the grid's columns changed.
  bool PlaceExceptionCards(float width);
  // Whether a row's height changed.
  bool SizeExceptionRows();

  std::shared_ptr<IOperationsQueries> operations_;
  std::shared_ptr<HaulvaneStatusLine> statusLine_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  float collapseWidth_ = 0;
  int placedColumns_ = 0;
  // Whether a snapshot from the install was ever shown.
  bool answered_ = false;

  std::shared_ptr<markup::PatternFrameV2> frame_;
  std::shared_ptr<tirsane::TextBlock> summary_;
  std::shared_ptr<tirsane::TextBlock> tripMessage_;
  std::shared_ptr<tirsane::TextBlock> footer_;
  std::shared_ptr<tirsane::InfoBar> alert_;
  std::shared_ptr<tirsane::Button> openDispatch_;
  std::shared_ptr<tirsane::Button> generateInvoice_;
  std::shared_ptr<tirsane::Separator> rule_;
  std::shared_ptr<tirsane::Grid> content_;
  std::shared_ptr<tirsane::Grid> exceptionGrid_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::map<std::string, ExceptionCard> cards_;
  std::map<std::string, UnbilledRow> unbilled_;
  std::array<TripLine, 5> trips_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
