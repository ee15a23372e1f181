#pragma once

#include <optional>
#include <string>

#include "tirsane/scene/IClipboard.h"

namespace test_support {

// A clipboard that keeps its text in memory, for scenes that copy or paste without a window.
class MemoryClipboard : public tirsane::IClipboard {
 public:
  std::optional<std::string> Content;
  int Writes = 0;

  std::optional<std::string> GetText() override { return Content; }
  void SetText(const std::string& text) override {
    Content = text;
    ++Writes;
  }
};

}  // namespace test_support
