#pragma once

#include "base/FrameThreadReads.h"

namespace base {

class FrameThreadReadsTestApi {
 public:
  static FrameThreadReads::Handler Exchange(FrameThreadReads::Handler handler) {
    return FrameThreadReads::Exchange(std::move(handler));
  }
};

}  // namespace base
