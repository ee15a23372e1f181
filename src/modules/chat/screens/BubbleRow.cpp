/*
 * Draws one chat message as a row: the user's text and pictures, or a reply built as a stack of
 * markdown segments, tool lines, pictures and approval cards. The constructor picks the shape;
 * body_ stays null for a user message, so text and tool events are ignored there. Streamed text
 * goes to the last segment, and a picture or card starts a new one beneath itself. waiting_ keeps
 * the ring showing until text, an approval, the end or an error clears it. Layout works from top
 * to bottom and derives the row's height from its content.
 */
#include "modules/chat/screens/BubbleRow.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/ApprovalView.h"
#include "modules/chat/screens/BubbleText.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/ChatToolLine.h"
#include "modules/chat/screens/Thumbnail.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ProgressRing.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// A picture is decoded on the pool and lands on the pane's frame; the pane's work tracks it, and the
// pane's close stops it.
std::shared_ptr<Thumbnail> Decoding(ChatPanel& pane, const Bytes& bytes) {
  ChatPanel* tracker = &pane;
  return Thumbnail::Decoding(
      bytes, tirsane::FrameOf(pane),
      [tracker](base::Task<> task) { tracker->Working.Invoke(std::move(task)); }, pane.PictureDecodes());
}

}  // namespace

// user_ is read through the member message_, as the parameter has been moved from by then, so the
// class must declare message_ before user_.
BubbleRow::BubbleRow(ChatPanel* pane, std::shared_ptr<const ChatMessage> message, bool streaming)
    : pane_(pane),
      message_(std::move(message)),
      user_(message_->Role == ChatRole::User),
      density_(pane->Density()),
      bubble_(std::make_shared<tirsane::Panel>()) {
  bubble_->SetCornerRadius(10);
  // The bubble is only a backdrop, a sibling of the content rather than its parent, and takes no
  // pointer input.
  bubble_->SetIsHitTestVisible(false);
  AddChild(bubble_);
  if (user_) {
    bubble_->SetBackground(tirsane::Theme::Current()->Colors.Accent.WithAlpha(36));
    userText_ = std::make_shared<tirsane::TextBlock>();
    userText_->SetFontSize(13 * pane_->FontScale());
    userText_->SetSelectable(true);
    AddChild(userText_);
    displayed_ = BubbleText::Displayed(message_->Text);
    ShowUserText(BubbleText::ShownStep);
    if (message_->Images) {
      for (const auto& image : *message_->Images) {
        auto thumbnail = Decoding(*pane_, image.Data);
        thumbnail->Opened.Subscribe([pane](auto shown) { pane->ShowImage(std::move(shown)); });
        thumbnails_.push_back(thumbnail);
        AddChild(thumbnail);
      }
    }
    return;
  }
  body_ = std::make_shared<tirsane::StackPanel>();
  body_->SetSpacing(6);
  body_->SetStretchCross(true);
  body_->SetAutoSize(true);
  AddChild(body_);
  // A reply has a segment from the start, even an empty one. The methods that use segments_.back()
  // rely on this once they have checked body_.
  NewTailSegment(message_->Text);
  if (streaming) {
    ring_ = std::make_shared<tirsane::ProgressRing>();
    ring_->SetIsIndeterminate(true);
    AddChild(ring_);
    waiting_ = true;
  }
}

BubbleRow::~BubbleRow() = default;

// Shows the text from its start up to a total of `units`, not that many more. It runs again for
// each "Show more" and replaces the text shown before.
void BubbleRow::ShowUserText(int units) {
  shownUnits_ = units;
  // Only the start of the text is read and copied: four bytes a unit is at least what may be shown, and
  // one byte more tells whether there is more.
  const std::size_t size = displayed_.Size();
  std::string head = displayed_.Head(4 * static_cast<std::size_t>(std::max(0, units)) + 1);
  shownBytes_ = BubbleText::ShownBytes(head, units);
  const bool whole = shownBytes_ >= size;
  // A part cut after a line ends without that line's break: no empty line stands over the button.
  const bool lineEnds = !whole && shownBytes_ > 0 && head[shownBytes_ - 1] == '\n';
  // A dropped line break still counts in shownBytes_: if 1000 of 5000 bytes are shown and the last
  // is a break, the text block gets 999 bytes and the button says what 4000 bytes come to.
  head.resize(shownBytes_ - (lineEnds ? 1 : 0));
  userText_->SetText(std::move(head));
  if (whole) {
    // Only "Show more" goes once the whole text stands. "Copy all" stays on a message that was
    // once cut, and a message short enough from the start gets neither button.
    if (more_) RemoveChild(more_.get());
    more_.reset();
    return;
  }
  if (!copy_) {
    // What the bubble shows is a part: the whole message is taken out by its own button.
    copy_ = std::make_shared<tirsane::Button>();
    copy_->SetVariant(tirsane::ButtonVariant::Secondary);
    copy_->SetFontSize(12);
    copy_->SetText("Copy all");
    copy_->SetTooltip("Copy the whole message (" + BubbleText::SizeText(message_->Text.size()) + ")");
    copy_->Clicked.Subscribe([this] { CopyWhole(); });
    AddChild(copy_);
  }
  if (!more_) {
    more_ = std::make_shared<tirsane::Button>();
    more_->SetVariant(tirsane::ButtonVariant::Secondary);
    more_->SetFontSize(12);
    more_->Clicked.Subscribe([this] { ShowMore(); });
    AddChild(more_);
  }
  // The button is made once, but its label is set again on each call because the rest shrinks.
  more_->SetText("Show more (" + BubbleText::SizeText(size - shownBytes_) + " left)");
}

// Copies the message's own text, not the displayed form or the part shown. It returns false, with
// the label unchanged, when the row is in no scene or the scene has no clipboard.
bool BubbleRow::CopyWhole() {
  CheckDrawThread();
  auto* scene = Scene();
  if (!scene || !scene->Clipboard()) return false;
  scene->Clipboard()->SetText(message_->Text);
  if (copy_) copy_->SetText("Copied");
  return true;
}

void BubbleRow::ShowMore() {
  CheckDrawThread();
  if (!more_) return;
  ShowUserText(shownUnits_ + BubbleText::ShownStep);
}

void BubbleRow::ApplyDensityTo(tirsane::MarkdownView& segment) const {
  using D = tirsane::MarkdownView::Density;
  segment.SetDensity(D::LineHeight, density_.LineHeight);
  segment.SetDensity(D::ParagraphSpacing, density_.ParagraphSpacing);
  segment.SetDensity(D::ListItemSpacing, density_.ListItemSpacing);
  // Heading and code spacing have no settings of their own; they are derived and rounded to whole
  // numbers. A paragraph spacing of 10 gives 20 above a heading and 7 below it, and a message
  // spacing of 12 gives 8 around code.
  segment.SetDensity(D::HeadingSpacingAbove, std::nearbyint(density_.ParagraphSpacing * 2));
  segment.SetDensity(D::HeadingSpacingBelow, std::nearbyint(density_.ParagraphSpacing * 0.7f));
  segment.SetDensity(D::CodeBlockSpacing, std::nearbyint(density_.MessageSpacing * 0.67f));
}

// Adds a segment at the end of the body and makes it the tail that ApplyText fills. segments_ and
// the body's children must grow together, because ApplyToolLine looks the tail up among those
// children.
void BubbleRow::NewTailSegment(const std::string& text) {
  auto segment = std::make_shared<tirsane::MarkdownView>();
  segment->SetSelectable(true);
  ApplyDensityTo(*segment);
  segment->SetFontSize(13 * pane_->FontScale());
  segment->SetCodeWrapDefault(pane_->CodeWrap());
  segment->SetMarkdown(text);
  ChatPanel* pane = pane_;
  segment->LinkActivated.Subscribe([pane](const std::string& link) { pane->LinkActivated.Invoke(link); });
  segment->CodeWrapChanged.Subscribe([pane](bool wrap) { pane->SetCodeWrap(wrap); });
  segments_.push_back(segment);
  body_->AddChild(segment);
}

void BubbleRow::ApplyText(const std::string& tail) {
  CheckDrawThread();
  // An empty piece returns before waiting_ is cleared, so the ring stays until real text comes.
  if (!body_ || tail.empty()) return;
  // The view parses again only from the block the tail reaches, so the segment grows whole however long.
  segments_.back()->AppendMarkdown(tail);
  waiting_ = false;
}

void BubbleRow::ApplyToolLine(const ChatToolEvent& event) {
  CheckDrawThread();
  if (!body_) return;
  // An event that is not a start closes the newest running line of the same name, so of two
  // running calls to one tool the later is closed first. When none matches, the event gets a line
  // of its own below.
  if (event.Phase != ChatToolPhase::Started) {
    const auto& children = body_->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      auto* line = dynamic_cast<ChatToolLine*>(it->get());
      if (line && line->IsRunning() && line->ToolName() == event.Name) {
        line->Update(event);
        return;
      }
    }
  }
  // Above the text the tool line's segment holds, not inside it: the reply's words stay one block while
  // they stream, as the saved reply draws them after a restart, rather than split round the tool row.
  const auto& children = body_->Children();
  const auto text = std::find(children.begin(), children.end(), segments_.back());
  body_->InsertChild(static_cast<std::size_t>(text - children.begin()),
                     std::make_shared<ChatToolLine>(event));
}

void BubbleRow::ShowToolImage(const ChatToolEvent& event) {
  CheckDrawThread();
  if (!body_) return;
  // Bytes whose header names no picture do not decode; the rest are decoded off the frame.
  if (!event.ImagePng || !tirsane::gfx::Image::EncodedSize(std::span(*event.ImagePng))) return;
  auto thumbnail = Decoding(*pane_, event.ImagePng);
  // The picture is 130 high and between 70 and 260 wide: an aspect of 1.5 gives 195, an aspect of
  // 3 is held at 260 and one of 0.4 is raised to 70.
  const float width = std::min(260.0f, std::max(70.0f, 130 * thumbnail->Aspect()));
  thumbnail->SetBounds(Rect::FromXYWH(0, 0, width, 130));
  thumbnail->SetHorizontalAlignment(tirsane::Alignment::Start);
  ChatPanel* pane = pane_;
  thumbnail->Opened.Subscribe([pane](auto shown) { pane->ShowImage(std::move(shown)); });
  body_->AddChild(thumbnail);
  // Text that streams in after the picture must land beneath it, so a new tail is opened.
  NewTailSegment({});
}

void BubbleRow::TrackActivity(const ChatToolEvent& event) {
  CheckDrawThread();
  if (!body_) return;
  // The block is made and kept up to date from the first call, but joins the body only at the
  // third, when it already knows the earlier calls.
  if (!activity_) {
    activity_ = std::make_shared<ChatActivityBlock>();
    activity_->Clock = pane_->Clock();
    activity_->ExpandWhileRunning = pane_->ExpandActivityWhileRunning();
    activity_->ReduceMotion = pane_->ReduceMotion();
    activity_->CountTasks = false;
    // The handler holds a plain pointer: a shared one, kept inside the block's own event, would
    // keep the block alive for good.
    ChatActivityBlock* block = activity_.get();
    activity_->ToggleRequested.Subscribe([block] { block->Expanded = !block->Expanded; });
    activity_->BeginRun("Using tools");
  }
  const std::string label = event.Detail.empty() ? event.Name : event.Name + " — " + event.Detail;
  const bool failed = event.Phase == ChatToolPhase::Failed;
  if (event.Phase == ChatToolPhase::Started) {
    tracked_.push_back({event.Name, label, false, false});
  } else {
    // The newest unfinished call of that name is closed. An end without a known start is recorded
    // as a call already done, so it still counts.
    auto running = std::find_if(tracked_.rbegin(), tracked_.rend(), [&](const TrackedCall& call) {
      return !call.Done && call.Name == event.Name;
    });
    if (running != tracked_.rend()) {
      running->Done = true;
      running->Failed = failed;
    } else {
      tracked_.push_back({event.Name, label, true, failed});
    }
  }
  std::vector<ChatActivityTask> tasks;
  for (const auto& call : tracked_) tasks.push_back({call.Label, 0, 0, call.Done, call.Failed});
  activity_->Tasks = std::move(tasks);
  activity_->ToolUses = static_cast<std::int32_t>(tracked_.size());
  if (activityReplaced_ || tracked_.size() < 3) return;

  // A third call: the block takes the place of the inline lines, from the first one on.
  activityReplaced_ = true;
  std::optional<std::size_t> first;
  // The lines are gathered first and removed afterwards, since removing one while walking the
  // children would shift the indexes.
  std::vector<const tirsane::UiElement*> lines;
  for (std::size_t i = 0; i < body_->Children().size(); ++i) {
    if (!dynamic_cast<ChatToolLine*>(body_->Children()[i].get())) continue;
    if (!first) first = i;
    lines.push_back(body_->Children()[i].get());
  }
  for (const auto* line : lines) body_->RemoveChild(line);
  // Nothing before `first` was removed, so the index still holds. From text, line, line, tail, the
  // block lands at 1, between text and tail. Without any inline line it goes to the end.
  body_->InsertChild(first.value_or(body_->Children().size()), activity_);
}

// Returns the card, whose Answered event the caller can subscribe to, or null for a user message.
// The tail opened after it keeps later text below the card.
std::shared_ptr<ApprovalView> BubbleRow::ApplyApproval(const std::shared_ptr<ChatApproval>& approval) {
  CheckDrawThread();
  waiting_ = false;
  if (!body_) return nullptr;
  auto card = std::make_shared<ApprovalView>(approval);
  body_->AddChild(card);
  NewTailSegment({});
  return card;
}

// Does nothing without a block or when its run is over. One failed call is enough to mark the run
// failed, even if the reply itself ended well, and the title names the first that failed.
void BubbleRow::EndActivity(bool failed, bool stopped) {
  if (!activity_ || !activity_->Running) return;
  auto failedCall =
      std::find_if(tracked_.begin(), tracked_.end(), [](const TrackedCall& c) { return c.Failed; });
  const bool anyFailed = failedCall != tracked_.end();
  activity_->EndRun(anyFailed ? failedCall->Name + " failed" : "Used tools", anyFailed || failed, stopped);
}

void BubbleRow::CompleteStreaming(bool stopped) {
  CheckDrawThread();
  waiting_ = false;
  EndActivity(false, stopped);
  // A reply that ends by itself gets no extra line; only a stopped one is marked.
  if (!stopped) return;
  stopped_ = std::make_shared<tirsane::TextBlock>();
  stopped_->SetText("● stopped");
  stopped_->SetFontSize(10.5f);
  stopped_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  AddChild(stopped_);
}

void BubbleRow::ShowError(const std::string& message, std::function<void()> retry) {
  CheckDrawThread();
  waiting_ = false;
  EndActivity(true, false);
  if (body_ && segments_.back()->Markdown().empty() && TextForTest().empty())
    segments_.back()->SetMarkdown("**Something went wrong.**");
  error_ = std::make_shared<tirsane::TextBlock>();
  error_->SetText("× " + message);
  error_->SetFontSize(11);
  error_->SetColor(tirsane::Theme::Current()->Colors.StatusFail);
  AddChild(error_);
  retry_ = std::make_shared<tirsane::Button>();
  retry_->SetText("Retry");
  retry_->SetVariant(tirsane::ButtonVariant::Secondary);
  retry_->Clicked.Subscribe(std::move(retry));
  AddChild(retry_);
}

void BubbleRow::ApplyDensity(const ChatDensity& density) {
  CheckDrawThread();
  // Kept as well as applied, because segments opened later take their spacing from density_.
  density_ = density;
  for (const auto& segment : segments_) ApplyDensityTo(*segment);
}

// The scale is not stored here: a segment opened later asks the pane for it, so the pane must hold
// the same value.
void BubbleRow::ApplyFontScale(float scale) {
  CheckDrawThread();
  if (userText_) userText_->SetFontSize(13 * scale);
  for (const auto& segment : segments_) {
    segment->SetFontSize(13 * scale);
    segment->Rebuild();
  }
}

std::string BubbleRow::TextForTest() const {
  // A user message gives its whole text, even while the bubble shows only a part.
  if (user_) return message_->Text;
  std::string text;
  for (const auto& segment : segments_) text += segment->Markdown();
  return text;
}

// Places the element at the given width, lays it out and measures again, because wrapped text
// knows its height only then. The returned height is what Layout moves down by.
float BubbleRow::PlaceMeasured(tirsane::UiElement& element, float x, float y, float width, float minHeight) {
  Place(element, Rect::FromXYWH(x, y, width, std::max(minHeight, element.SizeRequest().Height)));
  element.Layout();
  const float height = std::max(minHeight, element.SizeRequest().Height);
  Place(element, Rect::FromXYWH(x, y, width, height));
  return height;
}

void BubbleRow::Layout() {
  const Rect b = Bounds();
  const float p = user_ ? 10 : 0;
  // In a row 500 wide the bubble takes 430, and a user message has 410 for its content after 10 of
  // padding on each side.
  const float bubbleWidth = 0.86f * b.Width();
  const float c = std::max(0.0f, bubbleWidth - 2 * p);
  float e = b.Top + p;
  float lowest = b.Top;
  if (userText_) {
    e += PlaceMeasured(*userText_, b.Left + p, e, c, 0) + 4;
  }
  if (more_ || copy_) {
    float x = b.Left + p;
    for (auto* button : {more_.get(), copy_.get()}) {
      if (!button) continue;
      // Each button takes its text's width plus 28, but no more than the line has left, down to
      // zero.
      const float width =
          std::min(std::max(0.0f, b.Left + p + c - x), ChatTextWidth(button->Text(), 12) + 28);
      Place(*button, Rect::FromXYWH(x, e, width, 28));
      x += width + 6;
    }
    e += 28 + 6;
  }
  if (!thumbnails_.empty()) {
    const float height = thumbnails_.size() == 1 ? 130.0f : thumbnails_.size() == 2 ? 110.0f : 92.0f;
    std::vector<float> widths;
    float total = 0;
    for (const auto& thumbnail : thumbnails_) {
      float w = std::max(70.0f, std::min(thumbnail->Aspect() * height, 0.6f * c));
      widths.push_back(w);
      total += w;
    }
    total += 8 * static_cast<float>(thumbnails_.size() - 1);
    // Pictures too wide for one line shrink together, gaps included. Two of aspect 2 at 110 high
    // need 220 + 8 + 220 = 448; with 410 to fill, the scale is about 0.915 and each becomes about
    // 201 by 101.
    const float scale = total > c && total > 0 ? c / total : 1.0f;
    float x = b.Left + p;
    // The pictures stand 6 below the bubble, not in it: e is not moved past them, and `lowest`
    // carries their bottom edge into the row's height.
    const float top = e + p + 6;
    for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
      Place(*thumbnails_[i], Rect::FromXYWH(x, top, widths[i] * scale, height * scale));
      x += widths[i] * scale + 8 * scale;
      lowest = std::max(lowest, top + height * scale);
    }
  }
  if (body_) {
    e += PlaceMeasured(*body_, b.Left + p, e, c, 0) + 4;
    if (ring_) {
      ring_->SetIsVisible(waiting_);
      if (waiting_) {
        Place(*ring_, Rect::FromXYWH(b.Left + p, e, 18, 18));
        e += 18 + 4;
      } else {
        // Once the wait is over the ring takes no room, so what follows moves up.
        Place(*ring_, Rect{});
      }
    }
  }
  if (stopped_) e += PlaceMeasured(*stopped_, b.Left + p, e, c, 14) + 2;
  if (error_) e += PlaceMeasured(*error_, b.Left + p, e + 2, c, 14) + 4;
  if (retry_) {
    Place(*retry_, Rect::FromXYWH(b.Left + p, e + 4, 70, 26));
    e += 4 + 26 + 4;
  }
  const float bubbleBottom = e + p;
  Place(*bubble_, Rect::FromLTRB(b.Left, b.Top, b.Left + bubbleWidth, bubbleBottom));
  // The row reaches to the lower of bubble and pictures, and is at least 28 high.
  const float height = std::max(28.0f, std::max(bubbleBottom, lowest) - b.Top);
  SelfSize(*this, Rect::FromXYWH(b.Left, b.Top, b.Width(), height));
  tirsane::Panel::Layout();
}

void BubbleRow::Draw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::Draw(canvas);
  // The outline is drawn after the panel, so the panel's own drawing can't cover it.
  if (!highlighted_ || !IsVisible()) return;
  auto paint = tirsane::gfx::StrokePaint(tirsane::Theme::Current()->Colors.Accent, 1.5f);
  canvas.DrawRoundRect(Bounds(), 8, 8, paint);
}

}  // namespace modules::chat
