#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardTile.h"
#include "tirsane/scene/Panel.h"

namespace markup {
class PatternFrameV2;
}

namespace tirsane {
class Button;
class Card;
class ComboBox;
class FrameDispatcher;
class Grid;
class InfoBar;
class ScrollView;
class Separator;
class StackPanel;
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class HaulvaneStatusLine;
class IYardQueries;

// One container yard as it stands today: its blocks of fixed-size position tiles with the unit in each
// (or "open") and a dot for its state, and a pane that reads the picked position. It only reads; the
// board shows only the answer of the read it started last.
class YardPage : public tirsane::Panel {
 public:
  struct TileParts {
    YardTile Tile;
    std::shared_ptr<tirsane::Card> Card;
    std::shared_ptr<tirsane::Button> Button;
  };

  static constexpr float TileWidth = 148;
  static constexpr float TileHeight = 66;

  explicit YardPage(std::shared_ptr<IYardQueries> yards);
  ~YardPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { Assign(ui_, std::move(ui)); }
  void SetStatusLine(std::shared_ptr<HaulvaneStatusLine> statusLine) {
    Assign(statusLine_, std::move(statusLine));
  }

  // The load a change of the yard picker starts.
  base::Event<base::Task<>> Working;
  // The "Yards" button: the module shows the yards list.
  base::Event<> YardsRequested;

  // Reloads the yard shown (the install's choice when none is).
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  base::Task<> RequeryAsync(base::wire::NullableText yardId, base::CancellationToken cancellation = {});
  void Show(std::optional<YardBoard> board, std::string message);
  void Pick(std::optional<std::string> position);

  const std::optional<YardBoard>& Board() const { return board_; }
  const std::optional<YardTile>& Picked() const { return picked_; }
  // The detail pane's facts, by label, in the order they were added.
  const std::vector<std::pair<std::string, std::string>>& Facts() const { return facts_; }
  const std::map<std::string, TileParts>& Tiles() const { return tiles_; }
  const std::shared_ptr<tirsane::Label>& HeaderLine() const { return headerLine_; }
  const std::shared_ptr<tirsane::TextBlock>& FooterLine() const { return footerLine_; }
  const std::shared_ptr<tirsane::TextBlock>& DetailTitle() const { return detailTitle_; }
  const std::shared_ptr<tirsane::ComboBox>& YardPicker() const { return picker_; }
  const std::shared_ptr<tirsane::Button>& YardsButton() const { return yardsButton_; }
  const std::shared_ptr<tirsane::InfoBar>& Info() const { return info_; }
  const std::shared_ptr<tirsane::StackPanel>& Blocks() const { return blocks_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::Grid> Compose();
  void DrawBlocks();
  std::shared_ptr<tirsane::UiElement> TileElement(const YardTile& tile);

  std::shared_ptr<IYardQueries> yards_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<HaulvaneStatusLine> statusLine_;
  std::optional<YardBoard> board_;
  std::map<std::string, TileParts> tiles_;
  std::optional<YardTile> picked_;
  std::vector<std::pair<std::string, std::string>> facts_;
  bool syncing_ = false;
  std::uint64_t latestRead_ = 0;

  // One line, elided: the header's second row has no room for a wrapped one.
  std::shared_ptr<tirsane::Label> headerLine_;
  std::shared_ptr<tirsane::TextBlock> footerLine_;
  std::shared_ptr<tirsane::StackPanel> blocks_;
  std::shared_ptr<tirsane::Grid> detail_;
  std::shared_ptr<tirsane::TextBlock> detailTitle_;
  std::shared_ptr<tirsane::ComboBox> picker_;
  std::shared_ptr<tirsane::Button> yardsButton_;
  std::shared_ptr<tirsane::InfoBar> info_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::Separator> rule_;
  std::shared_ptr<markup::PatternFrameV2> frame_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
