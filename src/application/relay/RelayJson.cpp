#include "application/relay/RelayJson.h"

#include "base/wire/Context.h"
#include "base/wire/Kinds.h"

namespace application {
namespace {

// camelCase names matched exactly, unknown members ignored, null members left out.
const base::wire::Context& Json() {
  static const base::wire::Context context("RelayJson",
                                           {.WriteNulls = false, .MaxValues = RelayJson::MaxReplyValues});
  return context;
}

}  // namespace

std::string RelayJson::Write(const RelayCall& call) {
  return Json().Serialize(call);
}

std::string RelayJson::Write(const RelayReply& reply) {
  // A value that is JSON null travels as no value at all.
  if (reply.Value && reply.Value->IsNull()) return Json().Serialize(RelayReply{std::nullopt, reply.Fault});
  return Json().Serialize(reply);
}

std::string RelayJson::Write(const RelayFault& fault) {
  return Json().Serialize(fault);
}

std::optional<RelayReply> RelayJson::ReadReply(std::string_view json) {
  return Json().Deserialize<std::optional<RelayReply>>(json);
}

RelayCall RelayJson::ReadCall(std::string_view json) {
  return Json().Deserialize<RelayCall>(json);
}

}  // namespace application
