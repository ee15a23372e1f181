#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/FrameReadRefusal.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"

// Every test executable's entry. An element changed off its scene's drawing thread fails the test during
// which it happened, with the guard's sentence, in every build: the optimised one would only print a line
// and carry on, and a test whose continuation lands off the frame would pass. A file read on the frame
// thread fails it the same way (the program reads on): stored data is read on the pool, and a test that
// must read on the frame sets the refusal aside for that read, saying why (FrameReadsSetAside).
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tirsane::ElementThreadGuardTestApi::Exchange(
      [](const std::string& sentence) { ADD_FAILURE() << "[tirsane] " << sentence; });
  base::FrameThreadReadsTestApi::Exchange(test_support::FrameReadRefusal::Handler());
  return RUN_ALL_TESTS();
}
