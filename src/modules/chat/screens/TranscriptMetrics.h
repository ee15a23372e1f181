#pragma once

#include <cstddef>
#include <vector>

#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatMessage.h"

namespace modules::chat {

// The transcript's row geometry: every row's height, measured once the row was laid out at the current
// width and estimated from its text until then, and the offsets summed from them in double precision,
// so a conversation of any length is placed without laying out the rows it does not show.
class TranscriptMetrics {
 public:
  std::size_t Count() const { return heights_.size(); }
  void Clear();
  void Append(float estimate);
  void PopBack();
  void SetSpacing(float spacing);
  float Spacing() const { return spacing_; }

  float Height(std::size_t index) const { return heights_[index]; }
  bool IsMeasured(std::size_t index) const { return measured_[index] != 0; }
  // Keeps the measured height; true when it differs from the one the offsets were summed from.
  bool SetMeasured(std::size_t index, float height);
  // The width or the text size changed: every height stands as an estimate until it is measured again.
  void ForgetMeasures();

  // The top of a row from the first row's top: the heights and gaps of the rows before it.
  double Top(std::size_t index);
  // Every row plus the gaps between them; 0 without rows.
  double Total();
  // The first row whose bottom lies at or below y (measured like Top), clamped into the list.
  std::size_t IndexAt(double y);

  // A row's height before it was ever laid out, from the length and line breaks of its text.
  static float Estimate(const ChatMessage& message, float width, float fontScale, const ChatDensity& density);

 private:
  void Settle();

  std::vector<float> heights_;
  std::vector<unsigned char> measured_;
  // offsets_[i] is Top(i); valid below dirtyFrom_.
  std::vector<double> offsets_{0.0};
  std::size_t dirtyFrom_ = 0;
  float spacing_ = 0;
};

}  // namespace modules::chat
