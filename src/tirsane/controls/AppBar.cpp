/*
 * Keeps three things in step: the chosen environment, the light flag and the theme the whole
 * toolkit draws with. Picking in the list and calling ShowEnvironment both end in
 * ShowEnvironmentAt, which stores the environment, moves the picker, then refreshes badge and
 * theme from it. synchronising_ marks picker changes made by the bar itself, so that they are not
 * taken for the user's. Update works the other way round and adopts the light flag of a theme set
 * elsewhere. Layout gives up parts of the bar step by step as the width shrinks.
 */
#include "tirsane/controls/AppBar.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// The picker takes the width its caption and environment names need, between these bounds: a very long
// name is cut rather than pushing the install's name off the bar.
constexpr float kPickerMinWidth = 96;
constexpr float kPickerMaxWidth = 200;

// Sets a flag for the length of a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  // Puts back the earlier value rather than false, so an inner scope cannot clear the flag while
  // an outer one still needs it.
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

AppBar::AppBar()
    : installLabel_(std::make_shared<Label>()),
      environmentPicker_(std::make_shared<ComboBox>()),
      environmentBadge_(std::make_shared<Badge>()),
      themeButton_(std::make_shared<Button>()),
      account_(std::make_shared<AccountButton>()),
      menu_(std::make_shared<AccountMenu>(*this)) {
  installLabel_->SetFontSize(12.5f);
  environmentPicker_->SetFontSize(12.5f);
  environmentPicker_->SetPlaceholder("Environment");
  environmentBadge_->SetFontSize(11);
  environmentBadge_->SetIsHitTestVisible(false);
  environmentBadge_->SetIsVisible(false);
  themeButton_->SetVariant(ButtonVariant::Subtle);
  themeButton_->SetGlyph(IconGlyph::Palette);
  themeButton_->SetTooltip("Switch between dark and light");

  AddChild(installLabel_);
  AddChild(environmentPicker_);
  AddChild(environmentBadge_);
  AddChild(themeButton_);
  AddChild(account_);

  flyout_.SetContent(menu_);
  flyout_.SetPadding(4);
  flyout_.SetAlignRight(true);

  // The children live exactly as long as the bar, so their handlers may hold it by reference.
  themeButton_->Clicked.Subscribe([this] { ToggleTheme(); });
  account_->Clicked.Subscribe([this] { OpenAccountMenu(); });
  menu_->CompanyProfile()->Clicked.Subscribe([this] { RaiseCompanyProfile(); });
  menu_->SignOut()->Clicked.Subscribe([this] { RaiseSignOut(); });
  environmentPicker_->SelectionChanged.Subscribe([this](int index) { OnPickerSelection(index); });
  // The theme in force now counts as seen, so Update reacts only to one set after construction.
  themeSeen_ = Theme::Current();
}

void AppBar::Update(float elapsedSeconds) {
  std::shared_ptr<ThemeData> theme = Theme::Current();
  // A switch is noticed by pointer, so changing the current theme's fields in place goes
  // unnoticed. A theme set by ApplyTheme also arrives here, but its light flag normally equals
  // isLight_ already and no second event follows.
  if (theme != themeSeen_) {
    themeSeen_ = std::move(theme);
    if (themeSeen_->IsLight != isLight_) {
      isLight_ = themeSeen_->IsLight;
      ThemeChanged.Invoke(isLight_);
    }
  }
  UiElement::Update(elapsedSeconds);
}

std::string AppBar::BadgeText(EnvironmentKind kind) {
  switch (kind) {
    case EnvironmentKind::Staging:
      return "Staging \u00B7 test data";
    case EnvironmentKind::Development:
      return "Development \u00B7 test data";
    default:
      return "";
  }
}

std::optional<gfx::Color> AppBar::EnvironmentColor(EnvironmentKind kind, const ThemeData* theme) {
  if (!theme) throw base::ArgumentNullException("theme");
  switch (kind) {
    case EnvironmentKind::Staging:
      return theme->Colors.StatusNew;
    case EnvironmentKind::Development:
      return theme->Colors.StatusMismatch;
    default:
      return std::nullopt;
  }
}

// Starts from the plain light or dark theme and, outside production, swaps the accent tokens for
// shades of the environment colour. The tokens are written in place, so this relies on Light() and
// Dark() handing out a separate object per call.
std::shared_ptr<ThemeData> AppBar::ThemeFor(bool isLight, EnvironmentKind kind) {
  auto theme = isLight ? ThemeData::Light() : ThemeData::Dark();
  auto color = EnvironmentColor(kind, theme.get());
  if (!color) return theme;
  ColorTokens& c = theme->Colors;
  gfx::Color e = *color;
  c.Accent = e;
  // Lerp moves the given share of the way to its second colour: a channel of 100 with a text
  // channel of 200 becomes 128 here and 112 for hover. Pressed goes towards black instead, in both
  // themes.
  c.AccentText = Animation::Lerp(e, c.Text, 0.28f);
  c.AccentHover = Animation::Lerp(e, c.Text, 0.12f);
  c.AccentPressed = Animation::Lerp(e, gfx::Colors::Black, 0.20f);
  // 97 of 255 is about 38 % opacity, so what lies under a selection still shows through.
  c.Selection = e.WithAlpha(97);
  c.TextOnAccent = kind == EnvironmentKind::Staging ? gfx::Color(0xFF1A1C1F) : gfx::Colors::White;
  return theme;
}

void AppBar::ShowEnvironments(std::vector<AppEnvironment> environments,
                              const std::optional<std::string>& current) {
  CheckDrawThread();
  {
    // Rebuilding the items may make the picker report a selection; the flag has OnPickerSelection
    // ignore it while the list is half filled.
    FlagScope sync(synchronising_);
    environments_ = std::move(environments);
    auto& items = environmentPicker_->Items();
    items.clear();
    for (const auto& environment : environments_) items.push_back(environment.Name);
  }
  if (current) {
    ShowEnvironment(current);
  } else {
    ShowEnvironment(environments_.empty() ? std::nullopt
                                          : std::optional<std::string>(environments_.front().Name));
  }
}

void AppBar::ShowEnvironment(const std::optional<std::string>& name) {
  CheckDrawThread();
  int index = -1;
  for (std::size_t i = 0; i < environments_.size(); ++i) {
    if (name && environments_[i].Name == *name) {
      index = static_cast<int>(i);
      break;
    }
  }
  // After this, -1 is left only for an empty list.
  if (index < 0 && !environments_.empty()) index = 0;
  ShowEnvironmentAt(index);
}

// The index must be -1 or valid, as it is not checked here. environment_ has to be set first,
// because SyncIndicator and ApplyTheme both read it through CurrentKind. With -1 it is cleared,
// which counts as production: no badge and the plain theme.
void AppBar::ShowEnvironmentAt(int index) {
  if (index >= 0) {
    environment_ = environments_[static_cast<std::size_t>(index)];
  } else {
    environment_.reset();
  }
  {
    FlagScope sync(synchronising_);
    environmentPicker_->SetSelectedIndex(index);
  }
  SyncIndicator();
  ApplyTheme();
}

void AppBar::OnPickerSelection(int index) {
  if (synchronising_ || index < 0 || index >= static_cast<int>(environments_.size())) return;
  ShowEnvironmentAt(index);
  // Raised last, so a handler already finds the new environment, badge and theme in place.
  EnvironmentChanged.Invoke(environments_[static_cast<std::size_t>(index)]);
}

void AppBar::ApplyTheme() {
  CheckDrawThread();
  Theme::SetCurrent(ThemeFor(isLight_, CurrentKind()));
}

void AppBar::SyncIndicator() {
  CheckDrawThread();
  environmentBadge_->SetText(BadgeText(CurrentKind()));
  // Only a first answer: Layout decides again and hides the badge when the bar is too narrow for
  // it.
  environmentBadge_->SetIsVisible(CurrentKind() != EnvironmentKind::Production);
}

void AppBar::ToggleTheme() {
  CheckDrawThread();
  // The flag must flip before ApplyTheme, which builds the theme from it. The event is raised here
  // because Update will find no difference in the flag afterwards.
  isLight_ = !isLight_;
  ApplyTheme();
  ThemeChanged.Invoke(isLight_);
}

void AppBar::OpenAccountMenu() {
  CheckDrawThread();
  menu_->Sync();
  // Measures from the account button's bottom to 38 below the bar's top. In a bar from 0 to 40 the
  // button ends at 36.75, so the offset is 1.25. It needs the button's bounds from an earlier
  // Layout.
  flyout_.SetVerticalOffset(Bounds().Top + 38 - account_->Bounds().Bottom);
  flyout_.ShowAt(account_);
}

void AppBar::RaiseCompanyProfile() {
  CheckDrawThread();
  flyout_.Hide();
  CompanyProfileRequested.Invoke();
}

void AppBar::RaiseSignOut() {
  CheckDrawThread();
  flyout_.Hide();
  SignOutRequested.Invoke();
}

// Places the account button at the right edge and the theme button beside it, and returns where
// the left-hand content must end. With the right edge at 800 and an account 120 wide, the account
// starts at 672 and the theme button at 632, so the result is 624, or 664 when the theme button is
// hidden.
float AppBar::ArrangeRight() {
  const gfx::Rect& b = Bounds();
  float c = b.Top + 1.5f + (b.Height() - 1.5f) / 2;
  float accountWidth = account_->PreferredWidth();
  gfx::Rect account = gfx::Rect::FromXYWH(b.Right - 8 - accountWidth, c - 16, accountWidth, 32);
  Place(*account_, account);
  account_->SetPlacedThisFrame(true);
  Place(*themeButton_, gfx::Rect::FromXYWH(account.Left - 8 - 32, c - 16, 32, 32));
  themeButton_->SetPlacedThisFrame(true);
  return (themeButton_->IsVisible() ? themeButton_->Bounds().Left : account.Left) - 8;
}

void AppBar::Layout() {
  const gfx::Rect b = Bounds();
  float c = b.Top + 1.5f + (b.Height() - 1.5f) / 2;
  float x = b.Left + 16;
  const float pickerWant = std::clamp(environmentPicker_->PreferredWidth(), kPickerMinWidth, kPickerMaxWidth);

  // Both are reset on each pass, so a bar that grows wider gets back what a narrow one gave up.
  account_->SetCompact(false);
  themeButton_->SetIsVisible(true);
  float right = ArrangeRight();
  // The account shrinks first and the theme button goes second, each only if the picker still
  // lacks its wanted width. ArrangeRight must run again after each step to give the new limit.
  if (right < x + pickerWant) {
    account_->SetCompact(true);
    right = ArrangeRight();
  }
  if (right < x + pickerWant) {
    themeButton_->SetIsVisible(false);
    right = ArrangeRight();
  }

  bool badgeShown = CurrentKind() != EnvironmentKind::Production;
  float badgeWidth = 0;
  if (badgeShown) {
    gfx::Font font = Theme::Current()->Typography.Font(environmentBadge_->FontSize());
    // The minimum of 18 equals the badge's height, so a short text never makes it narrower than it
    // is high.
    badgeWidth = std::max(18.0f, detail::TextWidth(environmentBadge_->Content(), font) + 12);
  }

  float labelWidth = std::ceil(installLabel_->Measure().Width);
  // What the label may use once the picker and a gap of 8 are taken off. From x = 16 to right =
  // 400 with a picker of 120, that is 256; a badge of 130 leaves 118, enough for a label of 90.
  // With right = 300 only 18 would remain, less than the 48 the label needs, so the badge is
  // dropped and room is 156 again.
  float open = right - x - 8 - pickerWant;
  float room = badgeShown ? open - (badgeWidth + 8) : open;
  if (badgeShown && std::min(48.0f, labelWidth) > room) {
    badgeShown = false;
    room = open;
  }
  // A long label is cut down to as little as 48 before it is hidden; a shorter one must fit whole.
  bool labelShown = labelWidth > 0 && std::min(48.0f, labelWidth) <= room;
  installLabel_->SetIsVisible(labelShown);
  if (labelShown) {
    float width = std::min(labelWidth, room);
    Place(*installLabel_, gfx::Rect::FromXYWH(x, c - 10, width, 20));
    installLabel_->SetPlacedThisFrame(true);
    x += width + 8;
  }

  // Even with everything else given up the space may be too small, so the picker shrinks with it,
  // down to 0 but never to a negative width.
  float pickerWidth = std::min(pickerWant, std::max(0.0f, right - x));
  Place(*environmentPicker_, gfx::Rect::FromXYWH(x, c - 14, pickerWidth, 28));
  environmentPicker_->SetPlacedThisFrame(true);

  environmentBadge_->SetIsVisible(badgeShown);
  if (badgeShown) {
    Place(*environmentBadge_, gfx::Rect::FromXYWH(x + pickerWidth + 8, c - 9, badgeWidth, 18));
    environmentBadge_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void AppBar::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  canvas.DrawRect(b, detail::FillPaint(colors.Surface));
  // Half a unit up, a line of width 1 covers exactly the last row inside the bar.
  canvas.DrawLine(b.Left, b.Bottom - 0.5f, b.Right, b.Bottom - 0.5f, detail::StrokePaint(colors.Border, 1));
  if (auto color = EnvironmentColor(CurrentKind(), theme.get())) {
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + 3), detail::FillPaint(*color));
    environmentBadge_->SetBackground(*color);
  }
  installLabel_->SetColor(colors.TextMuted);
}

}  // namespace tirsane
