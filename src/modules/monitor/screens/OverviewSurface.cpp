/*
 * Shows fault counts as a hero card, figure tiles, level rows, app rows and day columns, and
 * reports which app is picked. Show turns the counts into flat lists of child elements, and Layout
 * later walks those lists by position: four elements per tile and per day, three per level and per
 * app. The order of the Adopt calls in Show is therefore a contract with the layout methods.
 * ShowUnreadable has an effect only until counts are first shown.
 */
#include "modules/monitor/screens/OverviewSurface.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "modules/monitor/screens/LevelBar.h"
#include "modules/monitor/screens/LevelDot.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"

namespace modules::monitor {

namespace {

using tirsane::gfx::Rect;

constexpr const char* AllApps = "All apps";
// Sets the order of the level rows and of the bars within a day. LayoutDays expects exactly three
// bars with the day's label at index 3 of each group, so a fourth level needs a new stride there.
constexpr FaultLevel OverviewLevels[] = {FaultLevel::Critical, FaultLevel::Error, FaultLevel::Warning};

std::string Counted(std::int32_t value) {
  return base::Format(value, "N0");
}

std::int32_t CountOf(const LevelCounts& counts, FaultLevel level) {
  switch (level) {
    case FaultLevel::Critical:
      return counts.Critical;
    case FaultLevel::Error:
      return counts.Error;
    // Whatever is neither Critical nor Error is answered with the Warning count.
    default:
      return counts.Warning;
  }
}

std::shared_ptr<tirsane::Label> SurfaceLabel(std::string text, float size, bool bold = false) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetBold(bold);
  return label;
}

std::shared_ptr<tirsane::TextBlock> SurfaceText(std::string text, float size,
                                                tirsane::Alignment align = tirsane::Alignment::Start) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(size);
  block->SetTextAlignment(align);
  return block;
}

Rect LTRB(float left, float top, float right, float bottom) {
  return Rect::FromLTRB(left, top, right, bottom);
}

}  // namespace

const std::vector<OverviewSurface::Figure>& OverviewSurface::Figures() {
  static const std::vector<Figure> figures{
      {"NEW THIS WEEK", "FirstSeen within 7 days — fingerprints nobody had seen before",
       &FaultCounts::NewSince},
      {"ARRIVING NOW", "LastSeen within the hour, unresolved", &FaultCounts::ArrivingSince},
      {"AWAITING ACKNOWLEDGEMENT", "Open groups where Acknowledged is false",
       &FaultCounts::AwaitingAcknowledgement}};
  return figures;
}

OverviewSurface::OverviewSurface() {
  intro_ = SurfaceText(
      "What changed, not what is large. The Faults list already ranks by size — this screen exists to say "
      "whether anything is new.",
      12.5f);
  picker_ = std::make_shared<tirsane::ComboBox>();
  heroCard_ = std::make_shared<tirsane::Card>();
  heroCard_->SetCornerRadius(8);
  heroCard_->SetPadding(20);
  // Flat, bordered cards: a blurred shadow under each of four cards is most of a frame's cost here.
  heroCard_->SetElevated(false);
  heroGrid_ = std::make_shared<tirsane::Grid>();
  // Rows 1 and 3 are gaps; the dot, the number and the caption use rows 0, 2 and 4.
  heroGrid_->SetRows({tirsane::GridLength{16}, tirsane::GridLength{8}, tirsane::GridLength{40},
                      tirsane::GridLength{8}, tirsane::GridLength{18}, tirsane::GridLength::Star(1)});
  heroDot_ = std::make_shared<LevelDot>();
  heroDot_->SetLevel(FaultLevel::Critical);
  heroDot_->SetLabel("CRITICAL OPEN");
  heroDot_->SetFontSize(11);
  heroNumber_ = SurfaceLabel("", 32);
  heroCaption_ = SurfaceLabel("Open groups at the top of a three-level scale", 12);
  heroGrid_->Add(heroDot_, 0, 0);
  heroGrid_->Add(heroNumber_, 2, 0);
  heroGrid_->Add(heroCaption_, 4, 0);
  unreadable_ = SurfaceText("", 12);
  unreadable_->SetIsVisible(false);
  // In the caption's place and the room under it: the caption says what a number means, and there is none.
  heroGrid_->Add(unreadable_, 4, 0, 2);
  heroCard_->AddChild(heroGrid_);
  daysHeading_ = SurfaceLabel("New groups per day", 12.5f, true);
  daysCaption_ = SurfaceLabel("by FirstSeen · today first, then back seven days", 11);
  levelsHeading_ = SurfaceLabel("Open groups by level", 12.5f, true);
  appsHeading_ = SurfaceLabel("Open groups by app", 12.5f, true);
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           intro_, picker_, heroCard_, daysHeading_, daysCaption_, levelsHeading_, appsHeading_})
    AddChild(child);
  // The index in the event is ignored: SelectedApp reads the picker again, so listeners get none
  // for "All apps" by the same rule as direct callers.
  pickerChanged_ =
      picker_->SelectionChanged.SubscribeScoped([this](int) { AppFilterChanged.Invoke(SelectedApp()); });
}

void OverviewSurface::ShowApps(const std::vector<std::string>& apps) {
  CheckDrawThread();
  auto& items = picker_->Items();
  items.clear();
  items.push_back(AllApps);
  items.insert(items.end(), apps.begin(), apps.end());
  // Index 0 is the "All apps" entry just added, so an app picked before the refill is not kept.
  picker_->SetSelectedIndex(0);
}

std::optional<std::string> OverviewSurface::SelectedApp() const {
  const int index = picker_->SelectedIndex();
  // The position decides, not the text: an app that happened to be named "All apps" would still be
  // returned as a name. The upper check keeps an index left over from a longer list from reading
  // past the items.
  if (index <= 0 || index >= static_cast<int>(picker_->Items().size())) return std::nullopt;
  return picker_->Items()[static_cast<std::size_t>(index)];
}

void OverviewSurface::Rebuild(std::vector<std::shared_ptr<tirsane::UiElement>>& list) {
  // The list is the only record of which children belong to this section, so they leave the panel
  // before it is cleared.
  for (const auto& element : list) RemoveChild(element.get());
  list.clear();
}

// The element goes into both the section's list, where the layout methods find it by position, and
// the panel's children.
void OverviewSurface::Adopt(std::vector<std::shared_ptr<tirsane::UiElement>>& list,
                            std::shared_ptr<tirsane::UiElement> child) {
  list.push_back(child);
  AddChild(std::move(child));
}

void OverviewSurface::ShowUnreadable(const std::string& why) {
  CheckDrawThread();
  // Counts already on screen stay there when a later read fails.
  if (shown_) return;
  heroNumber_->SetText("\u2014");
  unreadable_->SetText("No counts could be read, so these cards are empty. " + why);
  unreadable_->SetIsVisible(true);
  heroCaption_->SetIsVisible(false);
}

void OverviewSurface::Show(const FaultCounts& counts) {
  CheckDrawThread();
  // From here on ShowUnreadable does nothing. Its message shares the caption's place in the grid,
  // so the two are always switched together.
  shown_ = true;
  unreadable_->SetIsVisible(false);
  heroCaption_->SetIsVisible(true);
  counts_ = counts;
  heroNumber_->SetText(Counted(counts.Open.Critical));

  Rebuild(tiles_);
  for (const Figure& figure : Figures()) {
    auto card = std::make_shared<tirsane::Card>();
    card->SetCornerRadius(8);
    card->SetElevated(false);
    Adopt(tiles_, card);
    Adopt(tiles_, SurfaceLabel(figure.Label, 11, true));
    Adopt(tiles_, SurfaceText(figure.Hint, 11));
    Adopt(tiles_, SurfaceText(Counted(counts.*figure.Value), 20, tirsane::Alignment::End));
  }

  Rebuild(levelRows_);
  const std::int32_t total = counts.Open.Total();
  for (FaultLevel level : OverviewLevels) {
    const std::int32_t count = CountOf(counts.Open, level);
    auto dot = std::make_shared<LevelDot>();
    dot->SetLevel(level);
    dot->SetLabel(FaultLevelName(level));
    dot->SetFontSize(12.5f);
    auto bar = std::make_shared<LevelBar>();
    bar->SetLevel(level);
    // The share of all open groups: 2 of 8 gives 0.25. The cast avoids integer division, which
    // would give 0 here, and an empty total skips the division.
    bar->SetValue(total == 0 ? 0.0 : static_cast<double>(count) / total);
    Adopt(levelRows_, dot);
    Adopt(levelRows_, SurfaceText(Counted(count), 12.5f, tirsane::Alignment::End));
    Adopt(levelRows_, bar);
  }

  Rebuild(appRows_);
  if (counts.ByApp) {
    for (const auto& app : *counts.ByApp) {
      if (!app) continue;
      const LevelCounts& open = app->Open;
      auto dot = std::make_shared<LevelDot>();
      // An app for which Worst() yields no level gets the Warning dot.
      dot->SetLevel(open.Worst().value_or(FaultLevel::Warning));
      Adopt(appRows_, SurfaceLabel(app->App, 12.5f));
      Adopt(appRows_, dot);
      Adopt(appRows_,
            SurfaceText(Counted(open.Total()) + " open   ·   " + Counted(open.Critical) + " crit · " +
                            Counted(open.Error) + " err · " + Counted(open.Warning) + " warn",
                        12, tirsane::Alignment::End));
    }
  }

  Rebuild(dayColumns_);
  // The largest day total is found in a pass of its own before any bar is made, because all days
  // share it as their scale. With a busiest day of 10, a count of 2 gives 0.2 on whichever day it
  // falls, so heights compare across days.
  std::int32_t scale = 0;
  if (counts.NewByDay)
    for (const auto& day : *counts.NewByDay)
      if (day) scale = std::max(scale, day->New.Total());
  if (counts.NewByDay) {
    for (const auto& day : *counts.NewByDay) {
      if (!day) continue;
      for (FaultLevel level : OverviewLevels) {
        auto bar = std::make_shared<LevelBar>();
        bar->SetLevel(level);
        bar->SetSolid(true);
        bar->SetValue(scale == 0 ? 0.0 : static_cast<double>(CountOf(day->New, level)) / scale);
        Adopt(dayColumns_, bar);
      }
      auto label = SurfaceText(day->Day.ToString("dd"), 10.5f, tirsane::Alignment::Center);
      Adopt(dayColumns_, label);
    }
  }
}

// Layout returns right after this without running the base layout, so the hero card's own children
// are emptied here too.
void OverviewSurface::Park() {
  for (const auto& child : Children()) Place(*child, Rect{});
  for (const auto& child : heroCard_->Children()) Place(*child, Rect{});
}

void OverviewSurface::Layout() {
  const Rect& b = Bounds();
  const float w = b.Width();
  // NaN fails both tests as well: nothing is placed from an undefined size.
  if (!(w > 0) || !(b.Height() > 0)) {
    Park();
    return;
  }
  // The collapse width only picks the arrangement; sizes come from the real width. A surface 1000
  // wide with a collapse width of 700 is stacked, yet uses the full 968 between its margins.
  const float arrangement = collapseWidth_ > 0 ? collapseWidth_ : w;
  const float x = b.Left + 16;
  const float y = b.Top + 16;
  const float iw = w - 32;

  Place(*picker_, LTRB(b.Right - 16 - 170, y, b.Right - 16, y + 28));
  Place(*intro_, LTRB(x, y, x + std::max(120.0f, iw - 170 - 16), y + 32));

  const bool wide = arrangement >= WideFrom;
  // At w = 1000 the right column gets 952 / 2.6, about 366, and the left 968 - 366 - 16 = 586. At
  // w = 828 the division gives 300, which is also the floor. Stacked, both columns take the whole
  // inner width.
  const float rc = wide ? std::max(300.0f, (iw - 16) / 2.6f) : iw;
  const float lc = wide ? iw - rc - 16 : iw;
  const float rx = wide ? x + lc + 16 : x;

  const float y1 = y + 44;
  Place(*heroCard_, LTRB(x, y1, x + lc, y1 + 176));

  const std::size_t tileCount = tiles_.size() / 4;
  float ty = wide ? y1 : y1 + 192;
  for (std::size_t i = 0; i < tileCount; ++i, ty += 62) {
    Place(*tiles_[i * 4], LTRB(rx, ty, rx + rc, ty + 54));
    Place(*tiles_[i * 4 + 1], LTRB(rx + 12, ty + 9, rx + rc - 48, ty + 23));
    Place(*tiles_[i * 4 + 2], LTRB(rx + 12, ty + 26, rx + rc - 48, ty + 48));
    Place(*tiles_[i * 4 + 3], LTRB(rx + rc - 52, ty + 10, rx + rc - 12, ty + 36));
  }

  // Wide, the tiles stand beside the hero card, so only its 176 and a gap of 16 count. Stacked,
  // three tiles add 186 and the days start at y1 + 378; before the first Show there are no tiles
  // to add.
  const float y2 = wide ? y1 + 192 : y1 + 192 + 62 * static_cast<float>(tileCount);
  // Three rows give 30 * 3 + 24 = 114, so the stacked apps start 166 + 114 + 16 = 296 below y2.
  // The 166 is the days block of 150 and a gap.
  const float levelsHeight = 30 * static_cast<float>(levelRows_.size() / 3) + 24;
  LayoutDays(x, y2, lc);
  if (wide) {
    LayoutLevels(rx, y2, rc);
    LayoutApps(x, y2 + 166, lc);
  } else {
    LayoutLevels(x, y2 + 166, rc);
    LayoutApps(x, y2 + 166 + levelsHeight + 16, lc);
  }
  tirsane::UiElement::Layout();
}

void OverviewSurface::LayoutDays(float x, float y, float wd) {
  // The caption takes the right half of the heading's line; where it would be cut there it starts after
  // the heading, and where even that cuts it, it takes the line under the heading and the plot gives
  // up that line.
  const float captionWidth = daysCaption_->Measure().Width;
  float captionLeft = x + wd / 2;
  if (captionLeft + captionWidth > x + wd) captionLeft = x + daysHeading_->Measure().Width + 16;
  const bool captionBeside = captionLeft + captionWidth <= x + wd;
  Place(*daysHeading_, LTRB(x, y, captionBeside ? captionLeft : x + wd, y + 16));
  Place(*daysCaption_,
        captionBeside ? LTRB(captionLeft, y + 2, x + wd, y + 16) : LTRB(x, y + 20, x + wd, y + 34));
  const std::size_t n = dayColumns_.size() / 4;
  // Without days only the heading and caption are placed, and the division by n below is not
  // reached.
  if (n == 0) return;
  const float cw = wd / static_cast<float>(n);
  // With 586 for 8 days a column is 73.25 wide and a bar step about 21. The bars start 4 in from
  // the column's left, and the 10 taken off leaves 6 on the right.
  const float bw = std::max(3.0f, (cw - 10) / 3);
  // This leaves 110 for the bars, or 94 when the caption has its own line: the tallest bar then
  // tops out at y + 40, below the caption's end at y + 34.
  const float plot = 150 - 24 - 16 - (captionBeside ? 0.0f : 16.0f);
  const float yb = y + 134;
  for (std::size_t i = 0; i < n; ++i) {
    const float cx = x + static_cast<float>(i) * cw;
    for (std::size_t j = 0; j < 3; ++j) {
      // The cast is unchecked and holds because Show adopts three LevelBars ahead of each label.
      auto& bar = static_cast<LevelBar&>(*dayColumns_[i * 4 + j]);
      const float left = cx + 4 + static_cast<float>(j) * bw;
      // A count of zero still draws a bar 2 high; a value of 0.2 on a plot of 110 rises 22.
      const float rise = std::max(2.0f, plot * static_cast<float>(bar.Value()));
      Place(bar, LTRB(left, yb - rise, left + bw - 1, yb));
    }
    Place(*dayColumns_[i * 4 + 3], LTRB(cx, yb + 3, cx + cw, yb + 16));
  }
}

void OverviewSurface::LayoutLevels(float x, float y, float wl) {
  Place(*levelsHeading_, LTRB(x, y, x + wl, y + 16));
  float top = y + 24;
  // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round on an empty
  // list.
  for (std::size_t i = 0; i + 2 < levelRows_.size(); i += 3, top += 30) {
    Place(*levelRows_[i], LTRB(x, top, x + wl - 60, top + 16));
    Place(*levelRows_[i + 1], LTRB(x + wl - 48, top, x + wl, top + 16));
    Place(*levelRows_[i + 2], LTRB(x, top + 20, x + wl, top + 23));
  }
}

void OverviewSurface::LayoutApps(float x, float y, float wa) {
  const float limit = Bounds().Bottom - 16;
  // With less than 40 left above the bottom margin the whole section is hidden. The empty
  // rectangles replace places the elements may still hold from a taller layout.
  if (limit - y < 40) {
    Place(*appsHeading_, Rect{});
    for (const auto& element : appRows_) Place(*element, Rect{});
    return;
  }
  Place(*appsHeading_, LTRB(x, y, x + 0.6f * wa, y + 16));
  float top = y + 24;
  bool fits = true;
  for (std::size_t i = 0; i + 2 < appRows_.size(); i += 3, top += 24) {
    // Once one row does not fit, the later ones are hidden as well. With 72 between y and the
    // limit, the rows at y + 24 and y + 48 fit and the third does not.
    fits = fits && top + 24 <= limit;
    if (!fits) {
      for (std::size_t k = i; k < i + 3; ++k) Place(*appRows_[k], Rect{});
      continue;
    }
    // The name comes first in the list but stands to the right of its dot, which is the second
    // element.
    Place(*appRows_[i], LTRB(x + 20, top, x + 20 + 0.5f * wa, top + 18));
    Place(*appRows_[i + 1], LTRB(x, top, x + 14, top + 18));
    Place(*appRows_[i + 2], LTRB(x + wa - 190, top, x + wa, top + 18));
  }
}

}  // namespace modules::monitor
