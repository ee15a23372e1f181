#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "tirsane/gfx/FrameWork.h"

namespace test_support {

// How the scale walks compare a surface's frame over 1,000 and over 100,000 of what is stored: a frame
// that follows what it shows may cost at most four times the work for a hundredfold (twice per tenfold).
class FrameWorkGrowth {
 public:
  static std::uint64_t Sum(const tirsane::gfx::FrameWork& w) {
    return w.Placed + w.Drawn + w.TextRuns + w.Shaped + w.Paths;
  }

  static std::string Describe(const tirsane::gfx::FrameWork& w) {
    std::ostringstream out;
    out << "placed " << w.Placed << ", drawn " << w.Drawn << ", text runs " << w.TextRuns << ", shaped "
        << w.Shaped << ", paths " << w.Paths << " (sum " << Sum(w) << ")";
    return out.str();
  }

  // More than four times, with a floor so that a counter of a handful may move by a few.
  static bool Grew(std::uint64_t small, std::uint64_t large) {
    return large > 4 * std::max<std::uint64_t>(small, 4);
  }

  // Whether any counter grew; the paths and the sum are left out where the view's zoom decides them.
  static bool AnyGrew(const tirsane::gfx::FrameWork& a, const tirsane::gfx::FrameWork& b,
                      bool pathsFollowTheZoom = false) {
    return (!pathsFollowTheZoom && (Grew(Sum(a), Sum(b)) || Grew(a.Paths, b.Paths))) ||
           Grew(a.Placed, b.Placed) || Grew(a.Drawn, b.Drawn) || Grew(a.TextRuns, b.TextRuns) ||
           Grew(a.Shaped, b.Shaped);
  }

  // The frame without its runs shaped anew. The first frame after a press shapes what the shared run
  // cache no longer holds, which follows what the process drew before (a walk over more drew more other
  // texts first), not what is stored; the runs it measures are still compared.
  static tirsane::gfx::FrameWork WithoutShaping(tirsane::gfx::FrameWork w) {
    w.Shaped = 0;
    return w;
  }

  // One row's check of a frame at 1,000 and at 100,000 of what is stored: both printed, and a failure
  // naming `what` (the surface, the unit, the frame) where any counter grew.
  static void ExpectFollowsTheView(const std::string& what, const tirsane::gfx::FrameWork& a,
                                   const tirsane::gfx::FrameWork& b) {
    std::cout << "[scale] " << what << ": 1,000: " << Describe(a) << "; 100,000: " << Describe(b) << "\n";
    EXPECT_FALSE(AnyGrew(a, b)) << what << ": at 1,000 " << Describe(a) << "; at 100,000 " << Describe(b);
  }
};

}  // namespace test_support
