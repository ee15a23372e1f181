#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/SampleLedger.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class FrameDispatcher;
class TextBlock;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IBookAdministration;
class Tile;

// A new book's first step: the sample ledgers as tiles, one chosen, and "Create the books", which
// copies its chart into the book. Once created the page shows only its title.
class SampleLedgersPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  SampleLedgersPage(std::shared_ptr<IBookAdministration> books,
                    std::shared_ptr<IAccountingHostServices> host);
  ~SampleLedgersPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  // Kept, not used: the tiles follow the page's own width.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // Keeps the chosen template and the button's state.
  void Show(const base::wire::RecordList<SampleLedger>& templates);
  void Choose(std::size_t index);
  base::Task<> CreateAsync();

  const std::vector<std::shared_ptr<Tile>>& Tiles() const { return tiles_; }
  const std::optional<std::string>& ChosenId() const { return chosen_; }
  bool IsCreated() const { return created_; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Note() const { return note_; }
  const std::shared_ptr<tirsane::Button>& Create() const { return create_; }

  base::Event<> Created;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  void MarkChosen();

  std::shared_ptr<IBookAdministration> books_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::vector<std::shared_ptr<Tile>> tiles_;
  std::vector<std::string> ids_;
  std::optional<std::string> chosen_;
  bool created_ = false;
  float collapseWidth_ = 0;

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::Button> create_;
  std::vector<base::EventSubscription> subscriptions_;
  std::vector<base::EventSubscription> tileSubscriptions_;
};

}  // namespace modules::accounting
