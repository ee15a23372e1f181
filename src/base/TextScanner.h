#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace base {

// Reads fixed-shape text (dates, times, durations) from left to right; every step either takes what it
// expects and moves on, or leaves the position where it was and answers false.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool PeekDigit() const { return Peek() >= '0' && Peek() <= '9'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // Exactly `count` digits.
  bool Digits(int count, int& value) {
    const auto n = static_cast<std::size_t>(count);
    if (text_.size() - pos_ < n) return false;
    int read = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned digit = static_cast<unsigned char>(text_[pos_ + i]) - unsigned{'0'};
      if (digit > 9) return false;
      read = read * 10 + static_cast<int>(digit);
    }
    value = read;
    pos_ += n;
    return true;
  }
  // From `least` to `most` digits, as many as stand there.
  template <class T>
  bool Number(int least, int most, T& value) {
    const std::size_t start = pos_;
    value = 0;
    int count = 0;
    while (count < most && PeekDigit()) {
      value = static_cast<T>(value * 10 + (Peek() - '0'));
      ++pos_;
      ++count;
    }
    if (count >= least) return true;
    pos_ = start;
    return false;
  }
  // One to `most` digits of a decimal fraction, as ticks of 100 ns (seven digits); digits beyond the
  // seventh count toward `most` but are dropped.
  bool Fraction(int most, std::int64_t& ticks) {
    ticks = 0;
    int count = 0;
    while (count < most && PeekDigit()) {
      if (count < 7) ticks = ticks * 10 + (Peek() - '0');
      ++count;
      ++pos_;
    }
    for (int i = count; i < 7; ++i) ticks *= 10;
    return count > 0;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace base
