// The slug on its own, so the contract parsers (and their fuzz target) link without the toolkit.
#include <string>
#include <string_view>

#include "base/Text.h"
#include "markup/frames/MainView.h"

namespace markup {

std::string MainView::Slug(std::string_view label) {
  const std::string lower = base::ToLowerInvariant(label);
  return base::Join("-", base::Split(lower, U' ', base::StringSplitOptions::RemoveEmptyEntries));
}

}  // namespace markup
