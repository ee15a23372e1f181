/*
 * Declares a page that keeps the last overview and one chosen category and draws its body from
 * those two. Data comes in through Show, and the user's wish to switch enforcement goes out
 * through EnforcementRequested. category_, shown_ and the marked row have to agree, so category_
 * is assigned only in Select and shown_ only in ShowCategories. The accessors hand out the live
 * controls and state for reading what is on show.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "modules/administration/services/SecurityOverview.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class SettingsFrame;
}
namespace tirsane {
class Button;
class Dialog;
class InfoBar;
class Label;
class ListView;
class StackPanel;
class TextBox;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::administration {

// The page behind "Security": enforcement, Graph consent and administrators as the security service
// read them. It never calls the platform: switching enforcement raises EnforcementRequested and the
// controller hands back the re-read overview through Show.
class SecurityPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  using Fact = std::pair<std::string, std::string>;
  // Carries why a read failed without the type of its value, so that Select can treat Config and
  // Consent failures alike.
  struct UnansweredRead {
    std::optional<std::string> Detail;
    PlatformReach Reach = PlatformReach::Unreachable;
  };

  static const std::vector<std::string>& Categories();

  SecurityPage();

  // Redraws the selected category from the overview.
  void Show(const SecurityOverview& overview);
  // Layout uses this width in place of the page's own; 0 goes back to the bounds.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // The detail and reach of an answer that was not answered; none for an answered or absent one.
  template <class T>
  static std::optional<UnansweredRead> Unanswered(const PlatformAnswer<T>* answer) {
    // A null answer and an answered one give the same result, so the caller has to check
    // separately that there is an overview, as Select does.
    if (!answer || answer->IsAnswered()) return std::nullopt;
    return UnansweredRead{answer->Detail, answer->Reach};
  }

  // The enforcement the user asks for.
  base::Event<bool> EnforcementRequested;

  // In row order: an index from the list counts within this vector.
  const std::vector<std::string>& ShownCategories() const { return shown_; }
  // May name a category the search has hidden, in which case no row is marked.
  const std::optional<std::string>& Category() const { return category_; }
  // Empty while the notice stands in for an unanswered read.
  const std::vector<Fact>& Facts() const { return facts_; }
  // Select replaces the panel, so a pointer copied before a redraw refers to the old body.
  const std::shared_ptr<tirsane::StackPanel>& Body() const { return body_; }
  const std::shared_ptr<tirsane::Label>& StatusLabel() const { return status_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& Toggle() const { return toggle_; }
  const std::shared_ptr<tirsane::InfoBar>& Notice() const { return notice_; }
  const std::shared_ptr<tirsane::ListView>& CategoryList() const { return list_; }
  const std::shared_ptr<tirsane::TextBox>& SearchBox() const { return search_; }
  const std::shared_ptr<tirsane::Button>& CopyButton() const { return copy_; }
  const std::shared_ptr<tirsane::Button>& ConsentPageButton() const { return consentPage_; }
  const std::shared_ptr<tirsane::Button>& TransferButton() const { return transfer_; }
  // Set when switching off asks for confirmation, and null again once Confirm has run.
  const std::shared_ptr<tirsane::Dialog>& ConfirmationDialog() const { return confirm_; }
  const std::shared_ptr<markup::SettingsFrame>& Frame() const { return frame_; }

  void Layout() override;

 private:
  void ShowCategories(const std::string& filter);
  void Select(const std::string& category);
  void MarkSelected();
  void DrawEnforcement(const SecurityState& state);
  void DrawConsent(const GraphConsent& consent);
  void DrawAdministrators(const SecurityState& state);
  void AddFacts();
  void OnToggled(bool on);
  std::shared_ptr<tirsane::Dialog> ConfirmDialog();
  void Confirm(bool turnOff);
  void CopyConsentUrl();

  std::shared_ptr<tirsane::ListView> list_;
  std::shared_ptr<tirsane::TextBox> search_;
  std::vector<std::string> shown_;
  std::shared_ptr<tirsane::Label> status_;
  std::shared_ptr<tirsane::ToggleSwitch> toggle_;
  std::shared_ptr<tirsane::InfoBar> notice_;
  std::shared_ptr<tirsane::Button> copy_;
  std::shared_ptr<tirsane::Button> consentPage_;
  std::shared_ptr<tirsane::Button> transfer_;
  std::shared_ptr<markup::SettingsFrame> frame_;
  std::shared_ptr<tirsane::StackPanel> body_;
  // Empty until the first Show; Select draws "Not read yet" for that state.
  std::optional<SecurityOverview> overview_;
  std::optional<std::string> category_;
  std::vector<Fact> facts_;
  std::shared_ptr<tirsane::Dialog> confirm_;
  // True only while DrawEnforcement sets the switch, which is how OnToggled tells a redraw from
  // the user.
  bool settingToggle_ = false;
  float collapseWidth_ = 0;
};

}  // namespace modules::administration
