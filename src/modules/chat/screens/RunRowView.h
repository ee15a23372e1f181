#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "tirsane/scene/Panel.h"

namespace base {
class TimeProvider;
}
namespace tirsane {
class Button;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

class ChatActivityBlock;

// One run as the runs page lists it: the chat panel's activity block with the run's origin and runner
// chips on its summary line, Stop while the run goes, and its finish time (with "Retry now" for a skipped
// schedule window) once it has ended. The block's height decides the row's.
class RunRowView : public tirsane::Panel {
 public:
  // Draws nothing; takes the clicks on the session origin chip.
  class ClickTarget final : public tirsane::UiElement {
   public:
    base::Event<> Clicked;
    void OnDraw(tirsane::gfx::Canvas&) override {}
    void OnClick() override { Clicked.Invoke(); }
  };

  // One chip as Draw draws it.
  struct Chip {
    std::string Text;
    tirsane::gfx::Rect Bounds;
    bool Session = false;
  };

  // A finished row's height before its first layout: a collapsed block's.
  static constexpr float CollapsedHeight = 46;

  // Without a clock the block keeps its own.
  RunRowView(ChatRunRow row, std::shared_ptr<base::TimeProvider> clock, bool expandWhileRunning);

  const ChatRunRow& Row() const { return row_; }
  const std::shared_ptr<ChatActivityBlock>& Block() const { return block_; }
  const std::shared_ptr<ClickTarget>& OriginTarget() const { return originTarget_; }
  // Null on a finished row.
  const std::shared_ptr<tirsane::Button>& StopButton() const { return stop_; }
  // Null unless the row is a finished, retryable one.
  const std::shared_ptr<tirsane::Button>& RetryButton() const { return retry_; }
  // Null on a running row.
  const std::shared_ptr<tirsane::TextBlock>& FinishedText() const { return finished_; }
  // What the run gave back, under the block, selectable; null when it gave nothing.
  const std::shared_ptr<tirsane::TextBlock>& OutputText() const { return output_; }
  // The chips that fit before the buttons or the finish time, as of the last layout.
  std::vector<Chip> Chips() const;

  base::Event<> StopRequested;
  base::Event<> RetryRequested;
  base::Event<> OpenSessionRequested;

  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;

 private:
  // Where the chips start and the baseline they sit on: after the block's summary line, or after its
  // title when the summary is empty.
  float ChipsLeft() const;
  float ChipsBaseline() const;
  std::optional<tirsane::gfx::Rect> OriginChipRect() const;

  ChatRunRow row_;
  std::shared_ptr<ChatActivityBlock> block_;
  std::shared_ptr<ClickTarget> originTarget_;
  std::shared_ptr<tirsane::Button> stop_;
  std::shared_ptr<tirsane::Button> retry_;
  std::shared_ptr<tirsane::TextBlock> finished_;
  std::shared_ptr<tirsane::TextBlock> output_;
  // The left edge of the Stop button or of the finish time.
  float controlsLeft_ = 0;
};

}  // namespace modules::chat
