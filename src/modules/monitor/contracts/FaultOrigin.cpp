/*
 * App "A", module "M" and surface "S" give "A · M · S".
 */
#include "modules/monitor/contracts/FaultOrigin.h"

namespace modules::monitor {

std::string FaultOrigin::ToString() const {
  std::string text = App + " \u00B7 " + Module;
  if (Surface) text += " \u00B7 " + *Surface;
  return text;
}

}  // namespace modules::monitor
