/*
 * Gives the scene a short text form that shows counts instead of the geometry, and one shared
 * empty scene.
 */
#include "modules/haulvane/screens/map/StreetScene.h"

#include "base/RecordText.h"

namespace modules::haulvane {

std::string StreetScene::ToString() const {
  return base::RecordText("StreetScene")
      .Add("At", At.ToString())
      .Add("Buildings", std::to_string(Buildings.size()) + " buildings")
      .Add("Roads", std::to_string(Roads.size()) + " roads")
      .Build();
}

const StreetScene& StreetScene::Empty() {
  // Created on first use; callers get a reference to the same object.
  static const StreetScene empty;
  return empty;
}

}  // namespace modules::haulvane
