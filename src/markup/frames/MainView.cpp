#include "markup/frames/MainView.h"

#include "base/Text.h"

namespace markup {

std::string MainView::Slug(std::string_view label) {
  const std::string lower = base::ToLowerInvariant(label);
  return base::Join("-", base::Split(lower, U' ', base::StringSplitOptions::RemoveEmptyEntries));
}

}  // namespace markup
