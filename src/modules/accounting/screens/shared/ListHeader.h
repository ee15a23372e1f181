#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace markup {
class MainViewContract;
class MainViewFrame;
class RecordFormFrame;
}  // namespace markup

namespace modules::accounting {

// The header of an accounting list page, drawn once from its view contract or from plain texts.
class ListHeader {
 public:
  // Title Plural (no counts), the contract's subhead, and the header actions of variant "Primary" or
  // labelled one of `extraLabels`, in contract order; no create button when the contract may not
  // create (or is read-only) and its primary is its own NewLabel.
  static void Draw(markup::MainViewFrame* frame, const markup::MainViewContract* contract,
                   const std::vector<std::string>& extraLabels);
  // A non-empty primary label is always the create button; otherwise there are no header actions.
  static void Draw(markup::MainViewFrame* frame, std::string_view title, std::string_view subhead,
                   std::string_view primaryLabel, std::string_view primaryGlyph);
};

// The blade of a list page: its action bar and its empty state.
class BladeBar {
 public:
  // Actions that do not fit flow onto further rows instead of into an overflow menu.
  static markup::MainViewFrame* Wrapped(markup::MainViewFrame* frame);
};

class BladeEmpty {
 public:
  // The contract's empty title and body around the count line.
  static void Show(markup::MainViewFrame* frame, const markup::MainViewContract* contract,
                   std::string_view countLine);
  // The given title, the count line and the stock "Select a(n) <noun> to read it." body.
  static void Show(markup::MainViewFrame* frame, std::string_view title, std::string_view singular,
                   std::string_view countLine);
  // Replaces the count line of an empty state that exists and shows; creates nothing.
  static void Recount(markup::MainViewFrame* frame, std::string_view countLine);
};

// Record-form geometry the accounting editors lay out by hand.
class FormSectionGrid {
 public:
  // One slot of a section that spans two columns and holds two inputs side by side.
  static float PairSlotSpanningTwo();
};

}  // namespace modules::accounting
