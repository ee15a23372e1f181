/*
 * Offers sample ledgers as tiles and copies the chosen one into the book. Show rebuilds the tiles,
 * Choose records the id behind a tile and enables the button, and a click passes the task from
 * CreateAsync to Working. When that task succeeds, created_ is set and Layout reduces the page to
 * its title. tiles_ and ids_ are parallel lists and must grow and shrink together.
 */
#include "modules/accounting/screens/books/SampleLedgersPage.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IBookAdministration.h"
#include "modules/accounting/screens/shared/HandLaid.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "modules/accounting/screens/shared/Tile.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

SampleLedgersPage::SampleLedgersPage(std::shared_ptr<IBookAdministration> books,
                                     std::shared_ptr<IAccountingHostServices> host)
    : books_(std::move(books)),
      host_(std::move(host)),
      title_(HandLaid::Text("Choose a starting chart", 17)),
      note_(HandLaid::Text(
          "The chart is copied into your book, not linked \u2014 you can change it afterwards.", 12.5f)),
      create_(HandLaid::Button("Create the books", tirsane::ButtonVariant::Primary)) {
  create_->SetIsEnabled(false);
  AddChild(title_);
  AddChild(note_);
  AddChild(create_);
  subscriptions_.push_back(create_->Clicked.SubscribeScoped([this] {
    // CreateAsync is called inside the condition, so a click starts the copy only when someone
    // listens to Working and can take the task.
    if (Working.HasSubscribers()) Working.Invoke(CreateAsync());
  }));
}

SampleLedgersPage::~SampleLedgersPage() = default;

void SampleLedgersPage::Show(const base::wire::RecordList<SampleLedger>& templates) {
  CheckDrawThread();
  tileSubscriptions_.clear();
  for (const auto& tile : tiles_) RemoveChild(tile.get());
  tiles_.clear();
  ids_.clear();
  if (templates)
    for (const auto& sample : *templates) {
      if (!sample) continue;
      auto tile = std::make_shared<Tile>();
      tile->Caption()->SetText(base::wire::TextOf(sample->Name));
      tile->Value()->SetText(base::Format(sample->AccountCount, "N0") + " accounts");
      tile->Hint()->SetText(base::wire::TextOf(sample->Description));
      // Counted from the tiles already made, not from the source position, because null entries
      // are skipped. If the second of three samples is null, the third gets index 1, which matches
      // its place in ids_.
      const std::size_t index = tiles_.size();
      tileSubscriptions_.push_back(tile->Clicked.SubscribeScoped([this, index] { Choose(index); }));
      AddChild(tile);
      tiles_.push_back(std::move(tile));
      ids_.push_back(base::wire::TextOf(sample->Id));
    }
  MarkChosen();
  Layout();
}

void SampleLedgersPage::Choose(std::size_t index) {
  CheckDrawThread();
  if (index >= ids_.size()) return;
  // The id is kept, not the index, so the choice still marks the right tile after Show has rebuilt
  // the list in another order.
  chosen_ = ids_[index];
  create_->SetIsEnabled(true);
  MarkChosen();
}

void SampleLedgersPage::MarkChosen() {
  // Before any choice every card is outlined; afterwards only the chosen one.
  for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->SetShowBorder(!chosen_ || ids_[i] == *chosen_);
}

base::Task<> SampleLedgersPage::CreateAsync() {
  CheckDrawThread();
  if (!chosen_ || !books_) co_return;
  auto creating = books_->CreateBooksAsync(*chosen_);
  // If this throws, nothing below runs: created_ stays false, no notice is sent and the tiles
  // remain for another try.
  co_await std::move(creating);
  // The steps below change the page and call its listeners, so they wait until OnFrame has resumed
  // through the dispatcher.
  co_await OnFrame(dispatcher_);
  // Set before Created is raised, so a listener that asks IsCreated already gets true.
  created_ = true;
  if (host_) host_->Notify("The chart was copied into your book.", 1);
  Created.Invoke();
  Layout();
}

void SampleLedgersPage::Layout() {
  using tirsane::gfx::Rect;
  const Rect& b = Bounds();
  std::vector<tirsane::UiElement*> all = {title_.get(), note_.get(), create_.get()};
  for (const auto& tile : tiles_) all.push_back(tile.get());
  // Everything is hidden first, so each early return below leaves only what was shown before it.
  for (auto* element : all) HandLaid::Hidden(*element);
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    Panel::Layout();
    return;
  }
  const float L = b.Left + 24;
  const float W = std::max(0.0f, b.Width() - 48);
  HandLaid::Shown(*title_, Rect::FromXYWH(L, b.Top + 24, W, 24));
  if (created_) {
    Panel::Layout();
    return;
  }
  HandLaid::Shown(*note_, Rect::FromXYWH(L, b.Top + 54, W, 18));
  // W is the page width less 48, so three columns need a page at least 948 wide. At W = 900 two
  // gaps of 12 leave tiles of 292.
  const int columns = W >= 900 ? 3 : W >= 600 ? 2 : 1;
  const float tileWidth = (W - static_cast<float>(columns - 1) * 12) / static_cast<float>(columns);
  // Tiles fill row by row. With three columns, index 4 lands in column 1 of row 1, which is 192
  // below the top.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
    const auto row = static_cast<float>(i / static_cast<std::size_t>(columns));
    HandLaid::Shown(*tiles_[i],
                    Rect::FromXYWH(L + column * (tileWidth + 12), b.Top + 84 + row * 108, tileWidth, 96));
  }
  // The division is done in floats so that a partly filled row counts: four tiles in three columns
  // make 2 rows. The button then sits at 312, 24 below the last tile's end at 288. With no tiles
  // it sits at 96.
  const float rows = std::ceil(static_cast<float>(tiles_.size()) / static_cast<float>(columns));
  HandLaid::Shown(*create_, Rect::FromXYWH(L, b.Top + 96 + rows * 108, 180, 32));
  Panel::Layout();
}

}  // namespace modules::accounting
