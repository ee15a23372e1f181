/*
 * Checks how the host carries a party editor from opening to closing: it awaits the open function,
 * shows the page, starts the editor, passes its work on to be tracked, and on closing shows the
 * list again and refocuses the last saved id. The fake editor raises its events when a test says
 * so, and the fixture writes the host's show and track calls into one log, so their order can be
 * asserted. Without a dispatcher an opening whose editor is ready completes inside the call; the
 * last test supplies one to check the thread change.
 */
#include "modules/haulvane/screens/hosting/PartyEditorHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"

namespace modules::haulvane {
namespace {

using haulvane_screens_test::MessageOf;
using haulvane_screens_test::RunOn;

// An editor whose Start reports `load` through Working when it is given one.
class PartyEditorFake final : public IPartyEditor {
 public:
  explicit PartyEditorFake(std::function<void()> onStart = {}) : onStart_(std::move(onStart)) {}

  std::shared_ptr<tirsane::UiElement> Page() const override { return page_; }
  // The order matters to the load test: the callback runs before the load is reported, so "start"
  // comes ahead of "track" in the log.
  void Start() override {
    ++Starts;
    if (onStart_) onStart_();
    if (Load) Working.Invoke(*Load);
  }

  // When empty, Start reports no work and the host has nothing to track.
  std::optional<base::Task<>> Load;
  int Starts = 0;

 private:
  // Created once per fake, so a test can compare the shown page with Page() by pointer.
  std::shared_ptr<tirsane::UiElement> page_ = std::make_shared<tirsane::Panel>();
  std::function<void()> onStart_;
};

// The module's side of the host: what was shown, tracked, noted and refocused, in one log.
struct PartyHostFixture {
  std::vector<std::shared_ptr<tirsane::UiElement>> shown;
  std::vector<base::Task<>> tracked;
  std::vector<std::string> notes;
  std::vector<std::string> refocused;
  // Holds the show and track calls only; notes and refocused ids go to their own vectors.
  std::vector<std::string> log;
  // Plays the list's page. The show callback tells it from an editor's page by pointer.
  std::shared_ptr<tirsane::UiElement> back = std::make_shared<tirsane::Panel>();
  // Held by pointer so that a test can destroy the host early. As the last member it also goes
  // first, before the vectors its callbacks write to.
  std::unique_ptr<PartyEditorHost> host;

  PartyHostFixture() {
    host = std::make_unique<PartyEditorHost>(
        [this](const std::shared_ptr<tirsane::UiElement>& page) {
          shown.push_back(page);
          log.push_back(page == back ? "show back" : "show editor");
        },
        [this](base::Task<> task) {
          tracked.push_back(std::move(task));
          log.push_back("track");
        },
        nullptr);
  }

  // The refocus callback returns a finished task, which the host passes to track. That is why a
  // close after a save ends with "track" in the log.
  base::Task<> Open(PartyEditorHost::OpenFunction open) {
    return host->OpenAsync(
        std::move(open), back, [this](const std::string& sentence) { notes.push_back(sentence); },
        [this](const std::string& id) {
          refocused.push_back(id);
          return base::Task<>::CompletedTask();
        });
  }

  // The editor is ready at once, so the opening finishes before this returns and tests can raise
  // events straight away.
  base::Task<> Open(std::shared_ptr<IPartyEditor> editor) {
    return Open([editor] { return base::FromResult(editor); });
  }
};

TEST(PartyEditorHostTest, WithoutEditorsTheListShowsTheSentenceAndStays) {
  const std::string sentence =
      "Governed by Tirsane Accounting \u2014 its editors are not composed in this host.";
  EXPECT_EQ(PartyEditorsUnavailableException().Message(), sentence);
  EXPECT_EQ(&NoPartyEditors::Instance(), &NoPartyEditors::Instance());
  EXPECT_NE(NoPartyEditors::Instance(), nullptr);

  using Request = std::function<base::Task<std::shared_ptr<IPartyEditor>>()>;
  // Both forms of each request are covered: no id for a new record, and an id for an existing one.
  const std::vector<std::pair<std::string, Request>> requests = {
      {"new organization", [] { return NoPartyEditors::Instance()->OrganizationAsync(std::nullopt); }},
      {"organization", [] { return NoPartyEditors::Instance()->OrganizationAsync("o-1"); }},
      {"new contact", [] { return NoPartyEditors::Instance()->ContactAsync(std::nullopt); }},
      {"contact", [] { return NoPartyEditors::Instance()->ContactAsync("c-1"); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    // Called directly, the request does not throw; it returns a task that is already faulted.
    auto asked = request();
    ASSERT_TRUE(asked.IsFaulted());
    EXPECT_EQ(MessageOf(asked.Exception()), sentence);

    PartyHostFixture fixture;
    // Through the host the same failure turns into a note, and the opening itself succeeds without
    // showing or tracking anything.
    auto opening = fixture.Open(request);
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(fixture.notes, std::vector<std::string>{sentence});
    EXPECT_TRUE(fixture.shown.empty());
    EXPECT_TRUE(fixture.tracked.empty());
  }
}

TEST(PartyEditorHostTest, ClosingAfterSavesShowsTheListAndRefocusesTheLastSavedId) {
  PartyHostFixture fixture;
  auto editor = std::make_shared<PartyEditorFake>();
  auto opening = fixture.Open(editor);
  ASSERT_TRUE(opening.IsCompletedSuccessfully());
  ASSERT_EQ(fixture.shown.size(), 1u);
  EXPECT_EQ(fixture.shown[0], editor->Page());
  EXPECT_EQ(editor->Starts, 1);

  editor->Saved.Invoke("o-1");
  editor->Saved.Invoke("o-2");
  EXPECT_TRUE(fixture.refocused.empty()) << "nothing is refocused before the editor closes";
  editor->Closed.Invoke();
  // The list is shown before the refocus work is tracked, so the row is sought on a page that is
  // already back.
  EXPECT_EQ(fixture.log, (std::vector<std::string>{"show editor", "show back", "track"}));
  // Two saves lead to one refocus, with the later id.
  EXPECT_EQ(fixture.refocused, std::vector<std::string>{"o-2"});
  EXPECT_TRUE(fixture.notes.empty());

  // Once closed, the editor is no longer listened to.
  editor->Saved.Invoke("o-3");
  editor->Closed.Invoke();
  EXPECT_EQ(fixture.shown.size(), 2u);
  EXPECT_EQ(fixture.refocused, std::vector<std::string>{"o-2"});
}

TEST(PartyEditorHostTest, EachOpeningKeepsItsOwnSavedId) {
  PartyHostFixture fixture;
  auto first = std::make_shared<PartyEditorFake>();
  auto second = std::make_shared<PartyEditorFake>();
  fixture.Open(first);
  fixture.Open(second);
  // The older editor saves while the newer one is on screen. An id shared by the whole host would
  // be picked up by the newer editor's close.
  first->Saved.Invoke("c-1");
  // The newer editor was cancelled: nothing of the older one's save leaks into it.
  second->Closed.Invoke();
  EXPECT_TRUE(fixture.refocused.empty());
  first->Closed.Invoke();
  EXPECT_EQ(fixture.refocused, std::vector<std::string>{"c-1"});
  // Two closes but one "track": only the first editor had saved something to refocus.
  EXPECT_EQ(fixture.log,
            (std::vector<std::string>{"show editor", "show editor", "show back", "show back", "track"}));
}

TEST(PartyEditorHostTest, CancelledEditorShowsTheListWithoutRefocus) {
  PartyHostFixture fixture;
  auto editor = std::make_shared<PartyEditorFake>();
  fixture.Open(editor);
  // Closed without a Saved before it, so there is no id and no refocus work.
  editor->Closed.Invoke();
  EXPECT_EQ(fixture.log, (std::vector<std::string>{"show editor", "show back"}));
  EXPECT_TRUE(fixture.refocused.empty());
  EXPECT_TRUE(fixture.tracked.empty());
}

TEST(PartyEditorHostTest, UnknownRecordBecomesTheListsNoteAndOtherFailuresFaultTheOpening) {
  {
    PartyHostFixture fixture;
    // A missing record is an expected outcome: its message goes to the list as a note and the
    // opening succeeds.
    auto opening = fixture.Open([] {
      return base::FromException<std::shared_ptr<IPartyEditor>>(
          std::make_exception_ptr(base::KeyNotFoundException("No organization X.")));
    });
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(fixture.notes, std::vector<std::string>{"No organization X."});
    EXPECT_TRUE(fixture.shown.empty());
  }
  using Open = PartyEditorHost::OpenFunction;
  // The same failure arrives in two ways, inside a task and thrown before a task exists. Both must
  // end as a faulted opening, so a caller has one place to look.
  const std::vector<std::pair<std::string, Open>> failures = {
      {"faulted task",
       [] {
         return base::FromException<std::shared_ptr<IPartyEditor>>(
             std::make_exception_ptr(base::InvalidOperationException("The store is gone.")));
       }},
      {"throwing open",
       []() -> base::Task<std::shared_ptr<IPartyEditor>> {
         throw base::InvalidOperationException("The store is gone.");
       }},
  };
  for (const auto& [name, open] : failures) {
    SCOPED_TRACE(name);
    PartyHostFixture fixture;
    auto opening = fixture.Open(open);
    ASSERT_TRUE(opening.IsFaulted());
    EXPECT_EQ(MessageOf(opening.Exception()), "The store is gone.");
    EXPECT_TRUE(fixture.notes.empty());
    EXPECT_TRUE(fixture.shown.empty());
  }
}

TEST(PartyEditorHostTest, StartsLoadIsTrackedRightAfterTheEditorIsShown) {
  PartyHostFixture fixture;
  // Left pending until the last line, so the tracking seen below cannot depend on the load having
  // finished.
  base::TaskCompletionSource<> load;
  auto editor = std::make_shared<PartyEditorFake>([&] { fixture.log.push_back("start"); });
  editor->Load = load.GetTask();
  fixture.Open(editor);
  EXPECT_EQ(fixture.log, (std::vector<std::string>{"show editor", "start", "track"}));
  ASSERT_EQ(fixture.tracked.size(), 1u);
  // The very task the editor reported is passed on, not a wrapper around it.
  EXPECT_EQ(fixture.tracked[0], load.GetTask());
  // Later work of the editor goes the same way.
  editor->Working.Invoke(base::Task<>::CompletedTask());
  EXPECT_EQ(fixture.tracked.size(), 2u);
  load.SetResult();
}

TEST(PartyEditorHostTest, OpenEditorLivesAsLongAsTheHostAndNoLonger) {
  PartyHostFixture fixture;
  std::weak_ptr<PartyEditorFake> weak;
  {
    auto editor = std::make_shared<PartyEditorFake>();
    // The weak pointer watches the editor without keeping it alive; the strong one ends with this
    // block.
    weak = editor;
    fixture.Open(editor);
  }
  // Nobody but the host holds it: it still answers, and its Closed still returns to the list.
  ASSERT_FALSE(weak.expired());
  weak.lock()->Saved.Invoke("o-9");
  // The temporary from lock() holds the editor until Invoke returns, even if the host lets go of
  // it while handling the event.
  weak.lock()->Closed.Invoke();
  EXPECT_EQ(fixture.refocused, std::vector<std::string>{"o-9"});

  // An editor left open goes with the host, not for ever.
  {
    auto editor = std::make_shared<PartyEditorFake>();
    weak = editor;
    fixture.Open(editor);
  }
  ASSERT_FALSE(weak.expired());
  fixture.host.reset();
  EXPECT_TRUE(weak.expired());
}

TEST(PartyEditorHostTest, MissingArgumentsAreNamed) {
  auto show = [](const std::shared_ptr<tirsane::UiElement>&) {};
  auto track = [](base::Task<>) {};
  // Returns the parameter named by the exception, or a fixed text when the call returns normally.
  // An exception of another type escapes and fails the test.
  auto paramOf = [](const std::function<void()>& call) -> std::string {
    try {
      call();
    } catch (const base::ArgumentNullException& e) {
      return e.ParamName();
    }
    return "(nothing thrown)";
  };
  EXPECT_EQ(paramOf([&] { PartyEditorHost(nullptr, track, nullptr); }), "show");
  EXPECT_EQ(paramOf([&] { PartyEditorHost(show, nullptr, nullptr); }), "track");
  // A null dispatcher is accepted; show and track are the required arguments.
  PartyEditorHost host(show, track, nullptr);
  // The exception must leave the call itself. Had it been put into the returned task, paramOf
  // would answer "(nothing thrown)".
  EXPECT_EQ(paramOf([&] { (void)host.OpenAsync(nullptr, nullptr, {}, {}); }), "open");
}

TEST(PartyEditorHostTest, OpeningThatCompletesElsewhereShowsTheEditorOnTheDispatchersThread) {
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<std::thread::id> threads;
  auto host = PartyEditorHost(
      [&](const std::shared_ptr<tirsane::UiElement>&) { threads.push_back(std::this_thread::get_id()); },
      [](base::Task<>) {}, dispatcher);
  base::TaskCompletionSource<std::shared_ptr<IPartyEditor>> answer;
  auto editor = std::make_shared<PartyEditorFake>();
  // The answer is still pending, so the opening waits here and no page is shown yet.
  auto opening = host.OpenAsync([&] { return answer.GetTask(); }, std::make_shared<tirsane::Panel>(), {}, {});
  std::thread elsewhere([&] { answer.SetResult(editor); });
  // Joined before a frame is run, so the answer is set on the other thread while showing is left
  // to the dispatcher.
  elsewhere.join();
  // Drains the dispatcher on the test's thread, which is therefore the thread the page must be
  // shown on.
  EXPECT_EQ(RunOn(*dispatcher, opening), nullptr);
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_EQ(editor->Starts, 1);
}

}  // namespace
}  // namespace modules::haulvane
