#pragma once

#include <string>

#include "base/Exceptions.h"

namespace modules::haulvane::test {

// The parameter an argument-null failure names, or "(no failure)".
template <class F>
std::string NullArgumentName(F&& call) {
  try {
    call();
  } catch (const base::ArgumentNullException& e) {
    return e.ParamName();
  }
  return "(no failure)";
}

}  // namespace modules::haulvane::test
