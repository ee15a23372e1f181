#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "markup/frames/PageTable.h"

namespace tirsane {
class FrameDispatcher;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

class IPartyEditors;
class PartyEditorHost;
struct HaulvaneApp;
struct HaulvaneMapTiles;
struct HaulvaneUseCases;

// What a folder's pages are registered into: the module's page table, the composed app whose members
// they fill, the ports they are built on, and the module's hand-offs (show a page, track its work, choose
// a rail row, open an editor in place of its list). The pages' own events reach each other through it at
// the time they fire, so a folder may wire to a page another folder registers later.
class HaulvaneRegistry {
 public:
  using LoadAction = std::function<base::Task<>(base::CancellationToken)>;

  HaulvaneRegistry(HaulvaneApp& app, std::shared_ptr<HaulvaneUseCases> useCases,
                   std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                   std::shared_ptr<IPartyEditors> parties, std::shared_ptr<const HaulvaneMapTiles> mapTiles);
  ~HaulvaneRegistry();
  HaulvaneRegistry(const HaulvaneRegistry&) = delete;
  HaulvaneRegistry& operator=(const HaulvaneRegistry&) = delete;

  HaulvaneApp& App() const { return app_; }
  const HaulvaneUseCases& Ports() const { return *useCases_; }
  const std::shared_ptr<tirsane::FrameDispatcher>& Dispatcher() const { return table_.Dispatcher(); }
  markup::PageTable& Table() { return table_; }
  const markup::PageTable& Table() const { return table_; }
  const HaulvaneMapTiles* MapTiles() const { return mapTiles_.get(); }
  const std::shared_ptr<IPartyEditors>& Parties() const { return parties_; }
  // Opens Accounting's party editors in place of a list; made on the first call, once the shell is.
  PartyEditorHost& PartyHost();

  void Show(const std::shared_ptr<tirsane::UiElement>& page) const;
  void Track(base::Task<> task) const;
  void Select(const std::string& row) const;

  // The reload of a page whose row reloads it each time the row is chosen.
  template <class TPage>
  static markup::PageTable::ReloadAction Requery(const std::shared_ptr<TPage>& page) {
    // The module owns the page for as long as its row can be chosen.
    return [page = page.get()] { return page->RequeryAsync(); };
  }

  // The page's load joins the module's load, in the order pages are registered.
  template <class TPage>
  void LoadsWithModule(const std::shared_ptr<TPage>& page) {
    // The module owns the page for as long as the load can be asked for.
    loads_.push_back([page = page.get()](base::CancellationToken cancellation) {
      return page->RequeryAsync(std::move(cancellation));
    });
  }
  // Starts every registered load.
  std::vector<base::Task<>> StartLoads(const base::CancellationToken& cancellation) const;

  // A list under its rail row whose load joins the module's.
  template <class TList>
  std::shared_ptr<TList> AddList(std::string row, std::shared_ptr<TList> list) {
    table_.Add(std::move(row), list);
    LoadsWithModule(list);
    return list;
  }

  // Each editor request of the list opens what `make` builds from the request in the list's place, and
  // the list reloads after a change; `make` gives none where the ports are missing, and nothing opens.
  template <class TList, class Make>
  void EditsInPlace(const std::shared_ptr<TList>& list, Make make) {
    // The list's own event holds it weakly, or it would keep itself.
    list->EditorRequested.Subscribe([this, weak = std::weak_ptr<TList>(list), make](const auto&... request) {
      const auto page = weak.lock();
      if (!page) return;
      this->OpenEditor([&] { return make(request...); }, page, Requery(page));
    });
  }

  // Builds the editor with `make` (whose failure goes to the tracker and opens nothing), shows it in
  // place of `back`, tracks its load; its Closed shows `back` again and, when it changed something,
  // tracks `reload`.
  template <class Make>
  void OpenEditor(Make make, std::shared_ptr<tirsane::UiElement> back, std::function<base::Task<>()> reload) {
    const auto editor = MakeEditor(make);
    if (!editor) return;
    editor->Closed.Subscribe([this, back = std::move(back), reload = std::move(reload)](bool changed) {
      Show(back);
      if (changed) Track(reload());
    });
    Show(editor);
    Track(editor->LoadAsync());
  }
  // Builds the editor with `make` and hands it what every editor shares. None when `make` gives none,
  // and none, the failure tracked, when the editor refuses the ports it saves through.
  template <class Make>
  auto MakeEditor(Make& make) -> decltype(make()) {
    decltype(make()) editor;
    try {
      editor = make();
    } catch (...) {
      Track(base::Task<>::FromException(std::current_exception()));
      return nullptr;
    }
    if (!editor) return nullptr;
    // Handed over as every page is; an editor has no rail row.
    table_.Add(editor);
    return editor;
  }

 private:
  HaulvaneApp& app_;
  std::shared_ptr<HaulvaneUseCases> useCases_;
  std::shared_ptr<IPartyEditors> parties_;
  std::shared_ptr<const HaulvaneMapTiles> mapTiles_;
  std::shared_ptr<PartyEditorHost> partyHost_;
  markup::PageTable table_;
  std::vector<LoadAction> loads_;
};

}  // namespace modules::haulvane
