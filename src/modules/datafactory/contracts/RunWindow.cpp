/*
 * Formats both ends alike, without year or seconds, joined by an en dash.
 */
#include "modules/datafactory/contracts/RunWindow.h"

namespace modules::datafactory {

std::string RunWindow::ToString() const {
  return Start.ToString("dd MMM HH:mm") + " \u2013 " + End.ToString("dd MMM HH:mm");
}

}  // namespace modules::datafactory
