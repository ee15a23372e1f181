/*
 * Shows a BreadcrumbTrail as a one-row grid, with the crumbs in the star column and the note in
 * the auto column. Data comes in through the trail's Changed event, on which Sync copies items and
 * note into the two child controls. Clicks go the other way, from the crumbs to the trail's Click.
 * Detach cuts both directions, after which the strip keeps what it last showed.
 */
#include "tirsane/shell/BreadcrumbStrip.h"

#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/controls/Label.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/shell/Breadcrumb.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

BreadcrumbStrip::BreadcrumbStrip(std::shared_ptr<BreadcrumbTrail> trail) : trail_(std::move(trail)) {
  // Tests the member because the parameter has already been moved from.
  if (!trail_) throw base::ArgumentNullException("trail");
  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1), GridLength{0, GridUnitType::Auto}});
  SetColumnSpacing(12);
  SetPaddingHorizontal(16);

  crumbs_ = std::make_shared<Breadcrumb>();
  crumbs_->SetFontSize(13);
  Add(crumbs_, 0, 0);
  noteLabel_ = std::make_shared<Label>();
  noteLabel_->SetFontSize(12);
  noteLabel_->SetHorizontalAlignment(Alignment::End);
  Add(noteLabel_, 0, 1);

  crumbClicked_ =
      crumbs_->ItemClicked().SubscribeScoped([this](std::int32_t index) { trail_->Click(index); });
  trailChanged_ = trail_->Changed().SubscribeScoped([this] {
    CheckDrawThread();
    Sync();
  });
  Sync();
}

BreadcrumbStrip::~BreadcrumbStrip() = default;

bool BreadcrumbStrip::HasTrail() const {
  return !trail_->Items().empty();
}

void BreadcrumbStrip::Detach() {
  CheckDrawThread();
  trailChanged_.Reset();
  crumbClicked_.Reset();
}

void BreadcrumbStrip::Sync() {
  // Has to be read before SetItems replaces the list, which is the record of what the previous
  // Sync showed.
  bool hadItems = !crumbs_->Items().empty();
  crumbs_->SetItems(trail_->Items());
  noteLabel_->SetText(trail_->Note());
  const ColorTokens& colors = Theme::Current()->Colors;
  noteLabel_->SetColor(trail_->NoteIsWarning() ? colors.StatusWarnText : colors.TextMuted);
  SetIsVisible(HasTrail());
  // Raised only on a change between empty and filled; going from two crumbs to three stays silent.
  if (HasTrail() != hadItems) hasTrailChanged_.Invoke();
}

void BreadcrumbStrip::Layout() {
  // The note's colour is a theme token, read again each frame so a theme switch shows at once; its
  // width is what the auto column is sized from.
  const ColorTokens& colors = Theme::Current()->Colors;
  noteLabel_->SetColor(trail_->NoteIsWarning() ? colors.StatusWarnText : colors.TextMuted);
  gfx::Size note = noteLabel_->Measure();
  // Rounded up so that a note 41.2 wide gets 42 and is not short of room.
  noteLabel_->SetBounds(gfx::Rect::FromXYWH(Bounds().Left, Bounds().Top, std::ceil(note.Width), note.Height));
  Grid::Layout();
}

void BreadcrumbStrip::OnDraw(gfx::Canvas& canvas) {
  Grid::OnDraw(canvas);
  const gfx::Rect& b = Bounds();
  gfx::Paint line;
  line.Color = Theme::Current()->Colors.Border;
  // Centred half a unit above the bottom edge, a line of width 1 covers exactly the strip's last
  // unit.
  line.StrokeWidth = 1;
  canvas.DrawLine(b.Left, b.Bottom - 0.5f, b.Right, b.Bottom - 0.5f, line);
}

gfx::Color BreadcrumbStrip::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
