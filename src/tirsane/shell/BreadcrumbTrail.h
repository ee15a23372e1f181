#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace tirsane {

class UiElement;

// The breadcrumb line of a page. A page attaches a trail to its own root element and fills it; the
// module shell finds it when it shows the page and hosts the page under a strip that follows it. The
// association is weak in the owner's direction: the owner keeps the trail alive, the trail never
// keeps the owner alive.
class BreadcrumbTrail {
 public:
  // Root first; the last one is the current location.
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Note() const { return note_; }
  bool NoteIsWarning() const { return noteIsWarning_; }
  base::Event<>& Changed() { return changed_; }
  // A crumb before the current location was clicked.
  base::Event<std::int32_t>& ItemClicked() { return itemClicked_; }

  void Show(std::vector<std::string> items);
  void ShowNote(std::string note, bool warning);
  // Raises ItemClicked for crumbs before the last; the current location is never a link.
  void Click(std::int32_t index);

  // Associates the trail with the owner, replacing any earlier one. Refuses a null owner or trail.
  static void Attach(const std::shared_ptr<UiElement>& owner, std::shared_ptr<BreadcrumbTrail> trail);
  // The trail attached to exactly that element, or null.
  static std::shared_ptr<BreadcrumbTrail> Of(const UiElement* owner);
  // The page's own trail, else the first found depth-first through its children in list order.
  static std::shared_ptr<BreadcrumbTrail> Find(const UiElement* page);

 private:
  std::vector<std::string> items_;
  std::string note_;
  bool noteIsWarning_ = false;
  base::Event<> changed_;
  base::Event<std::int32_t> itemClicked_;
};

}  // namespace tirsane
