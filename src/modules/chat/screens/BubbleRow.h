#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/contracts/ChatToolEvent.h"
#include "modules/chat/screens/BubbleText.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class MarkdownView;
class ProgressRing;
class StackPanel;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

class ApprovalView;
class ChatActivityBlock;
class ChatApproval;
class ChatPanel;
class Thumbnail;

// One message of the transcript. A user row is a tinted bubble with the text and attached pictures; an
// assistant row is a body of Markdown segments cut by tool lines, tool pictures and approval cards,
// with the tool activity block, a waiting ring while nothing has arrived, and the end marks.
class BubbleRow : public tirsane::Panel {
 public:
  // A call of this reply as the activity block lists it.
  struct TrackedCall {
    std::string Name;
    std::string Label;
    bool Done = false;
    bool Failed = false;
  };

  // The row shares the pane's message: a long text is held once.
  BubbleRow(ChatPanel* pane, std::shared_ptr<const ChatMessage> message, bool streaming);
  ~BubbleRow() override;

  const ChatMessage& Message() const { return *message_; }
  bool IsUser() const { return user_; }
  bool HasBody() const { return body_ != nullptr; }
  bool IsWaiting() const { return waiting_; }
  void SetWaiting(bool value) { Assign(waiting_, value); }
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool value) { Assign(highlighted_, value); }

  void ApplyText(const std::string& tail);
  void ApplyToolLine(const ChatToolEvent& event);
  void ShowToolImage(const ChatToolEvent& event);
  void TrackActivity(const ChatToolEvent& event);
  // The card of the approval, added to the body; null for a row without one.
  std::shared_ptr<ApprovalView> ApplyApproval(const std::shared_ptr<ChatApproval>& approval);
  void CompleteStreaming(bool stopped);
  void ShowError(const std::string& message, std::function<void()> retry);
  void ApplyDensity(const ChatDensity& density);
  void ApplyFontScale(float scale);
  // The user text, or the Markdown of every segment; what the find bar searches.
  std::string TextForTest() const;
  // A long user text is shown a part at a time: the button that shows more, null once the whole text is
  // shown.
  const std::shared_ptr<tirsane::Button>& ShowMoreButton() const { return more_; }
  void ShowMore();
  // A text shown a part at a time is copied whole by its own button: what was copied, false without a
  // clipboard.
  const std::shared_ptr<tirsane::Button>& CopyButton() const { return copy_; }
  bool CopyWhole();

  const std::shared_ptr<tirsane::StackPanel>& Body() const { return body_; }
  const std::shared_ptr<ChatActivityBlock>& Activity() const { return activity_; }
  bool ActivityReplacedLines() const { return activityReplaced_; }
  const std::vector<TrackedCall>& Tracked() const { return tracked_; }
  const std::vector<std::shared_ptr<Thumbnail>>& Thumbnails() const { return thumbnails_; }
  const std::vector<std::shared_ptr<tirsane::MarkdownView>>& Segments() const { return segments_; }
  const std::shared_ptr<tirsane::TextBlock>& StoppedText() const { return stopped_; }
  const std::shared_ptr<tirsane::TextBlock>& ErrorText() const { return error_; }
  const std::shared_ptr<tirsane::Button>& RetryButton() const { return retry_; }

  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;

 private:
  void NewTailSegment(const std::string& text);
  void ApplyDensityTo(tirsane::MarkdownView& segment) const;
  void EndActivity(bool failed, bool stopped);
  float PlaceMeasured(tirsane::UiElement& element, float x, float y, float width, float minHeight);
  void ShowUserText(int units);

  ChatPanel* pane_;
  std::shared_ptr<const ChatMessage> message_;
  bool user_;
  ChatDensity density_;
  std::shared_ptr<tirsane::Panel> bubble_;
  std::shared_ptr<tirsane::TextBlock> userText_;
  // The user text as shown, where files attached to it read otherwise than they were sent; it views
  // message_'s text.
  BubbleText::Shown displayed_;
  int shownUnits_ = 0;
  std::size_t shownBytes_ = 0;
  std::shared_ptr<tirsane::Button> more_;
  std::shared_ptr<tirsane::Button> copy_;
  std::vector<std::shared_ptr<Thumbnail>> thumbnails_;
  std::shared_ptr<tirsane::StackPanel> body_;
  std::vector<std::shared_ptr<tirsane::MarkdownView>> segments_;
  std::shared_ptr<tirsane::ProgressRing> ring_;
  bool waiting_ = false;
  std::vector<TrackedCall> tracked_;
  std::shared_ptr<ChatActivityBlock> activity_;
  bool activityReplaced_ = false;
  std::shared_ptr<tirsane::TextBlock> stopped_;
  std::shared_ptr<tirsane::TextBlock> error_;
  std::shared_ptr<tirsane::Button> retry_;
  bool highlighted_ = false;
};

}  // namespace modules::chat
