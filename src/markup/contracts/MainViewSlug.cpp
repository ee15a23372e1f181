/*
 * Lowers a label and joins its words by single hyphens; extra spaces leave no empty part, so "
 * Assign  driver " gives "assign-driver".
 */
#include "markup/contracts/MainViewSlug.h"

#include "base/Text.h"

namespace markup {

std::string MainViewSlug::Of(std::string_view label) {
  const std::string lower = base::ToLowerInvariant(label);
  return base::Join("-", base::Split(lower, U' ', base::StringSplitOptions::RemoveEmptyEntries));
}

}  // namespace markup
