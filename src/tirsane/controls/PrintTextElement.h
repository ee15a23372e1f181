#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/PrintElement.h"

namespace tirsane {

// One printed line made of runs: plain text in the text ink, placeholders ("{page}") in the token ink.
class PrintTextElement : public PrintElement {
 public:
  struct Run {
    std::string Text;
    bool IsToken = false;
    bool operator==(const Run&) const = default;
  };

  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  PrintTextAlignment TextAlignment() const { return textAlignment_; }
  void SetTextAlignment(PrintTextAlignment value) { Assign(textAlignment_, value); }
  bool Bold() const { return bold_; }
  void SetBold(bool value) { Assign(bold_, value); }

  // The line as runs.
  virtual std::vector<Run> Runs() const = 0;
  // The run texts joined.
  std::string Resolved() const;

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  float fontSize_ = 8;
  PrintTextAlignment textAlignment_ = PrintTextAlignment::Left;
  bool bold_ = false;
};

}  // namespace tirsane
