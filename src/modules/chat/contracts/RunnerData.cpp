/*
 * Builds the record for the local runner and picks the name a runner is drawn under.
 */
#include "modules/chat/contracts/RunnerData.h"

namespace modules::chat {
namespace {

constexpr const char* LocalName = "This machine";

}  // namespace

RunnerData RunnerData::Local(std::string baseUrl, base::DateTime updatedUtc) {
  RunnerData runner{"local", LocalName, std::move(baseUrl)};
  runner.UpdatedUtc = updatedUtc;
  return runner;
}

std::string RunnerData::ShownName() const {
  const std::string name = DisplayName.value_or("");
  // Only the id "local" gets the replacement; another runner named "This Mac" keeps that name.
  if (Id == "local" && (name.empty() || name == "This Mac")) return LocalName;
  return name;
}

}  // namespace modules::chat
