#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/layout/Grid.h"

namespace tirsane {
class Button;
class Card;
class Icon;
class Label;
class StackPanel;
class TextBlock;
class ThemeData;
}  // namespace tirsane

namespace modules::administration {

// The card both session pages stand on while the session is not open: an icon and a title, a
// paragraph, three facts in a card, a row of actions and a closing note, centred in the page. The
// pages only show; the controller decides what they offer.
class SessionPage : public tirsane::Grid {
 public:
  struct FactStyle {
    float Size = 12.5f;
    bool FixedPitch = false;
    // A fact that tells the user what to do wraps, and the card grows; any other ends in an ellipsis.
    bool Wraps = false;
  };
  using IconColour = std::function<tirsane::gfx::Color(const tirsane::ThemeData&)>;

  bool OffersSignIn() const;
  // Puts the sign-in button first in the action row, or takes it out.
  void OfferSignIn(bool offer);
  void ShowFacts(const std::string& first, const std::string& second, const std::string& third);

  base::Event<> SignInRequested;

  const std::shared_ptr<tirsane::Label>& Title() const { return title_; }
  const std::shared_ptr<tirsane::Icon>& Glyph() const { return icon_; }
  const std::shared_ptr<tirsane::TextBlock>& Paragraph() const { return paragraph_; }
  const std::shared_ptr<tirsane::TextBlock>& Note() const { return note_; }
  const std::shared_ptr<tirsane::StackPanel>& ActionRow() const { return actionRow_; }
  const std::shared_ptr<tirsane::Button>& SignInButton() const { return signIn_; }
  const std::shared_ptr<tirsane::Card>& FactsCard() const { return factsCard_; }
  const std::array<std::shared_ptr<tirsane::Label>, 3>& FactLabels() const { return factLabels_; }
  // A Label each, or a TextBlock where the style wraps.
  const std::array<std::shared_ptr<tirsane::UiElement>, 3>& FactValues() const { return factValues_; }
  std::array<std::string, 3> FactTexts() const;

  // Applies the theme's colours when the theme changed since the last layout.
  void Layout() override;

 protected:
  SessionPage(const std::string& glyphName, const std::string& title,
              const std::array<std::string, 3>& labels, const std::array<FactStyle, 3>& styles,
              IconColour iconColour);

  // Moves a button into the front of the action row, or out of it; nothing when it already is so.
  void Offer(const std::shared_ptr<tirsane::Button>& button, bool offer);
  bool Offers(const std::shared_ptr<tirsane::Button>& button) const;

 private:
  // Gives each wrapping fact's row the height of its lines and the card the rows' sum; true when that
  // changed anything, so the page lays out again.
  bool FitWrappedFacts();

  std::shared_ptr<tirsane::Icon> icon_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::TextBlock> paragraph_;
  std::array<std::shared_ptr<tirsane::Label>, 3> factLabels_;
  std::array<std::shared_ptr<tirsane::UiElement>, 3> factValues_;
  std::shared_ptr<tirsane::Grid> facts_;
  std::shared_ptr<tirsane::Card> factsCard_;
  std::shared_ptr<tirsane::StackPanel> actionRow_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::Button> signIn_;
  IconColour iconColour_;
  std::shared_ptr<tirsane::ThemeData> appliedTheme_;
};

}  // namespace modules::administration
