#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace markup {

class MainViewContract;
class MainViewFrame;

// The header of a list page laid out by hand, drawn once from its view contract or from plain texts.
class ListHeader {
 public:
  // Title Plural (no counts), the contract's subhead, and the header actions of variant "Primary" or
  // labelled one of `extraLabels`, in contract order; no create button when the contract may not
  // create (or is read-only) and its primary is its own NewLabel.
  static void Draw(MainViewFrame* frame, const MainViewContract* contract,
                   const std::vector<std::string>& extraLabels);
  // A non-empty primary label is always the create button; otherwise there are no header actions.
  static void Draw(MainViewFrame* frame, std::string_view title, std::string_view subhead,
                   std::string_view primaryLabel, std::string_view primaryGlyph);
};

// The blade of a list page laid out by hand while nothing is selected.
class BladeEmpty {
 public:
  // The contract's empty title and body around the count line.
  static void Show(MainViewFrame* frame, const MainViewContract* contract, std::string_view countLine);
  // The given title, the count line and the stock "Select a(n) <noun> to read it." body.
  static void Show(MainViewFrame* frame, std::string_view title, std::string_view singular,
                   std::string_view countLine);
  // Replaces the count line of an empty state that exists and shows; creates nothing.
  static void Recount(MainViewFrame* frame, std::string_view countLine);
};

}  // namespace markup
