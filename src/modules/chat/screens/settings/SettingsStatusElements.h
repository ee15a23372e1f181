#pragma once

#include <string>

#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/UiElement.h"

namespace modules::chat {

// One grounding corpus as the Data & sync category lists it.
struct GroundingCorpus {
  std::string Name;
  std::string Size;
  tirsane::IconGlyph Glyph = tirsane::IconGlyph::None;

  bool operator==(const GroundingCorpus&) const = default;
  std::string ToString() const;
};

// A dot and a state word in the state's colour, then a muted detail.
class StatusLine : public tirsane::UiElement {
 public:
  const std::string& State() const { return state_; }
  void SetState(std::string value) { Assign(state_, std::move(value)); }
  const std::string& Detail() const { return detail_; }
  void SetDetail(std::string value) { Assign(detail_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool IsOk() const { return isOk_; }
  void SetIsOk(bool value) { Assign(isOk_, value); }
  // Where the detail starts: after the state and a space, or right after the dot without a state.
  float DetailLeft() const;

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string state_;
  std::string detail_;
  float fontSize_ = 12;
  bool isOk_ = false;
};

// One corpus row: glyph, name, and its size or state at the right.
class GroundingCorpusRow : public tirsane::UiElement {
 public:
  explicit GroundingCorpusRow(GroundingCorpus corpus) : corpus_(std::move(corpus)) {}
  const GroundingCorpus& Corpus() const { return corpus_; }
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  GroundingCorpus corpus_;
};

}  // namespace modules::chat
