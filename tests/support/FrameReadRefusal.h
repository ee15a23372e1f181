#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/FrameThreadReadsTestApi.h"

namespace test_support {

// While it lives, a file read or image decode on the frame thread fails the running test with a sentence
// naming the call and the file. Every page test is to hold one once the pages' reads are off the frame.
class FrameReadRefusal {
 public:
  FrameReadRefusal()
      : previous_(base::FrameThreadReadsTestApi::Exchange(
            [](const std::string& sentence) { ADD_FAILURE() << "[base] " << sentence; })) {}
  ~FrameReadRefusal() { base::FrameThreadReadsTestApi::Exchange(std::move(previous_)); }
  FrameReadRefusal(const FrameReadRefusal&) = delete;
  FrameReadRefusal& operator=(const FrameReadRefusal&) = delete;

 private:
  base::FrameThreadReads::Handler previous_;
};

}  // namespace test_support
