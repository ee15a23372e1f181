#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The one-line strip under a code or JSON editor: caret position, indentation, encoding and language on
// the left, the problem count with a pass dot or a fail cross on the right. Read-only.
class EditorStatusStrip : public UiElement {
 public:
  // Empty hides the segment.
  const std::string& Encoding() const { return encoding_; }
  void SetEncoding(std::string value) { Assign(encoding_, std::move(value)); }
  // Empty hides the segment.
  const std::string& Language() const { return language_; }
  void SetLanguage(std::string value) { Assign(language_, std::move(value)); }
  // 1-based caret line and column.
  std::int32_t Line() const { return line_; }
  void SetLine(std::int32_t value) { Assign(line_, value); }
  std::int32_t Column() const { return column_; }
  void SetColumn(std::int32_t value) { Assign(column_, value); }
  // 0 or less hides the segment.
  std::int32_t IndentSpaces() const { return indentSpaces_; }
  void SetIndentSpaces(std::int32_t value) { Assign(indentSpaces_, value); }
  // Errors that block a save.
  std::int32_t ProblemCount() const { return problemCount_; }
  void SetProblemCount(std::int32_t value) { Assign(problemCount_, value); }
  // Multiplied by the typography scale.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  // "no problems", "1 problem" or "<n> problems".
  std::string ProblemText() const;
  // The left-hand texts in drawing order, hidden segments left out.
  std::vector<std::string> Segments() const;

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string encoding_ = "UTF-8";
  std::string language_ = "JSON";
  std::int32_t line_ = 1;
  std::int32_t column_ = 1;
  std::int32_t indentSpaces_ = 2;
  std::int32_t problemCount_ = 0;
  float fontSize_ = 11.5f;
};

}  // namespace tirsane
