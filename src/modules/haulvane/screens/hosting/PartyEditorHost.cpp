#include "modules/haulvane/screens/hosting/PartyEditorHost.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Exceptions.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"

namespace modules::haulvane {

// Touched on the frame thread only: after the opening has returned there, and from the editors'
// events, which run there.
struct PartyEditorHost::Openings {
  // One editor from its opening to its Closed. The subscriptions go first, while the editor still
  // lives.
  struct Open {
    std::shared_ptr<IPartyEditor> editor;
    std::optional<std::string> savedId;
    std::vector<base::EventSubscription> subscriptions;
  };

  ShowAction show;
  TrackAction track;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher;
  // The editors hold no reference back to these, so an editor left open (the user went elsewhere on
  // the rail) lives as long as the host, not for ever.
  std::vector<std::shared_ptr<Open>> open;
  // The editor that closed last. Its page raised Closed and may still be unwinding when the shell has
  // let go of it, so it is dropped only when the next editor closes or the host goes.
  std::shared_ptr<IPartyEditor> closed;

  void Close(const std::shared_ptr<Open>& editor, const std::shared_ptr<tirsane::UiElement>& back,
             const RefocusFunction& refocus) {
    std::erase(open, editor);
    closed = editor->editor;
    const std::optional<std::string> saved = editor->savedId;
    // A second Closed of the same editor finds nothing to do.
    editor->subscriptions.clear();
    show(back);
    if (saved && refocus) track(refocus(*saved));
  }
};

PartyEditorHost::PartyEditorHost(ShowAction show, TrackAction track,
                                 std::shared_ptr<tirsane::FrameDispatcher> dispatcher)
    : openings_(std::make_shared<Openings>()) {
  if (!show) throw base::ArgumentNullException("show");
  if (!track) throw base::ArgumentNullException("track");
  openings_->show = std::move(show);
  openings_->track = std::move(track);
  openings_->dispatcher = std::move(dispatcher);
}

base::Task<> PartyEditorHost::OpenAsync(OpenFunction open, std::shared_ptr<tirsane::UiElement> back,
                                        NoteAction note, RefocusFunction refocus) {
  if (!open) throw base::ArgumentNullException("open");
  return OpenCoreAsync(openings_, std::move(open), std::move(back), std::move(note), std::move(refocus));
}

base::Task<> PartyEditorHost::OpenCoreAsync(std::shared_ptr<Openings> openings, OpenFunction open,
                                            std::shared_ptr<tirsane::UiElement> back, NoteAction note,
                                            RefocusFunction refocus) {
  std::shared_ptr<IPartyEditor> editor;
  // The two failures the list explains itself; every other one faults the opening.
  std::optional<std::string> refusal;
  try {
    auto opening = open();
    editor = co_await std::move(opening);
  } catch (const PartyEditorsUnavailableException& unavailable) {
    refusal = unavailable.Message();
  } catch (const base::KeyNotFoundException& notFound) {
    refusal = notFound.Message();
  }
  co_await tirsane::FrameSwitchAwaitable(openings->dispatcher);
  if (refusal) {
    if (note) note(*refusal);
    co_return;
  }
  if (!editor) throw base::InvalidOperationException("The party editor opened as none.");

  auto entry = std::make_shared<Openings::Open>();
  entry->editor = editor;
  openings->open.push_back(entry);
  std::weak_ptr<Openings> weakOpenings = openings;
  std::weak_ptr<Openings::Open> weakEntry = entry;
  entry->subscriptions.push_back(
      editor->Working.SubscribeScoped([track = openings->track](const base::Task<>& task) { track(task); }));
  entry->subscriptions.push_back(editor->Saved.SubscribeScoped([weakEntry](const std::string& id) {
    if (auto opened = weakEntry.lock()) opened->savedId = id;
  }));
  entry->subscriptions.push_back(
      editor->Closed.SubscribeScoped([weakOpenings, weakEntry, back, refocus = std::move(refocus)] {
        auto host = weakOpenings.lock();
        auto opened = weakEntry.lock();
        if (host && opened) host->Close(opened, back, refocus);
      }));
  openings->show(editor->Page());
  editor->Start();
}

}  // namespace modules::haulvane
