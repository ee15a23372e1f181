#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/dispatch/BoardChip.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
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
class FrameDispatcher;
class Grid;
class InfoBar;
class Label;
class ListView;
class ScrollView;
class SearchBox;
class SegmentedControl;
class Separator;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class HaulvaneStatusLine;
class IDispatchBoard;
class IDispatchCommands;

// The dispatch board: one card per open order carrying its current trip (its first pending one),
// filtered by chips and a search, and beside it the drivers on duty, each with the reason the picked
// trip may not go to them. Take, unassign and complete go through the commands port and read the board
// again; the board shows only the answer of the read it started last.
class DispatchPage : public tirsane::Panel {
 public:
  // A driver on duty as the column draws it: not an element itself, it holds its card.
  struct DriverCard {
    DutyRow Duty;
    std::optional<std::string> Refusal;
    std::shared_ptr<tirsane::Button> Take;
    std::shared_ptr<tirsane::Card> Card;
    float Height = 0;

    DriverCard(DutyRow duty, std::optional<std::string> refusal, bool enabled);
    // 70, 36 more with a refusal, and 24 a trip line (at least one line).
    static float HeightOf(bool refused, std::size_t trips);
  };

  // The narrowest the orders and drivers columns go: an order card whose middle track holds its longest
  // status ("no container record") between reference and customer, and a driver card with its Take
  // button. Below their sum (and the gap) the board scrolls sideways; the header and chips stay put.
  static constexpr float OrdersFloor = 430;
  static constexpr float DriversFloor = 280;
  static constexpr float MinimumWidth = OrdersFloor + 8 + DriversFloor;

  // A null reading port reads through `board`; a null clock is the machine's.
  DispatchPage(std::shared_ptr<IDispatchBoard> board, std::shared_ptr<IDispatchCommands> commands,
               std::shared_ptr<IDispatchBoard> reading = nullptr,
               std::shared_ptr<base::TimeProvider> clock = nullptr);
  ~DispatchPage() override;

  // The chips' labels in segment order.
  static const std::vector<std::string>& ChipLabels();
  // "Moves trip 2 from Ray."; empty without a trip or a prior driver.
  static std::string Moves(const std::optional<Trip>& trip, const base::wire::NullableText& priorDriver);

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { Assign(ui_, std::move(ui)); }
  void SetStatusLine(std::shared_ptr<HaulvaneStatusLine> statusLine) {
    Assign(statusLine_, std::move(statusLine));
  }
  void SetFocusTrip(std::optional<std::string> tripRef) { Assign(focusTrip_, std::move(tripRef)); }
  const std::optional<std::string>& FocusTrip() const { return focusTrip_; }
  const base::DateOnly& Today() const { return today_; }

  // Each take, unassign and complete; without a listener they do nothing.
  base::Event<base::Task<>> Working;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(std::vector<BoardRow> rows, std::vector<DutyRow> duty);
  std::optional<BoardRow> Pick() const;
  BoardChip Chip() const;

  const std::shared_ptr<tirsane::ListView>& Orders() const { return list_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Chips() const { return chips_; }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::TextBlock>& OrderCaption() const { return orderCaption_; }
  const std::shared_ptr<tirsane::Label>& Hint() const { return hint_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyState() const { return emptyState_; }
  const std::shared_ptr<tirsane::TextBlock>& StatusText() const { return status_; }
  const std::shared_ptr<tirsane::Button>& Unassign() const { return unassign_; }
  const std::shared_ptr<tirsane::Button>& Complete() const { return complete_; }
  const std::shared_ptr<tirsane::InfoBar>& Info() const { return info_; }
  const std::shared_ptr<tirsane::Grid>& Root() const { return root_; }
  const std::shared_ptr<tirsane::Grid>& DriversGrid() const { return drivers_; }
  const std::shared_ptr<tirsane::ScrollView>& BoardScroll() const { return boardScroll_; }
  const std::vector<DriverCard>& Cards() const { return cards_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::Grid> Compose();
  std::shared_ptr<tirsane::UiElement> OrderCard(const BoardRow& row) const;
  // `keep` none keeps the current pick; a text (even empty) keeps that trip.
  void Filter(std::optional<std::string> keep);
  void Picked();
  void DrawDrivers(const std::optional<BoardRow>& pick);
  void Take(base::wire::NullableText driverId);
  void CompletePicked();
  base::Task<> TakeAsync(std::string tripRef, base::wire::NullableText driverId);
  base::Task<> CompleteAsync(std::string tripRef);
  void OpenInfo(int severity, std::string message);

  std::shared_ptr<IDispatchBoard> board_;
  std::shared_ptr<IDispatchBoard> reading_;
  std::shared_ptr<IDispatchCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<HaulvaneStatusLine> statusLine_;
  std::optional<std::string> focusTrip_;
  base::DateOnly today_;
  std::vector<BoardRow> rows_;
  std::vector<DutyRow> duty_;
  bool clicked_ = false;
  bool filtering_ = false;
  std::uint64_t latestRead_ = 0;

  std::shared_ptr<tirsane::TextBlock> orderCaption_;
  std::shared_ptr<tirsane::Label> hint_;
  std::shared_ptr<tirsane::TextBlock> emptyState_;
  std::shared_ptr<tirsane::Grid> drivers_;
  std::shared_ptr<tirsane::ScrollView> driversScroll_;
  std::shared_ptr<tirsane::Grid> root_;
  std::shared_ptr<tirsane::ScrollView> boardScroll_;
  std::shared_ptr<tirsane::TextBlock> status_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::SegmentedControl> chips_;
  std::shared_ptr<tirsane::ListView> list_;
  std::shared_ptr<tirsane::InfoBar> info_;
  std::shared_ptr<tirsane::Button> unassign_;
  std::shared_ptr<tirsane::Button> complete_;
  std::shared_ptr<tirsane::Separator> rule_;
  std::shared_ptr<markup::PatternFrameV2> frame_;
  std::vector<DriverCard> cards_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
