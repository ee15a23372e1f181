#pragma once
// The tests' precompiled header: gtest and base's most used headers. gmock stays out: few test sources
// use it and each includes it, while from the header g++ instantiated its templates again in every other
// test source (a tenth of a second of each one's syntax check, about 5 % of a test source's). <cmath>
// came with it and the tests' NAN, INFINITY, std::nan and std::hypot read it from here.
#include <cmath>
#include <gtest/gtest.h>
#include "pch_base.h"
