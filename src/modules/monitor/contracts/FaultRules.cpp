/*
 * Joins the three fields with newlines and adds none at the end; a multi-line message stays as it
 * is.
 */
#include "modules/monitor/contracts/FaultRules.h"

#include "modules/monitor/contracts/FaultGroup.h"

namespace modules::monitor {

std::string FaultRules::CopyText(const FaultGroup& group) {
  return group.Fingerprint + "\n" + group.Type + "\n" + group.Message;
}

}  // namespace modules::monitor
