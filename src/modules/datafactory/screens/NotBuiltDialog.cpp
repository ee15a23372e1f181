/*
 * Shows one sentence under a title, with a Close button. The constructor wraps the sentence in a
 * body of fixed height, which serves as the dialog's content, and Body later reaches the text
 * block through that content.
 */
#include "modules/datafactory/screens/NotBuiltDialog.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

namespace {

// Both the height reported to the dialog and the height given to the text, so a longer sentence
// does not make the dialog grow.
constexpr float NoticeHeight = 64;

// The sentence across the top of the body, at the height the dialog sizes itself to.
class NoticeBody : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  explicit NoticeBody(std::string text) {
    text_->SetText(std::move(text));
    text_->SetFontSize(12.5f);
    AddChild(text_);
  }
  float PreferredHeight() const override { return NoticeHeight; }
  void Layout() override {
    const auto& b = Bounds();
    Place(*text_, tirsane::gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), NoticeHeight));
    Panel::Layout();
  }
  const std::shared_ptr<tirsane::TextBlock>& Text() const { return text_; }

 private:
  std::shared_ptr<tirsane::TextBlock> text_ = std::make_shared<tirsane::TextBlock>();
};

}  // namespace

NotBuiltDialog::NotBuiltDialog(std::string title, std::string body) {
  SetTitle(std::move(title));
  SetWidth(440);
  SetContent(std::make_shared<NoticeBody>(std::move(body)));
  auto close = std::make_shared<tirsane::Button>();
  close->SetText("Close");
  close->SetVariant(tirsane::ButtonVariant::Secondary);
  close->SetContentAlignment(tirsane::Alignment::Center);
  close->Clicked.Subscribe([this] { Close(); });
  Buttons().push_back(close);
  SyncChildren();
}

// The cast is unchecked and relies on the content still being the NoticeBody set in the
// constructor; putting in other content would make this call undefined.
const std::shared_ptr<tirsane::TextBlock>& NotBuiltDialog::Body() const {
  return static_cast<const NoticeBody&>(*Content()).Text();
}

}  // namespace modules::datafactory
