#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// A view contract named a key its list's record source does not answer: a fault of the carried file,
// which the message names. The key is kept for whoever reports it.
class ViewKeyException final : public base::ArgumentOutOfRangeException {
 public:
  ViewKeyException(std::string key, const std::string& file)
      : base::ArgumentOutOfRangeException("key", "Not a key in " + file + "."), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace modules::haulvane
