#pragma once

#include <memory>

#include "base/Event.h"
#include "tirsane/layout/Grid.h"

namespace tirsane {

class Breadcrumb;
class BreadcrumbTrail;
class Label;

// The line a module shell shows above a page that has a breadcrumb trail: the crumbs on the left, an
// optional note on the right, a hairline below. It follows its trail until detached.
class BreadcrumbStrip : public Grid {
 public:
  // Refuses a null trail.
  explicit BreadcrumbStrip(std::shared_ptr<BreadcrumbTrail> trail);
  ~BreadcrumbStrip() override;

  const std::shared_ptr<BreadcrumbTrail>& Trail() const { return trail_; }
  const std::shared_ptr<Breadcrumb>& Crumbs() const { return crumbs_; }
  const std::shared_ptr<Label>& NoteLabel() const { return noteLabel_; }
  // The trail has at least one item.
  bool HasTrail() const;
  base::Event<>& HasTrailChanged() { return hasTrailChanged_; }

  // Stops following the trail and stops forwarding clicks to it.
  void Detach();

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  void Sync();

  std::shared_ptr<BreadcrumbTrail> trail_;
  std::shared_ptr<Breadcrumb> crumbs_;
  std::shared_ptr<Label> noteLabel_;
  base::Event<> hasTrailChanged_;
  base::EventSubscription trailChanged_;
  base::EventSubscription crumbClicked_;
};

}  // namespace tirsane
