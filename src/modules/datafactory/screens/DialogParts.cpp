#include "modules/datafactory/screens/DialogParts.h"

#include "application/relay/RelayException.h"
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
  try {
    std::rethrow_exception(error);
  } catch (const application::RelayException& relayed) {
    return relayed.Fault().Message;
  } catch (...) {
    return base::ExceptionMessage(std::current_exception());
  }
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

ConfirmationLines::ConfirmationLines(std::vector<std::string> lines) {
  for (std::string& text : lines) {
    lines_.push_back(DialogParts::Line(std::move(text)));
    AddChild(lines_.back());
  }
}

std::vector<std::string> ConfirmationLines::Texts() const {
  std::vector<std::string> texts;
  for (const auto& line : lines_) texts.push_back(line->Text());
  return texts;
}

float ConfirmationLines::PreferredHeight() const {
  return DialogParts::LinePitch * static_cast<float>(lines_.size());
}

void ConfirmationLines::Layout() {
  const auto& b = Bounds();
  float top = b.Top;
  for (const auto& line : lines_) {
    Place(*line, tirsane::gfx::Rect::FromXYWH(b.Left, top, b.Width(), DialogParts::LinePitch));
    top += DialogParts::LinePitch;
  }
  Panel::Layout();
}

}  // namespace modules::datafactory
