#pragma once

#include "base/wire/Types.h"

namespace modules::haulvane {

// The module-wide holder of the yard opened last; the module registers one instance. The status line
// sends it with every read.
class YardSelection {
 public:
  const base::wire::NullableText& LastOpenedYardId() const { return lastOpenedYardId_; }
  void SetLastOpenedYardId(base::wire::NullableText id) { lastOpenedYardId_ = std::move(id); }

 private:
  base::wire::NullableText lastOpenedYardId_;
};

}  // namespace modules::haulvane
