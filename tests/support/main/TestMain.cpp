#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tirsane/scene/ElementThreadGuardTestApi.h"

// Every test executable's entry. An element changed off its scene's drawing thread fails the test during
// which it happened, with the guard's sentence, in every build: the optimised one would only print a line
// and carry on, and a test whose continuation lands off the frame would pass.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tirsane::ElementThreadGuardTestApi::Exchange(
      [](const std::string& sentence) { ADD_FAILURE() << "[tirsane] " << sentence; });
  return RUN_ALL_TESTS();
}
