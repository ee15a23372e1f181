#include "modules/chat/contracts/RunnerData.h"

namespace modules::chat {

RunnerData RunnerData::Local(std::string baseUrl, base::DateTime updatedUtc) {
  RunnerData runner{"local", "This machine", std::move(baseUrl)};
  runner.UpdatedUtc = updatedUtc;
  return runner;
}

}  // namespace modules::chat
