/*
 * Builds a centred column of title, paragraph, facts card, actions and note once in the
 * constructor; later calls change only texts, offered buttons, colours and sizes. ShowFacts writes
 * the values, and the next Layout measures the wrapped ones, grows their rows and the card, and
 * keeps single-line values inside their cells. A fact value is a TextBlock where its style wraps
 * and a Label otherwise, so code that touches the values tests the type first. The sign-in button
 * exists from the start but is shown only while it is in the action row.
 */
#include "modules/administration/screens/SessionPage.h"

#include <algorithm>

#include "modules/administration/screens/PageParts.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/Orientation.h"
#include "tirsane/theme/Theme.h"

namespace modules::administration {

using page_parts::Sized;
using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

// The heights for facts of one line each. FitWrappedFacts adds to both when a value takes more
// lines, so they are also the sizes the card shrinks back to.
constexpr float kFactRow = 30;
constexpr float kCardHeight = 130;

// What a fact value shows, whichever control shows it.
void SetFact(tirsane::UiElement& value, const std::string& text) {
  // SetText is called on the concrete class, hence the casts. An element of neither type is left
  // unchanged.
  if (auto* label = dynamic_cast<tirsane::Label*>(&value))
    label->SetText(text);
  else if (auto* block = dynamic_cast<tirsane::TextBlock*>(&value))
    block->SetText(text);
}

// The counterpart of SetFact: it reads back from the same two types and gives an empty string for
// any other.
std::string FactOf(const tirsane::UiElement& value) {
  if (const auto* label = dynamic_cast<const tirsane::Label*>(&value)) return label->Text();
  if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&value)) return block->Text();
  return std::string();
}

}  // namespace

// The three labels and styles are matched by row. iconColour may be empty, and then Layout does
// not set the icon's colour.
SessionPage::SessionPage(const std::string& glyphName, const std::string& title,
                         const std::array<std::string, 3>& labels, const std::array<FactStyle, 3>& styles,
                         IconColour iconColour)
    : iconColour_(std::move(iconColour)) {
  icon_ = Sized(std::make_shared<tirsane::Icon>(), 24, 24);
  icon_->SetGlyph(page_parts::Glyph(glyphName));
  icon_->SetStrokeWidth(1.6f);
  title_ = Sized(std::make_shared<tirsane::Label>(), 520, 24);
  title_->SetText(title);
  title_->SetFontSize(17);
  title_->SetBold(true);
  auto titleRow = Sized(std::make_shared<tirsane::StackPanel>(), 560, 26);
  titleRow->SetOrientation(tirsane::Orientation::Horizontal);
  titleRow->SetSpacing(10);
  titleRow->AddChild(icon_);
  titleRow->AddChild(title_);

  paragraph_ = Sized(std::make_shared<tirsane::TextBlock>(), 560, 60);
  paragraph_->SetFontSize(13);

  auto facts = std::make_shared<tirsane::Grid>();
  facts->SetColumns({{0, GridUnitType::Auto}, GridLength::Star(1)});
  facts->SetRows(
      {{kFactRow, GridUnitType::Pixel}, {kFactRow, GridUnitType::Pixel}, {kFactRow, GridUnitType::Pixel}});
  facts->SetColumnSpacing(12);  // kFactColumnSpacing in Layout
  facts->SetRowSpacing(0);
  for (int row = 0; row < 3; ++row) {
    auto label = std::make_shared<tirsane::Label>();
    label->SetText(labels[row]);
    label->SetFontSize(12.5f);
    label->SetAutoSize(true);
    label->SetVerticalAlignment(tirsane::Alignment::Center);
    facts->Add(label, row, 0);
    factLabels_[row] = label;
    // The choice made here is permanent for the row: Layout and FitWrappedFacts later find out by
    // type which values may wrap.
    if (styles[row].Wraps) {
      auto value = std::make_shared<tirsane::TextBlock>();
      value->SetFontSize(styles[row].Size);
      value->SetFixedPitch(styles[row].FixedPitch);
      value->SetTextAlignment(tirsane::Alignment::End);
      value->SetVerticalAlignment(tirsane::Alignment::Center);
      // One line until it has wrapped, so that the first frame already centres it in its row.
      value->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, value->LineHeight()));
      facts->Add(value, row, 1);
      factValues_[row] = value;
    } else {
      auto value = std::make_shared<tirsane::Label>();
      value->SetFontSize(styles[row].Size);
      value->SetFixedPitch(styles[row].FixedPitch);
      value->SetAutoSize(true);
      value->SetHorizontalAlignment(tirsane::Alignment::End);
      value->SetVerticalAlignment(tirsane::Alignment::Center);
      facts->Add(value, row, 1);
      factValues_[row] = value;
    }
  }
  facts_ = facts;
  factsCard_ = Sized(std::make_shared<tirsane::Card>(), 560, kCardHeight);
  factsCard_->SetPadding(14);
  factsCard_->SetCornerRadius(8);
  factsCard_->SetBorderWidth(1);
  factsCard_->SetElevated(true);
  factsCard_->SetShowBorder(true);
  factsCard_->AddChild(facts);

  actionRow_ = Sized(std::make_shared<tirsane::StackPanel>(), 560, 28);
  actionRow_->SetOrientation(tirsane::Orientation::Horizontal);
  actionRow_->SetSpacing(8);
  note_ = Sized(std::make_shared<tirsane::TextBlock>(), 560, 32);
  note_->SetFontSize(11.5f);

  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(16);
  // The element type is spelled out because the five parts are pointers to different classes,
  // which a bare braced list could not deduce. Their order is the order down the page.
  for (const auto& part : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           titleRow, paragraph_, factsCard_, actionRow_, note_})
    stack->AddChild(part);

  // Not added to the action row here; only Offer puts it there.
  signIn_ = page_parts::MakeButton("Sign in", "login", tirsane::ButtonVariant::Primary, 90);
  signIn_->Clicked.Subscribe([this] { SignInRequested.Invoke(); });

  // Equal star tracks on both sides keep the 560 by 420 middle cell in the centre.
  SetColumns({GridLength::Star(1), {560, GridUnitType::Pixel}, GridLength::Star(1)});
  SetRows({GridLength::Star(1), {420, GridUnitType::Pixel}, GridLength::Star(1)});
  SetColumnSpacing(0);
  SetRowSpacing(0);
  Add(stack, 1, 1);
}

bool SessionPage::OffersSignIn() const {
  return Offers(signIn_);
}

void SessionPage::OfferSignIn(bool offer) {
  CheckDrawThread();
  Offer(signIn_, offer);
}

// Changes only the texts. Row heights and the card follow in the next Layout, once the wrapped
// lines can be counted.
void SessionPage::ShowFacts(const std::string& first, const std::string& second, const std::string& third) {
  CheckDrawThread();
  SetFact(*factValues_[0], first);
  SetFact(*factValues_[1], second);
  SetFact(*factValues_[2], third);
}

std::array<std::string, 3> SessionPage::FactTexts() const {
  return {FactOf(*factValues_[0]), FactOf(*factValues_[1]), FactOf(*factValues_[2])};
}

// Needs a finished Grid::Layout, because the line count depends on the width the values were
// given. With a line height of 16, a value of three lines makes its row 30 + 2 * 16 = 62 and the
// card 130 + 32 = 162.
bool SessionPage::FitWrappedFacts() {
  std::vector<tirsane::GridLength> rows;
  float extra = 0;
  for (const auto& value : factValues_) {
    float height = kFactRow;
    if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(value.get())) {
      // Each line past the first adds its height; the row keeps the one-line row's margins.
      const float lines = static_cast<float>(std::max(1, block->LineCount()));
      height += (lines - 1) * block->LineHeight();
    }
    extra += height - kFactRow;
    rows.push_back({height, GridUnitType::Pixel});
  }
  // Unchanged rows end the work here, which spares Layout its second pass.
  if (rows == facts_->Rows()) return false;
  facts_->SetRows(rows);
  const auto& card = factsCard_->Bounds();
  // Only the height changes; position and width stay as the layout set them.
  SelfSize(*factsCard_, tirsane::gfx::Rect::FromXYWH(card.Left, card.Top, card.Width(), kCardHeight + extra));
  return true;
}

// Membership in the action row is the only record of an offer; there is no flag to keep in step.
bool SessionPage::Offers(const std::shared_ptr<tirsane::Button>& button) const {
  const auto& row = actionRow_->Children();
  return std::find(row.begin(), row.end(), button) != row.end();
}

void SessionPage::Offer(const std::shared_ptr<tirsane::Button>& button, bool offer) {
  // Without this test, offering a button twice would insert it twice.
  if (Offers(button) == offer) return;
  // Insertion is at the front, so offering one button and then another leaves the later one first.
  if (offer)
    actionRow_->InsertChild(0, button);
  else
    actionRow_->RemoveChild(button.get());
}

void SessionPage::Layout() {
  // appliedTheme_ starts out null, so the first layout with a theme applies its colours. The
  // pointers are compared, so it takes a different theme object to apply them again.
  if (auto theme = tirsane::Theme::Current(); theme != appliedTheme_) {
    appliedTheme_ = theme;
    const auto& colours = theme->Colors;
    paragraph_->SetColor(colours.TextMuted);
    note_->SetColor(colours.TextDisabled);
    for (const auto& label : factLabels_) label->SetColor(colours.TextMuted);
    // A wrapping value reads in the text colour, like the labels that show the other values.
    for (const auto& value : factValues_)
      if (auto* block = dynamic_cast<tirsane::TextBlock*>(value.get())) block->SetColor(colours.Text);
    if (iconColour_) icon_->SetColor(iconColour_(*theme));
  }
  Grid::Layout();
  // The second pass places everything by the new row heights.
  if (FitWrappedFacts()) Grid::Layout();
  // A value wider than its cell would run over its label: it keeps to the cell and ends in an ellipsis.
  constexpr float kFactColumnSpacing = 12;
  // Only Labels are cut; wrapping values grow downwards instead. With a label ending at 100 the
  // cell starts at 112, so a value from 60 to 500 is placed from 112 to 500.
  for (std::size_t row = 0; row < factValues_.size(); ++row) {
    if (!dynamic_cast<tirsane::Label*>(factValues_[row].get())) continue;
    const float cellLeft = factLabels_[row]->Bounds().Right + kFactColumnSpacing;
    const auto& value = factValues_[row]->Bounds();
    // The second test keeps the new rectangle from ending left of where it starts.
    if (value.Left < cellLeft && value.Right > cellLeft)
      Place(*factValues_[row], tirsane::gfx::Rect::FromLTRB(cellLeft, value.Top, value.Right, value.Bottom));
  }
}

}  // namespace modules::administration
