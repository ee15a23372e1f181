#pragma once

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A row of page buttons: previous, the page numbers (with ellipses when there are many), next. The
// page that owns it fetches and shows the items of the page it reports.
class Pagination : public UiElement {
 public:
  // In VisiblePages, an ellipsis.
  static constexpr std::int32_t Ellipsis = -1;

  std::int32_t TotalItems() const { return totalItems_; }
  void SetTotalItems(std::int32_t value) { Assign(totalItems_, value); }
  std::int32_t PageSize() const { return pageSize_; }
  void SetPageSize(std::int32_t value) { Assign(pageSize_, value); }
  std::int32_t CurrentPage() const { return currentPage_; }
  // Clamped to 1..PageCount; PageChanged follows a real change only.
  void SetCurrentPage(std::int32_t value);
  std::int32_t PageCount() const;
  // The page numbers to show, Ellipsis where a run of pages is left out.
  std::vector<std::int32_t> VisiblePages() const;

  // Raised with the new page number.
  base::Event<std::int32_t> PageChanged;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  // Page value of a slot: a page number, 0 for previous, -1 for next.
  struct ClickTarget {
    std::int32_t Page;
    gfx::Rect Rect;
  };

  std::int32_t totalItems_ = 0;
  std::int32_t pageSize_ = 50;
  std::int32_t currentPage_ = 1;
  std::vector<ClickTarget> targets_;
  gfx::Point pressPoint_;
};

}  // namespace tirsane
