#pragma once

#include <filesystem>

#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "support/FakeTileServer.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// Scripts every read the module's pages make when they load or are shown, over one firm's books on
// 14 Mar 2025 (HaulvaneFirm, HaulvaneWork): the operations snapshot, status line and boards
// (ScriptHaulvane), the commercial lists and a new booking's choices (ScriptHaulvaneCommercial), the
// reference lists (ScriptHaulvaneNetwork), and the cities list, service area and map
// (ScriptHaulvaneMap). Editors of stored records and the writes are left to the tests that need them.
void ScriptHaulvaneModule(test_support::ScriptedInstall& install);

// Aerial imagery for the module's map from a local tile server: every tile a field-green square with a
// road across it, kept in a disk cache folder of its own that goes with this object.
class HaulvaneAerials {
 public:
  HaulvaneAerials();
  ~HaulvaneAerials();
  HaulvaneAerials(const HaulvaneAerials&) = delete;
  HaulvaneAerials& operator=(const HaulvaneAerials&) = delete;

  const modules::haulvane::HaulvaneMapTiles& Tiles() const { return tiles_; }
  const test_support::FakeTileServer& Server() const { return server_; }

 private:
  test_support::FakeTileServer server_;
  std::filesystem::path cache_;
  modules::haulvane::HaulvaneMapTiles tiles_;
};

}  // namespace haulvane_test
