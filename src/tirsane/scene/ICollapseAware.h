#pragma once

namespace tirsane {

// A page that reflows when its host narrows; the module shell hands it its width every frame.
class ICollapseAware {
 public:
  virtual ~ICollapseAware() = default;
  virtual void SetCollapseWidth(float width) = 0;
};

}  // namespace tirsane
