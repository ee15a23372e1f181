/*
 * Draws the start flow's current step as one column of controls and turns clicks into calls on the
 * flow. Each change the flow reports runs Show, which empties the column and fills it again from
 * the flow's step, connection and message. Clicks discard the task they start, so an outcome
 * becomes visible only through a later change. Show has to run on the drawing thread, which it
 * checks first.
 */
#include "host/startup/StartScreen.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "host/install/InstallConnection.h"
#include "host/start/InstallStart.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {

using tirsane::ButtonVariant;
using tirsane::IconGlyph;
namespace gfx = tirsane::gfx;

namespace {

constexpr float ColumnMaxWidth = 440;
constexpr float ColumnMargin = 24;
constexpr float ColumnMinTop = 40;
constexpr float ColumnTopShare = 0.18f;
constexpr float ControlHeight = 32;
constexpr float TitleHeight = 44;

}  // namespace

StartScreen::StartScreen(std::string title, std::shared_ptr<InstallStart> start)
    : title_(std::move(title)), start_(std::move(start)) {
  if (!start_) throw base::ArgumentNullException("start");

  address_ = std::make_shared<tirsane::TextBox>();
  address_->SetPlaceholder(std::string(InstallConnection::ExampleHost));
  // Only the height matters here, as for the other controls: the column stretches its children to
  // its own width.
  address_->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, ControlHeight));
  // Enter in the box connects exactly as the Connect button does.
  submitted_ = address_->Submitted.SubscribeScoped(
      [flow = start_](const std::string& text) { (void)flow->ConnectAsync(text); });

  column_ = std::make_shared<tirsane::StackPanel>();
  column_->SetSpacing(14);
  column_->SetStretchCross(true);
  AddChild(column_);

  // Capturing the bare pointer works because changed_ is a member, so the subscription ends with
  // the screen.
  changed_ = start_->Changed().SubscribeScoped([this](const std::optional<std::string>&) { Show(); });
  // The event tells of later changes, so the step the flow already stands at is drawn here.
  Show();
}

void StartScreen::Layout() {
  const gfx::Rect b = Bounds();
  // At 1000 wide the column takes its full 440 and starts at 280; at 360 it shrinks to 312 with a
  // margin of 24 on each side. Before the first bounds arrive the width would be negative, so it
  // is held at 0.
  const float width = std::min(ColumnMaxWidth, std::max(0.0f, b.Width() - 2 * ColumnMargin));
  const float left = b.Left + (b.Width() - width) / 2;
  // A height of 800 puts the top at 144; at 200 the share is just 36, so the minimum of 40
  // applies.
  const float top = b.Top + std::max(ColumnMinTop, ColumnTopShare * b.Height());
  // If the window is shorter than the top offset, the column gets height 0 rather than a negative
  // one.
  column_->SetBounds(gfx::Rect::FromLTRB(left, top, left + width, std::max(top, b.Bottom)));
  column_->Layout();
}

void StartScreen::Show() {
  CheckDrawThread();
  // The old controls go with the column; the address box survives because address_ also holds it.
  column_->ClearChildren();
  const InstallStart& flow = *start_;
  const StartStep step = flow.Step();
  const auto connection = flow.Connection();
  // Steps reached before an install is chosen have no connection; the empty names keep the code
  // below free of null checks.
  const std::string installName = connection ? connection->Name : std::string();
  const std::string installHost = connection ? connection->Host : std::string();

  switch (step) {
    case StartStep::FindCompany:
      AddTitle("Sign in to " + title_);
      AddText("Sign in with your work account to see your companies.");
      AddButton("Sign in with Microsoft", IconGlyph::SignIn, ButtonVariant::Primary,
                [](InstallStart& f) { return f.FindAsync(); });
      AddButton("Enter an address instead", IconGlyph::Link, ButtonVariant::Subtle,
                [](InstallStart& f) { return f.EnterAddressAsync(); });
      break;
    case StartStep::ChooseCompany: {
      // Known companies become one button each, with the address box as the second way in. With
      // none, the address box is the main way and its button becomes the primary one.
      const auto companies = start_->Companies();
      if (!companies.empty()) {
        AddTitle("Choose your company");
        for (const auto& company : companies) {
          // The host is captured by value, since the list is a local that is gone by the time of a
          // click.
          AddButton(company.Name + " \u00B7 " + company.Host, IconGlyph::None, ButtonVariant::Primary,
                    [host = company.Host](InstallStart& f) { return f.PickAsync(host); });
        }
        AddText("Or add another company by its Quarnix address.");
        column_->AddChild(address_);
        // The box is captured, not its text, so the click sends what it holds at that moment.
        AddButton("Add a company", IconGlyph::Link, ButtonVariant::Subtle,
                  [box = address_](InstallStart& f) { return f.ConnectAsync(box->Text()); });
      } else {
        AddTitle("Connect to Quarnix");
        AddText("Enter your company's Quarnix address. Your IT admin has it.");
        column_->AddChild(address_);
        AddButton("Connect", IconGlyph::Link, ButtonVariant::Primary,
                  [box = address_](InstallStart& f) { return f.ConnectAsync(box->Text()); });
      }
      AddFinderButton();
      break;
    }
    case StartStep::SignInNeeded:
      AddTitle("Sign in to " + installName);
      AddText(title_ + " uses your work account at " + installHost + ".");
      AddButton("Sign in with Microsoft", IconGlyph::SignIn, ButtonVariant::Primary,
                [](InstallStart& f) { return f.SignInAsync(); });
      AddButton("Use another company", IconGlyph::None, ButtonVariant::Subtle,
                [](InstallStart& f) { return f.ChangeInstallAsync(); });
      break;
    // No sentence of its own: the reason, when the flow gives one, is the message added after the
    // switch.
    case StartStep::Refused:
      AddTitle("You can't open this app yet");
      AddButton("Sign in with another account", IconGlyph::Person, ButtonVariant::Primary,
                [](InstallStart& f) { return f.SignOutAsync(); });
      AddButton("Use another company", IconGlyph::None, ButtonVariant::Subtle,
                [](InstallStart& f) { return f.ChangeInstallAsync(); });
      break;
    case StartStep::ChooseEnvironment:
      AddTitle("Choose an environment");
      AddText(installName + " has more than one environment. Pick the one to work in.");
      for (const auto& environment : flow.Environments()) {
        AddButton(environment, IconGlyph::None, ButtonVariant::Primary,
                  [environment](InstallStart& f) { return f.ChooseEnvironmentAsync(environment); });
      }
      break;
    // Offers no button, so the user cannot start another operation from the column while the
    // application is composed.
    case StartStep::Opening:
      AddTitle("Opening " + title_ + "\u2026");
      break;
    case StartStep::OpenFailed:
      AddTitle(title_ + " couldn't open");
      AddButton("Try again", IconGlyph::None, ButtonVariant::Primary,
                [](InstallStart& f) { return f.RetryAsync(); });
      AddButton("Use another company", IconGlyph::None, ButtonVariant::Subtle,
                [](InstallStart& f) { return f.ChangeInstallAsync(); });
      break;
    case StartStep::Working:
      // Names the install once one is known, and the application before that.
      AddTitle(connection ? installName : title_);
      break;
  }

  const auto message = flow.Message();
  if (message && !message->empty()) {
    const auto& colors = tirsane::Theme::Current()->Colors;
    // The same message field carries progress and failures; the step decides the colour. Text
    // during Working is muted, while text on a step that waits for the user is shown as a failure.
    const bool underWay = step == StartStep::Working || step == StartStep::Opening;
    AddText(*message, underWay ? colors.TextMuted : colors.StatusFail);
  }
  // The new children have no positions yet, and a change of step brings no resize with it.
  Layout();
}

void StartScreen::AddTitle(std::string text) {
  auto title = std::make_shared<tirsane::Label>();
  title->SetText(std::move(text));
  title->SetFontSize(24);
  title->SetBold(true);
  title->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, TitleHeight));
  column_->AddChild(title);
}

void StartScreen::AddText(std::string text, std::optional<gfx::Color> color) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(14);
  block->SetLineSpacing(1.4f);
  // Without a colour the block keeps its own default.
  if (color) block->SetColor(color);
  column_->AddChild(block);
}

// The button holds the flow and the operation itself, so a click does not reach back into the
// screen.
void StartScreen::AddButton(std::string label, IconGlyph glyph, ButtonVariant variant, Operation operation) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(label));
  button->SetGlyph(glyph);
  button->SetVariant(variant);
  button->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, ControlHeight));
  // The click starts the operation and does not wait: the flow reports back through its steps.
  button->Clicked.Subscribe([flow = start_, operation = std::move(operation)] { (void)operation(*flow); });
  column_->AddChild(button);
}

void StartScreen::AddFinderButton() {
  // The finder is optional: without one, looking up companies by account is not offered here.
  if (!start_->Finder()) return;
  AddButton("Find companies with another account", IconGlyph::Person, ButtonVariant::Subtle,
            [](InstallStart& f) { return f.FindAsync(); });
}

}  // namespace host
