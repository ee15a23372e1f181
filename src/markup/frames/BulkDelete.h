#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/data/Item.h"

namespace markup {
class IMainViewRecords;
class MainView;
struct MainViewAction;
}  // namespace markup

namespace tirsane {
class Dialog;
}

namespace markup {

// The confirmed multi-row delete behind a list's tick column: the view's bulk "delete" asks first,
// then deletes the ticked rows one after the other through the page's own one-row delete, and clears
// the ticks once every row is gone. It refreshes nothing itself: each one-row delete does.
class BulkDelete {
 public:
  using Rows = std::vector<tirsane::Item>;
  using DeleteOne =
      std::function<base::Task<>(const tirsane::Item& row, base::CancellationToken cancellation)>;
  using Working = std::function<void(base::Task<>)>;

  BulkDelete(std::shared_ptr<MainView> view, DeleteOne deleteOne, Working working);
  ~BulkDelete();

  // The record sources' bulk answer: every action but "delete"; "delete" only where the source has no
  // refusal for the row.
  static bool Allows(const IMainViewRecords& records, const tirsane::Item& row, std::string_view action);
  // The delete action a record source is asked about.
  static const MainViewAction& DeleteAction();

  // The contract's confirmation title, else "Delete {count} records?", with every "{count}" filled.
  std::string Title(std::size_t count) const;
  // Opens the confirmation on the view's scene (none before the view's first frame) and returns it.
  std::shared_ptr<tirsane::Dialog> Confirm(const Rows& rows);
  // Closes the dialog, deletes the rows in order, then clears the ticks. The first failing delete ends
  // the run with its failure and leaves the ticks standing.
  base::Task<> DeleteAsync(Rows rows, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<MainView> view_;
  DeleteOne deleteOne_;
  Working working_;
  base::EventSubscription bulk_;
};

}  // namespace markup
