/*
 * Places the transcript's rows by keeping a height for each and summing them into offsets only
 * when a position is asked for. Changes to the list just lower dirtyFrom_, the first row whose
 * following offset is stale; Top, Total and IndexAt settle the sums from there on. A change near
 * the end of a long conversation therefore costs little, while a new spacing sums everything
 * again. Estimate supplies the height a row is appended with.
 */
#include "modules/chat/screens/TranscriptMetrics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "modules/chat/screens/BubbleText.h"

namespace modules::chat {

void TranscriptMetrics::Clear() {
  heights_.clear();
  measured_.clear();
  offsets_.assign(1, 0.0);
  dirtyFrom_ = 0;
}

void TranscriptMetrics::Append(float estimate) {
  heights_.push_back(std::max(0.0f, estimate));
  // dirtyFrom_ stays as it is: being below the new count is enough to make Top sum the added row.
  measured_.push_back(0);
}

void TranscriptMetrics::PopBack() {
  if (heights_.empty()) return;
  heights_.pop_back();
  measured_.pop_back();
  // Without this, a pop followed by an append would restore the old count, and Top would take the
  // removed row's offset as current.
  dirtyFrom_ = std::min(dirtyFrom_, heights_.size());
}

void TranscriptMetrics::SetSpacing(float spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  dirtyFrom_ = 0;
}

bool TranscriptMetrics::SetMeasured(std::size_t index, float height) {
  measured_[index] = 1;
  // Written as a negation so that NaN, like a negative height, becomes 0 and cannot spoil the
  // offsets after it.
  if (!(height >= 0)) height = 0;
  if (height == heights_[index]) return false;
  heights_[index] = height;
  // The row's own top depends only on the rows before it, so it stays valid; the sums after it do
  // not.
  dirtyFrom_ = std::min(dirtyFrom_, index);
  return true;
}

void TranscriptMetrics::ForgetMeasures() {
  std::fill(measured_.begin(), measured_.end(), 0);
}

void TranscriptMetrics::Settle() {
  const std::size_t n = heights_.size();
  offsets_.resize(n + 1);
  dirtyFrom_ = std::min(dirtyFrom_, n);
  for (std::size_t i = dirtyFrom_; i < n; ++i) offsets_[i + 1] = offsets_[i] + heights_[i] + spacing_;
  dirtyFrom_ = n;
}

double TranscriptMetrics::Top(std::size_t index) {
  // Rows appended since the last sum are placed after it.
  if (dirtyFrom_ < heights_.size() || offsets_.size() != heights_.size() + 1) Settle();
  return offsets_[std::min(index, heights_.size())];
}

double TranscriptMetrics::Total() {
  if (heights_.empty()) return 0;
  // Each offset includes the gap after its row, and the last row has none.
  return Top(heights_.size()) - spacing_;
}

// With heights 30 and 50 and spacing 10 the offsets are 0, 40, 100. At y = 30 the search for 40
// finds row 0; at y = 31 it finds row 1, so a gap belongs to the row after it. Past the end the
// last row is returned, and 0 when there are no rows.
std::size_t TranscriptMetrics::IndexAt(double y) {
  if (heights_.empty()) return 0;
  // Called only to settle the offsets before they are searched directly.
  Top(0);
  // offsets_[i + 1] - spacing is row i's bottom.
  auto it = std::lower_bound(offsets_.begin() + 1, offsets_.end(), y + spacing_);
  const auto index = static_cast<std::size_t>(it - (offsets_.begin() + 1));
  return std::min(index, heights_.size() - 1);
}

float TranscriptMetrics::Estimate(const ChatMessage& message, float width, float fontScale,
                                  const ChatDensity& density) {
  if (!(width > 0)) width = 640;  // not laid out yet
  const bool user = message.Role == ChatRole::User;
  const float size = 13 * fontScale;
  const float padding = user ? 10 : 0;
  const float content = std::max(40.0f, 0.86f * width - 2 * padding);
  // About half an em per character on average in the UI face.
  const auto perLine = static_cast<std::size_t>(std::max(1.0f, content / (0.52f * size)));
  std::size_t lines = 0;
  std::size_t paragraphs = 0;
  std::size_t start = 0;
  // A user's bubble lays out the first part of a long text, under it the button that shows more.
  std::string_view text = message.Text;
  if (user) text = text.substr(0, BubbleText::ShownBytes(text, BubbleText::ShownStep));
  const bool cut = text.size() < message.Text.size();
  // The test includes the end of the text, so empty text and a final line break each count as one
  // empty paragraph.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::size_t length = end - start;
    if (length == 0) {
      ++paragraphs;
    } else {
      // Rounds up. At width 640 and scale 1 a reply has 550.4 / 6.76, so 81 per line, and 200
      // bytes take (200 + 80) / 81 = 3 lines. Lengths are in bytes, so non-ASCII text is estimated
      // taller.
      lines += (length + perLine - 1) / perLine;
    }
    start = end + 1;
  }
  const float lineHeight = size * (user ? 1.2f : std::max(1.0f, density.LineHeight));
  float height = static_cast<float>(std::max<std::size_t>(lines, 1)) * lineHeight +
                 static_cast<float>(paragraphs) * (user ? 0.0f : density.ParagraphSpacing) + 2 * padding + 4;
  if (cut) height += 28 + 6;
  // One fixed amount, however many images the message has.
  if (user && message.Images && !message.Images->empty()) height += 130 + 6 + padding;
  return std::max(28.0f, std::ceil(height));
}

}  // namespace modules::chat
