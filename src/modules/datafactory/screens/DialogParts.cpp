/*
 * Builds the small controls that dialogs share and lays out a confirmation body made from them.
 * ConfirmationLines creates its text lines and an initially closed error bar through the
 * DialogParts factories, adds them as children and keeps pointers to them. PreferredHeight and
 * Layout both measure lines through ConfirmationLineHeight, so the height asked for and the space
 * taken follow one rule. Once ShowBar has opened the bar, both also count its height and the gap
 * of 8.
 */
#include "modules/datafactory/screens/DialogParts.h"

#include <algorithm>

#include "application/relay/FailureSentence.h"
#include "base/Exceptions.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"

namespace modules::datafactory {

std::shared_ptr<tirsane::Button> DialogParts::FooterButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetContentAlignment(tirsane::Alignment::Center);
  return button;
}

std::string DialogParts::FailureSentence(const std::exception_ptr& error) {
  return application::FailureSentence(error);
}

std::shared_ptr<tirsane::TextBlock> DialogParts::Line(std::string text) {
  auto line = std::make_shared<tirsane::TextBlock>();
  line->SetText(std::move(text));
  line->SetFontSize(12.5f);
  return line;
}

std::shared_ptr<tirsane::TextBox> DialogParts::Box(std::string placeholder) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetPlaceholder(std::move(placeholder));
  return box;
}

std::shared_ptr<tirsane::InfoBar> DialogParts::ErrorBar(std::string title, bool open) {
  auto bar = std::make_shared<tirsane::InfoBar>();
  bar->SetSeverity(tirsane::InfoBarSeverity::Error);
  bar->SetTitle(std::move(title));
  bar->SetWrapMessage(true);
  bar->SetIsClosable(false);
  bar->SetIsOpen(open);
  return bar;
}

ConfirmationLines::ConfirmationLines(std::vector<std::string> lines)
    : bar_(DialogParts::ErrorBar("", false)) {
  // The reference is non-const so that each string can be moved into its control; the vector is
  // the constructor's own copy.
  for (std::string& text : lines) {
    lines_.push_back(DialogParts::Line(std::move(text)));
    AddChild(lines_.back());
  }
  AddChild(bar_);
}

void ConfirmationLines::ShowBar(std::string title, std::string message) {
  CheckDrawThread();
  bar_->SetTitle(std::move(title));
  bar_->SetMessage(std::move(message));
  bar_->SetIsOpen(true);
}

std::vector<std::string> ConfirmationLines::Texts() const {
  std::vector<std::string> texts;
  for (const auto& line : lines_) texts.push_back(line->Text());
  return texts;
}

namespace {

// A line is one pitch high unless it wrapped at the last layout: then it takes its drawn lines, so that
// what follows (the next line, the bar) does not cover it.
float ConfirmationLineHeight(const tirsane::TextBlock& line) {
  // With a LineHeight of 16, one drawn line gives max(20, 16) = 20 and three give 48.
  return std::max(DialogParts::LinePitch, static_cast<float>(line.LineCount()) * line.LineHeight());
}

}  // namespace

float ConfirmationLines::PreferredHeight() const {
  float lines = 0;
  for (const auto& line : lines_) lines += ConfirmationLineHeight(*line);
  if (!bar_->IsOpen()) return lines;
  // Two unwrapped lines and an open bar 50 high give 40 + 8 + 50 = 98. Before the first layout
  // there is no width to wrap the message at, hence the fallback.
  return lines + 8 +
         bar_->MeasuredHeight(Bounds().Width() > 0 ? Bounds().Width() : DialogParts::UnlaidBodyWidth);
}

void ConfirmationLines::Layout() {
  const auto& b = Bounds();
  float top = b.Top;
  for (const auto& line : lines_) {
    // How often the text wraps depends on its width, so the line is laid out at one pitch first;
    // only then is its real height known, and a taller one is placed again.
    Place(*line, tirsane::gfx::Rect::FromXYWH(b.Left, top, b.Width(), DialogParts::LinePitch));
    line->Layout();
    const float height = ConfirmationLineHeight(*line);
    if (height > DialogParts::LinePitch)
      Place(*line, tirsane::gfx::Rect::FromXYWH(b.Left, top, b.Width(), height));
    top += height;
  }
  if (bar_->IsOpen())
    Place(*bar_, tirsane::gfx::Rect::FromXYWH(b.Left, top + 8, b.Width(), bar_->MeasuredHeight(b.Width())));
  else
    Place(*bar_, tirsane::gfx::Rect());
  Panel::Layout();
}

}  // namespace modules::datafactory
