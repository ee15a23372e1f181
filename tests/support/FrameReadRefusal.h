#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/FrameThreadReadsTestApi.h"

namespace test_support {

// A file read or image decode on the frame thread fails the running test with a sentence naming the call
// and the file. Every test executable's main installs it for every test, as it installs the element
// thread guard; holding one more changes nothing, and a test that asks for it says so.
class FrameReadRefusal {
 public:
  FrameReadRefusal() : previous_(base::FrameThreadReadsTestApi::Exchange(Handler())) {}
  ~FrameReadRefusal() { base::FrameThreadReadsTestApi::Exchange(std::move(previous_)); }
  FrameReadRefusal(const FrameReadRefusal&) = delete;
  FrameReadRefusal& operator=(const FrameReadRefusal&) = delete;

  static base::FrameThreadReads::Handler Handler() {
    return [](const std::string& sentence) { ADD_FAILURE() << "[base] " << sentence; };
  }

 private:
  base::FrameThreadReads::Handler previous_;
};

// Sets the refusal aside for one named, bounded read on the frame thread, while it lives. The reason
// says what is read and why its size is bounded; keep the scope around that read alone.
class FrameReadsSetAside {
 public:
  explicit FrameReadsSetAside(std::string_view reason)
      : previous_(base::FrameThreadReadsTestApi::Exchange({})) {
    EXPECT_FALSE(reason.empty()) << "a read set aside says why it may run on the frame";
  }
  ~FrameReadsSetAside() { base::FrameThreadReadsTestApi::Exchange(std::move(previous_)); }
  FrameReadsSetAside(const FrameReadsSetAside&) = delete;
  FrameReadsSetAside& operator=(const FrameReadsSetAside&) = delete;

 private:
  base::FrameThreadReads::Handler previous_;
};

}  // namespace test_support
