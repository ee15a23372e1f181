#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/walk/ScreenWalk.h"

namespace test_support {

// The walk's pictures in `folder` whose names start with `prefix`, at the standard size and sorted;
// each is expected to have its twin drawn in the small window.
inline std::vector<std::string> WalkPictures(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find(host::ScreenWalk::SmallSuffix) == std::string::npos)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (std::string name : names)
    EXPECT_TRUE(std::filesystem::exists(folder / name.insert(name.size() - 4, host::ScreenWalk::SmallSuffix)))
        << name;
  return names;
}

}  // namespace test_support
