/*
 * Draws one yard's board and the pane for a picked position, and fetches the data behind them. A
 * read goes through RequeryAsync, which returns to the draw thread and hands the answer or a fault
 * text to Show. Show replaces board_, refills the yard picker, has DrawBlocks rebuild the tiles
 * and ends with Pick, which redraws the pane. A click on a tile goes straight to Pick, while a
 * choice in the picker starts a new read through Working. The shared state has no lock and relies
 * on the draw thread, which Show, Pick and RequeryAsync check for.
 */
#include "modules/haulvane/screens/boards/YardPage.h"

#include <utility>

#include "application/relay/RelayException.h"
#include "base/Text.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/yards/Yards.h"
#include "modules/haulvane/screens/blocks/HeaderRule.h"
#include "modules/haulvane/screens/blocks/PageFrame.h"
#include "modules/haulvane/screens/blocks/PickableCards.h"
#include "modules/haulvane/screens/blocks/Tracks.h"
#include "modules/haulvane/screens/boards/BoardParts.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/theme/Theme.h"

namespace modules::haulvane {

namespace {

const tirsane::ColorTokens& YardColors() {
  return tirsane::Theme::Current()->Colors;
}

tirsane::gfx::Color YardDotColor(YardDot dot) {
  const auto& colors = YardColors();
  switch (dot) {
    case YardDot::Pass:
      return colors.StatusPassText;
    case YardDot::Warn:
      return colors.StatusWarnText;
    case YardDot::Fail:
      return colors.StatusFail;
    default:
      return colors.TextMuted;
  }
}

// Values 0 to 25 become letters, so 0 gives A and 2 gives C. Outside that range the number itself
// is printed, so 26 gives "26" and not a character past Z.
std::string YardBlockLetter(YardBlock block) {
  const int index = static_cast<int>(block);
  if (index >= 0 && index < 26) return std::string(1, static_cast<char>('A' + index));
  return std::to_string(index);
}

// Copies the non-null rows in order; a null list gives an empty vector. Positions count after null
// rows are dropped, so in X, null, Y the last one sits at 1. The picker's items and its selection
// handler both use this, which keeps a picker index pointing at the right yard.
template <class T>
std::vector<T> YardRows(const base::wire::RecordList<T>& list) {
  std::vector<T> rows;
  if (list)
    for (const auto& row : *list)
      if (row) rows.push_back(*row);
  return rows;
}

}  // namespace

YardPage::YardPage(std::shared_ptr<IYardQueries> yards)
    : yards_(std::move(yards)),
      headerLine_(BoardParts::Line(12)),
      footerLine_(BoardParts::Text(11.5f)),
      blocks_(std::make_shared<tirsane::StackPanel>()),
      detail_(BoardParts::Grid(16, 10, 8)),
      picker_(std::make_shared<tirsane::ComboBox>()),
      yardsButton_(BoardParts::Button("Yards", tirsane::ButtonVariant::Secondary, "grid_view")),
      info_(std::make_shared<tirsane::InfoBar>()),
      scroll_(std::make_shared<tirsane::ScrollView>()) {
  blocks_->SetOrientation(tirsane::Orientation::Vertical);
  blocks_->SetSpacing(10);
  // Each block's run of tiles wraps at the board's width, inside the scroll view's height.
  blocks_->SetStretchCross(true);
  blocks_->SetAutoSize(true);
  picker_->SetIsVisible(false);
  info_->SetSeverity(tirsane::InfoBarSeverity::Info);
  // Stands always: the yard's map is not drawn on this board.
  info_->SetTitle("Geographic view not drawn");
  info_->SetIsClosable(false);
  info_->SetIsOpen(true);

  subscriptions_.push_back(picker_->SelectionChanged.SubscribeScoped([this](int index) {
    if (syncing_ || !board_) return;
    const auto yards = YardRows(board_->Yards);
    // Covers the -1 that Show selects when the shown yard is not in the list.
    if (index < 0 || index >= static_cast<int>(yards.size())) return;
    if (Working.HasSubscribers()) Working.Invoke(RequeryAsync(yards[static_cast<std::size_t>(index)].Id));
  }));
  subscriptions_.push_back(yardsButton_->Clicked.SubscribeScoped([this] {
    if (YardsRequested.HasSubscribers()) YardsRequested.Invoke();
  }));

  frame_ = PageFrame::Around(Compose());
  AddChild(frame_->Root());
  // Puts the page in its empty state and, through Pick, creates detailTitle_, which is null until
  // then.
  Show(std::nullopt, "");
}

YardPage::~YardPage() = default;

std::shared_ptr<tirsane::Grid> YardPage::Compose() {
  auto header = BoardParts::Grid(16, 12, 4);
  header->SetColumns({Star(), Px(100), Px(220)});
  header->SetRows({Px(22), Px(18)});
  header->Add(BoardParts::Text(15, "Yard", true), 0, 0);
  headerLine_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  header->Add(headerLine_, 1, 0);
  // The last four arguments are row, column, row span and column span: the button and the picker
  // each cover both header rows, while the title and header line stack in column 0.
  header->Add(yardsButton_, 0, 1, 2, 1);
  header->Add(picker_, 0, 2, 2, 1);

  auto board = BoardParts::Grid(16, 8, 10);
  board->SetColumns({Star()});
  board->SetRows({Px(40), Star()});
  board->Add(info_, 0, 0);
  scroll_->SetScrollSpeed(40);
  scroll_->SetContent(blocks_);
  board->Add(scroll_, 1, 0);

  auto detailCard = BoardParts::Card(0, true, false);
  detailCard->AddChild(detail_);

  auto body = BoardParts::Grid(0, 8, 8);
  body->SetColumns({Star(), Px(320)});
  body->SetRows({Star()});
  body->Add(board, 0, 0);
  body->Add(detailCard, 0, 1);

  auto footer = BoardParts::Grid(4, 8, 8);
  footer->SetColumns({Px(12), Star()});
  footer->SetRows({Star()});
  footer->Add(footerLine_, 0, 1);

  auto content = BoardParts::Grid(0, 8, 0);
  content->SetColumns({Star()});
  content->SetRows({Px(71), Star(), Px(24)});
  content->Add(HeaderRule::Under(header, rule_), 0, 0);
  content->Add(body, 1, 0);
  content->Add(footer, 2, 0);
  return content;
}

void YardPage::Show(std::optional<YardBoard> board, std::string message) {
  CheckDrawThread();
  // Read before the final Pick overwrites picked_. The pick is carried over by position text
  // alone, so the pane shows the new board's tile for that position, or no pick when the position
  // is gone.
  const std::optional<std::string> keep =
      picked_ ? std::optional<std::string>(base::wire::TextOf(picked_->Position)) : std::nullopt;
  board_ = std::move(board);
  footerLine_->SetText(std::move(message));
  if (!board_)
    headerLine_->SetText("");
  else if (!board_->Yard)
    headerLine_->SetText("No yard exists yet. A yard is its own record; none is created for you.");
  else
    headerLine_->SetText(board_->Header());

  // Must stay true across the picker setters below, or a selection change they raise would start
  // another read from inside Show.
  syncing_ = true;
  const auto yards = board_ ? YardRows(board_->Yards) : std::vector<Yard>{};
  std::vector<std::string> names;
  int selected = -1;
  for (const Yard& yard : yards) {
    // names.size() is the index this yard is about to take: if the second of three yards is shown,
    // one name is stored and selected becomes 1. The first match wins.
    if (board_->Yard && selected < 0 && yard.Id == board_->Yard->Id)
      selected = static_cast<int>(names.size());
    names.push_back(base::wire::TextOf(yard.Name));
  }
  picker_->Items() = std::move(names);
  picker_->SetIsVisible(yards.size() > 1);
  picker_->SetSelectedIndex(selected);
  syncing_ = false;

  DrawBlocks();
  Pick(keep && tiles_.contains(*keep) ? keep : std::nullopt);
}

void YardPage::DrawBlocks() {
  blocks_->ClearChildren();
  // Cleared along with the children and before the early return, so no tile of the previous board
  // can be found when there is no yard to draw.
  tiles_.clear();
  if (!board_ || !board_->Yard || !board_->Blocks) return;
  for (const auto& view : *board_->Blocks) {
    if (!view) continue;
    auto heading =
        BoardParts::Text(11,
                         "BLOCK " + YardBlockLetter(view->Block) + " \u2014 " +
                             base::ToUpperInvariant(Yards::Label(view->Block)) + "   " + view->Summary(),
                         true);
    heading->SetTracking(0.6f);
    blocks_->AddChild(heading);
    auto wrap = std::make_shared<tirsane::WrapPanel>();
    wrap->SetItemSpacing(8);
    wrap->SetRowSpacing(8);
    if (view->Tiles)
      for (const auto& tile : *view->Tiles)
        if (tile) wrap->AddChild(TileElement(*tile));
    blocks_->AddChild(wrap);
  }
}

// Builds one tile and registers it in tiles_, where Pick finds it. The button and the card share
// the cell's single slot: the card carries the look, and it gets PassThrough because the click has
// to reach the button beneath.
std::shared_ptr<tirsane::UiElement> YardPage::TileElement(const YardTile& tile) {
  const auto& colors = YardColors();
  const std::string position = base::wire::TextOf(tile.Position);
  auto cell = BoardParts::Grid(0, 0, 0);
  cell->SetColumns({Star()});
  cell->SetRows({Star()});
  cell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, TileWidth, TileHeight));
  cell->SetHorizontalAlignment(tirsane::Alignment::Start);
  cell->SetVerticalAlignment(tirsane::Alignment::Start);
  auto button = BoardParts::Button("", tirsane::ButtonVariant::Subtle);
  // The position is captured by value because the handler outlives the tile reference. Pick only
  // recolours cards and rebuilds the pane, so the clicked button is not destroyed under its own
  // handler.
  button->Clicked.Subscribe([this, position] {
    CheckDrawThread();
    Pick(position);
  });
  cell->Add(button, 0, 0);

  auto card = BoardParts::Card(8, true, false);
  card->SetBorderWidth(1);
  auto grid = BoardParts::Grid(0, 4, 2);
  grid->SetColumns({Star(), Px(10)});
  grid->SetRows({Px(13), Px(15), Px(14)});
  auto place = BoardParts::Line(10.5f, position);
  place->SetColor(colors.TextMuted);
  grid->Add(place, 0, 0);
  auto dot = BoardParts::Text(9, "\u25cf");
  dot->SetColor(YardDotColor(tile.Dot));
  grid->Add(dot, 0, 1);
  auto unit =
      tile.Open() ? BoardParts::Line(12, "open") : BoardParts::Line(12, base::wire::TextOf(tile.Unit), true);
  if (tile.Open()) unit->SetColor(colors.TextMuted);
  grid->Add(unit, 1, 0, 1, 2);
  grid->Add(BoardParts::Line(10.5f, base::wire::TextOf(tile.Detail)), 2, 0, 1, 2);
  card->AddChild(grid);
  PickableCards::PassThrough(*card);
  cell->Add(card, 0, 0);
  tiles_[position] = TileParts{.Tile = tile, .Card = card, .Button = button};
  return cell;
}

// Clears every outline first, so at most one tile is outlined. A position that tiles_ does not
// hold acts like none: picked_ and facts_ end up empty and the pane shows only its prompt.
void YardPage::Pick(std::optional<std::string> position) {
  CheckDrawThread();
  const auto& colors = YardColors();
  for (auto& [id, parts] : tiles_) parts.Card->SetBorderColor(std::nullopt);
  picked_.reset();
  if (position)
    if (auto found = tiles_.find(*position); found != tiles_.end()) {
      picked_ = found->second.Tile;
      found->second.Card->SetBorderColor(colors.Accent);
    }

  facts_.clear();
  const std::string yardName = board_ && board_->Yard ? base::wire::TextOf(board_->Yard->Name) : "";
  if (picked_) {
    const std::string place = base::wire::TextOf(picked_->Position);
    if (picked_->Open()) {
      facts_ = {{"Position", place},
                {"Unit", "\u2014"},
                {"Detail", "No unit in this position."},
                {"Yard", yardName}};
    } else {
      // An occupied position always carries its gate-in time; the board's data guarantees it.
      const std::string gated = picked_->GatedInAt
                                    ? picked_->GatedInAt->ToLocalTime().ToString("d MMM yyyy \u00b7 HH:mm")
                                    : std::string();
      const std::string days =
          picked_->DaysInPosition ? std::to_string(*picked_->DaysInPosition) : std::string();
      // One day reads "1 day in position", four read "4 days in position".
      facts_ = {{"Position", place},
                {"Unit", base::wire::TextOf(picked_->Unit)},
                {"Detail", base::wire::TextOf(picked_->Detail)},
                {"Yard", yardName},
                {"Gated in", gated},
                {"Storage", days + " " + (picked_->DaysInPosition == 1 ? "day" : "days") +
                                " in position \u00b7 rate not drawn"}};
    }
  }

  detail_->ClearChildren();
  // Rows are dropped with the children, or they would pile up with each pick. Row 0 is the title
  // and each fact adds its own row from 1 on, so an open position with four facts has five rows
  // and an occupied one with six has seven.
  detail_->Rows().clear();
  detail_->SetColumns({Px(96), Star()});
  detail_->Rows().push_back(Px(20));
  std::string title = "Pick a position to read it.";
  if (picked_)
    title = picked_->Open() ? base::wire::TextOf(picked_->Position) + " \u00b7 open"
                            : base::wire::TextOf(picked_->Unit);
  detailTitle_ = BoardParts::Text(13, title, picked_.has_value());
  detail_->Add(detailTitle_, 0, 0, 1, 2);
  int row = 1;
  for (const auto& [label, value] : facts_) {
    detail_->Rows().push_back(Px(20));
    auto name = BoardParts::Line(11.5f, label);
    name->SetColor(colors.TextMuted);
    detail_->Add(name, row, 0);
    detail_->Add(BoardParts::Line(11.5f, value), row, 1);
    ++row;
  }
}

// Reloads by the id of the yard on the board. After an unreachable read board_ is empty, so the
// next call here passes no id.
base::Task<> YardPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  base::wire::NullableText shown;
  if (board_ && board_->Yard) shown = board_->Yard->Id;
  auto reading = RequeryAsync(shown, cancellation);
  co_await std::move(reading);
}

// Reads the board, then the status line, and shows both together. Only an unreachable relay
// becomes a footer message; another exception leaves through the task and the page stays as it
// was. Without a query port nothing changes.
base::Task<> YardPage::RequeryAsync(base::wire::NullableText yardId, base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!yards_) co_return;
  // Taken and compared on the draw thread. If yard A takes ticket 4 and yard B then takes 5, A's
  // answer finds 4 against 5 and is dropped, whichever finishes first.
  const std::uint64_t ticket = ++latestRead_;
  // Kept for later because co_await is not allowed inside a catch handler, and showing the fault
  // needs the switch to the draw thread first.
  std::optional<std::string> fault;
  std::optional<YardBoard> board;
  std::string status;
  try {
    auto boardRead = yards_->BoardAsync(yardId, cancellation);
    board = co_await std::move(boardRead);
    if (statusLine_) {
      base::wire::NullableText shown;
      // The status is asked for the yard that came back, which can differ from yardId when no id
      // was given.
      if (board && board->Yard) shown = board->Yard->Id;
      auto statusRead = statusLine_->ReadAsync(shown, cancellation);
      status = co_await std::move(statusRead);
    }
  } catch (const application::RelayUnreachableException& e) {
    fault = e.Fault().Message;
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // An older read finishing after a newer one would put back the yard the user left.
  if (ticket != latestRead_) co_return;
  if (fault)
    Show(std::nullopt, *fault);
  else
    Show(std::move(board), status);
}

// Places the frame's root within the page bounds before the base layout runs.
void YardPage::Layout() {
  const auto& root = frame_->Root();
  Place(*root, AlignInSlot(*root, Bounds()));
  UiElement::Layout();
}

}  // namespace modules::haulvane
