#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"

namespace tirsane {
class UiElement;
}

namespace modules::accounting {

// One open organization or contact editor as another module's shell holds it: the page to mount, how
// to ask it to leave, how to fill it (contacts only), and what it reports. Its events run: any number
// of Working, then Saved and Closed after a save, or Closed alone.
class PartyEditor {
 public:
  using LoadFunction = std::function<base::Task<>(base::CancellationToken)>;

  PartyEditor(std::shared_ptr<tirsane::UiElement> page, std::function<void()> back, LoadFunction load)
      : Page(std::move(page)), Back(std::move(back)), Load(std::move(load)) {}

  // Raises Saved with the id, then Closed.
  void Save(const std::string& id) {
    Saved.Invoke(id);
    Closed.Invoke();
  }
  void Track(const base::Task<>& task) { Working.Invoke(task); }
  void Close() { Closed.Invoke(); }

  const std::shared_ptr<tirsane::UiElement> Page;
  const std::function<void()> Back;
  // Empty for an organization, whose editor is filled before it is handed out.
  const LoadFunction Load;

  base::Event<std::string> Saved;
  base::Event<> Closed;
  base::Event<base::Task<>> Working;

 private:
  friend class AccountingPartyEditors;
  // The page's events, wired to this handle for as long as it lives.
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
