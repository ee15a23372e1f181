#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Task.h"

namespace tirsane {
class FrameDispatcher;
class UiElement;
}  // namespace tirsane

namespace markup {

// A page that still takes its dispatcher through SetUi alone: the table would add it without one.
template <class TPage>
concept TakesDispatcherAsSetUiOnly = requires(TPage& page,
                                              std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  page.SetUi(dispatcher);
}
&&!requires(TPage & page, std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  page.SetDispatcher(dispatcher);
};

// The pages a module composes, each registered once. Registering a page hands it the module's frame
// dispatcher and subscribes its `Working` event to the module's tracking, so no page can miss either;
// a page with a rail row is routed under that row's text, and one that reloads when its row is chosen
// keeps the reload beside its route.
class PageTable {
 public:
  using TrackAction = std::function<void(base::Task<>)>;
  using ReloadAction = std::function<base::Task<>()>;

  struct Route {
    std::string Row;
    std::shared_ptr<tirsane::UiElement> Page;
    ReloadAction Reload;
  };

  PageTable(std::shared_ptr<tirsane::FrameDispatcher> dispatcher, TrackAction track);

  // Hands the page what every page of the module shares and gives it back.
  template <class TPage>
  const std::shared_ptr<TPage>& Add(const std::shared_ptr<TPage>& page) {
    static_assert(!TakesDispatcherAsSetUiOnly<TPage>,
                  "The page takes its dispatcher through SetUi only: name it SetDispatcher.");
    if constexpr (requires { page->SetDispatcher(dispatcher_); }) page->SetDispatcher(dispatcher_);
    if constexpr (requires { page->Working.Subscribe(track_); }) page->Working.Subscribe(track_);
    return page;
  }

  // Adds the page and routes it under its rail row; a reload, when given, runs each time the row is
  // chosen.
  template <class TPage>
  const std::shared_ptr<TPage>& Add(std::string row, const std::shared_ptr<TPage>& page,
                                    ReloadAction reload = {}) {
    Add(page);
    RouteTo(std::move(row), page, std::move(reload));
    return page;
  }

  // Requeries the page, tracked, each time its filter changes, and gives it back. The page owns the
  // subscription, so it holds no reference to itself.
  template <class TPage>
  const std::shared_ptr<TPage>& RequeryOnFilter(const std::shared_ptr<TPage>& page) {
    page->FilterChanged.Subscribe([track = track_, shown = page.get()] { track(shown->RequeryAsync()); });
    return page;
  }

  // Routes a page already handed its dispatcher (or one that needs none) under a rail row.
  void RouteTo(std::string row, std::shared_ptr<tirsane::UiElement> page, ReloadAction reload = {});

  // The route of a rail row, or none.
  const Route* Find(const std::string& row) const;
  const std::vector<Route>& Routes() const { return routes_; }

  // Fails naming the first row that has no page.
  void RequireRows(const std::vector<std::string>& rows) const;

  // Starts the row's reload and hands it to tracking; false when the row reloads nothing.
  bool Reload(const std::string& row) const;

  const std::shared_ptr<tirsane::FrameDispatcher>& Dispatcher() const { return dispatcher_; }
  const TrackAction& Track() const { return track_; }

 private:
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  TrackAction track_;
  std::vector<Route> routes_;
};

}  // namespace markup
