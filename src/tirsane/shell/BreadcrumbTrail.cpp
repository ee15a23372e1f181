/*
 * Holds the crumbs and note of a page, and finds the trail of an element through one process-wide
 * table. Show and ShowNote store their values before raising Changed, so listeners read the new
 * state. Attach writes the table and Of and Find read it, each access under the table's mutex.
 */
#include "tirsane/shell/BreadcrumbTrail.h"

#include <map>
#include <mutex>

#include "base/Exceptions.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

namespace {

// Owner → trail. The owner is held weakly so an entry never keeps a page alive; an entry whose owner
// is gone (its address perhaps reused) counts as absent and is dropped on the next attach.
struct Association {
  std::weak_ptr<const UiElement> Owner;
  std::shared_ptr<BreadcrumbTrail> Trail;
};

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<const UiElement*, Association>& Table() {
  static std::map<const UiElement*, Association> table;
  return table;
}

std::shared_ptr<BreadcrumbTrail> Lookup(const UiElement* owner) {
  std::lock_guard lock(TableLock());
  auto& table = Table();
  auto at = table.find(owner);
  if (at == table.end()) return nullptr;
  if (at->second.Owner.expired()) {
    table.erase(at);
    return nullptr;
  }
  return at->second.Trail;
}

std::shared_ptr<BreadcrumbTrail> FindBelow(const UiElement* element) {
  // Lookup takes and releases the lock for each element. Holding it across the recursion would
  // lock a non-recursive mutex twice.
  if (auto trail = Lookup(element)) return trail;
  for (const auto& child : element->Children()) {
    if (auto trail = FindBelow(child.get())) return trail;
  }
  return nullptr;
}

}  // namespace

void BreadcrumbTrail::Show(std::vector<std::string> items) {
  items_ = std::move(items);
  changed_.Invoke();
}

void BreadcrumbTrail::ShowNote(std::string note, bool warning) {
  note_ = std::move(note);
  noteIsWarning_ = warning;
  changed_.Invoke();
}

void BreadcrumbTrail::Click(std::int32_t index) {
  // Adding 1 to the index keeps an empty list from wrapping, as size() - 1 would. With three
  // items, 0 and 1 pass and 2 does not.
  if (index >= 0 && static_cast<std::size_t>(index) + 1 < items_.size()) itemClicked_.Invoke(index);
}

void BreadcrumbTrail::Attach(const std::shared_ptr<UiElement>& owner,
                             std::shared_ptr<BreadcrumbTrail> trail) {
  if (!owner) throw base::ArgumentNullException("owner");
  if (!trail) throw base::ArgumentNullException("trail");
  std::lock_guard lock(TableLock());
  auto& table = Table();
  // Lookup drops a dead entry only when asked for that very address, so the other dead entries are
  // swept here.
  std::erase_if(table, [](const auto& entry) { return entry.second.Owner.expired(); });
  table[owner.get()] = {owner, std::move(trail)};
}

std::shared_ptr<BreadcrumbTrail> BreadcrumbTrail::Of(const UiElement* owner) {
  if (!owner) throw base::ArgumentNullException("owner");
  return Lookup(owner);
}

std::shared_ptr<BreadcrumbTrail> BreadcrumbTrail::Find(const UiElement* page) {
  if (!page) throw base::ArgumentNullException("page");
  return FindBelow(page);
}

}  // namespace tirsane
