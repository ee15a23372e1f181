/*
 * Checks that the settings frame places the caller's elements in named slots, shows one category
 * at a time and refuses null elements.
 */
#include "markup/frames/SettingsFrame.h"

#include <gtest/gtest.h>

#include "tirsane/controls/Label.h"
#include "tirsane/layout/PageHost.h"

namespace markup {
namespace {

TEST(SettingsFrameTest, FillsCategoriesAndShowsOneCategory) {
  auto categories = std::make_shared<tirsane::Label>();
  auto settings = SettingsFrame::Build(categories);
  const auto& slots = settings->Frame()->Slots();
  EXPECT_EQ(slots.at("categories")->Content(), categories);
  // Build was given no search element, so that slot has no content.
  EXPECT_FALSE(slots.at("search")->Content());

  auto first = std::make_shared<tirsane::Label>();
  auto second = std::make_shared<tirsane::Label>();
  settings->ShowCategory(first);
  settings->ShowCategory(second);
  EXPECT_EQ(slots.at("editors")->Content(), second);
  // A single child shows that the first editor was removed, not covered.
  EXPECT_EQ(slots.at("editors")->Children().size(), 1u);

  EXPECT_THROW(settings->ShowCategory(nullptr), base::ArgumentNullException);
  EXPECT_THROW(SettingsFrame::Build(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace markup
