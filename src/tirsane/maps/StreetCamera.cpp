/*
 * Builds the text form of a camera from all its fields; a field added to the struct needs its own
 * line here to show up.
 */
#include "tirsane/maps/StreetCamera.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"

namespace tirsane::maps {

std::string StreetCamera::ToString() const {
  return base::RecordText("StreetCamera")
      .Add("At", At.ToString())
      .Add("Bearing", base::Format(Bearing))
      .Add("EyeMetres", base::Format(EyeMetres))
      .Add("FieldOfViewDegrees", base::Format(FieldOfViewDegrees))
      .Add("FarMetres", base::Format(FarMetres))
      .Add("Pitch", base::Format(Pitch))
      .Build();
}

}  // namespace tirsane::maps
