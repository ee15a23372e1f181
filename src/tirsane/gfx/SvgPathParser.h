#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tirsane/gfx/Path.h"

namespace tirsane::gfx {

// Reads SVG path data into a Path. One parser per text; Parse throws base::ArgumentException
// (parameter "data") with the offset of the first fault.
class SvgPathParser {
 public:
  explicit SvgPathParser(std::string_view data) : data_(data) {}
  Path Parse();

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  bool AtEnd() const { return pos_ >= data_.size(); }
  void SkipSpace();
  // Between arguments: blanks, at most one comma, blanks.
  void SkipSeparator();
  bool AtNumberStart() const;
  float ReadNumber();
  bool ReadFlag();
  void Execute(char command);

  std::string_view data_;
  size_t pos_ = 0;
  Path path_;
  Point current_{};
  Point start_{};
  Point lastControl_{};
  char previous_ = 0;
};

}  // namespace tirsane::gfx
