#pragma once

namespace modules::communications {

// Width thresholds the module's pages share.
class CommunicationsMetrics {
 public:
  // How many counter tiles fit side by side: 4 from 1480, 2 from 900, else 1 (NaN gives 1).
  static int TileColumns(float width);
};

}  // namespace modules::communications
