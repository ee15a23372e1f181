/*
 * Tests the commit that sends the picked catalogue entries to the place port and clears the picks
 * once the port has accepted them. A fake port records what it is sent and then answers at once,
 * fails, or leaves its task open. The open task lets a test change the picks in mid-commit or
 * finish the commit from another thread. The picks and the port are passed as raw pointers, so
 * both must outlive the task.
 */
#include "modules/haulvane/services/CataloguePicksCommit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "support/QueuedContext.h"

namespace modules::haulvane {
namespace {

// Adds whatever it is sent, or fails; keeps what it was sent. Only AddFromCatalogueAsync is called.
class PlaceCommands final : public IPlaceCommands {
 public:
  base::Task<std::optional<PlaceSaved>> SaveAsync(std::optional<Place>, base::CancellationToken) override {
    throw std::logic_error("not called");
  }
  base::Task<base::wire::RecordList<Place>> AddFromCatalogueAsync(base::wire::RecordList<LocodeEntry> picks,
                                                                  base::CancellationToken) override {
    // Recorded before the outcome is chosen, so a test can inspect the picks while the call is
    // still open. An open task takes precedence over a failure.
    sent = picks;
    if (pending) return pending->GetTask();
    if (fails)
      return base::FromException<base::wire::RecordList<Place>>(
          std::make_exception_ptr(std::runtime_error("The UN/LOCODE directory is unavailable.")));
    return base::FromResult(added);
  }

  bool fails = false;
  std::optional<base::TaskCompletionSource<base::wire::RecordList<Place>>> pending;
  base::wire::RecordList<Place> added =
      base::wire::MakeList<std::optional<Place>>({Place{.Locode = "USSAV"}});
  base::wire::RecordList<LocodeEntry> sent;
};

// The entries are locals that are gone on return, so the tests rely on the picks not pointing back
// at them.
CataloguePicks TwoPicks() {
  CataloguePicks picks;
  const LocodeEntry savannah{.Locode = "USSAV", .Name = "Savannah"};
  const LocodeEntry atlanta{.Locode = "USATL", .Name = "Atlanta"};
  picks.Toggle(&savannah);
  picks.Toggle(&atlanta);
  return picks;
}

std::vector<std::string> Locodes(const base::wire::RecordList<LocodeEntry>& entries) {
  std::vector<std::string> locodes;
  for (const auto& entry : *entries) locodes.push_back(entry->Locode.value_or("none"));
  return locodes;
}

TEST(CataloguePicksCommit, SendsThePicksInOrderAndEmptiesThemOnlyOnSuccess) {
  CataloguePicks picks = TwoPicks();
  PlaceCommands places;
  const base::wire::RecordList<Place> added = CataloguePicksCommit::CommitAsync(&picks, &places).Result();
  EXPECT_EQ(added, places.added) << "the port's list, unchanged";
  EXPECT_EQ(Locodes(places.sent), (std::vector<std::string>{"USSAV", "USATL"}));
  EXPECT_EQ(picks.Count(), 0u);

  // The first commit emptied the picks, so they are filled again before the failing one.
  picks = TwoPicks();
  places.fails = true;
  EXPECT_THROW(CataloguePicksCommit::CommitAsync(&picks, &places).Result(), std::runtime_error);
  EXPECT_EQ(picks.Count(), 2u) << "a failed commit keeps every pick";
}

TEST(CataloguePicksCommit, SendsASnapshotTheDialogCanNoLongerChange) {
  CataloguePicks picks = TwoPicks();
  PlaceCommands places;
  // With the port's task open, the commit stops after sending and before it clears anything.
  places.pending.emplace();
  base::Task<base::wire::RecordList<Place>> committing = CataloguePicksCommit::CommitAsync(&picks, &places);
  const LocodeEntry houston{.Locode = "USHOU", .Name = "Houston"};
  // A third pick made now must not reach the list already sent, which still holds two entries.
  picks.Toggle(&houston);
  EXPECT_EQ(Locodes(places.sent), (std::vector<std::string>{"USSAV", "USATL"}));
  places.pending->SetResult(places.added);
  // Waits for the commit to end while the picks and the port it points to are still alive.
  committing.Result();
}

TEST(CataloguePicksCommit, MissingArgumentsFailTheTask) {
  CataloguePicks picks = TwoPicks();
  PlaceCommands places;
  struct Case {
    CataloguePicks* picks;
    IPlaceCommands* places;
    std::string name;
  };
  // With both arguments null the error names picks, so that one is checked first.
  for (const Case& c :
       {Case{nullptr, &places, "picks"}, Case{&picks, nullptr, "places"}, Case{nullptr, nullptr, "picks"}}) {
    base::Task<base::wire::RecordList<Place>> task;
    // The call itself must not throw. A missing argument is reported by the returned task and
    // surfaces at Result().
    ASSERT_NO_THROW(task = CataloguePicksCommit::CommitAsync(c.picks, c.places)) << c.name;
    try {
      task.Result();
      ADD_FAILURE() << "no failure";
    } catch (const base::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
  EXPECT_EQ(picks.Count(), 2u);
}

TEST(CataloguePicksCommit, DoesNotComeBackToTheCallersContext) {
  CataloguePicks picks = TwoPicks();
  PlaceCommands places;
  places.pending.emplace();
  auto context = std::make_shared<test_support::QueuedContext>();
  // The context is current when the commit starts, so a continuation that captured it would be
  // posted there.
  base::SynchronizationContextScope scope(context);
  base::Task<base::wire::RecordList<Place>> committing = CataloguePicksCommit::CommitAsync(&picks, &places);
  // Completing the port's task on another thread gives the commit a reason to post back if it
  // wanted the caller's context. The join makes sure that has happened before the wait.
  std::thread([&] { places.pending->SetResult(places.added); }).join();
  // Nothing pumps the context here, so a commit that posted back to it would leave this wait
  // hanging.
  committing.Wait();
  EXPECT_EQ(context->Posts(), 0);
  EXPECT_EQ(picks.Count(), 0u);
}

}  // namespace
}  // namespace modules::haulvane
