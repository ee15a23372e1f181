/*
 * Each fake implements both the query port and the command port of one record kind, so a test can
 * pass the same object for either role. Tests fill the public vectors and refusal fields first,
 * and the methods then answer with tasks built from whatever those fields hold at the time of the
 * call. Most commands record their arguments before they answer, so a test can check what a page
 * sent even when the answer is a refusal. RunOn drives a page's task to its end on the test's own
 * thread, and SavePage renders the finished page to a picture.
 */
#pragma once

// Fake ports of the network lists and editors, the records they carry and the page helpers their tests
// share. Loads answer at once unless a test holds them.
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Task.h"
#include "markup/catalog/MarkupCatalog.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_network_test {

using namespace modules::haulvane;

// Wraps every row in an optional, because the elements of a wire list are nullable. The vector is
// taken by value, so the moves never empty a fake's own rows, and an empty vector gives an empty
// list, not a null one.
template <class T>
base::wire::RecordList<T> ListOf(std::vector<T> rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& row : rows) list->push_back(std::move(row));
  return list;
}

// Runs the dispatcher until the task completes; the task's fault, if any.
inline std::exception_ptr RunOn(tirsane::FrameDispatcher& dispatcher, const base::Task<>& task) {
  // The steady clock keeps the ten second limit independent of changes to the system time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    // Work posted to the dispatcher runs here, so a task that waits for such work can only finish
    // while this loop keeps draining.
    dispatcher.Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Runs what was queued after the last pass, and gives a task that was complete on entry its one
  // drain.
  dispatcher.Drain({});
  // A timeout comes back as an exception instead of being thrown, so a test that compares the
  // result with nullptr fails in the same way for a hang and for a fault.
  if (!task.IsCompleted()) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
  return task.IsFaulted() ? task.Exception() : nullptr;
}

// Wraps the exception without throwing it, in the form a field such as FakeLanes::listFailure
// takes.
inline std::exception_ptr Unreachable(std::string message) {
  application::RelayFault fault;
  fault.Code = "unreachable";
  fault.Message = std::move(message);
  return std::make_exception_ptr(application::RelayUnreachableException(fault));
}

// Draws the page as the window would and writes it to the test output folder; a few frames settle the
// nested measures of forms and frames.
inline void SavePage(const std::shared_ptr<tirsane::UiElement>& page, const std::string& name,
                     float width = 1280, float height = 820) {
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // The page gets the same size as the surface below, so the layout fills the picture; the surface
  // takes the size cut to whole pixels.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  auto surface = tirsane::gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
  // Two frames move the scene's time on by 0.5 each, then four pass no time and only repeat the
  // layout and drawing. All six draw on the same canvas, and only the end result is saved.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  // The folder macro must expand to a string, and the name must bring its own extension.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// The port code matters to the rate editor's tests: picking a terminal built with "USLAX" makes
// the destination show that port.
inline Terminal TerminalOf(std::string id, std::string name, std::string port) {
  Terminal terminal;
  terminal.Id = std::move(id);
  terminal.Name = std::move(name);
  terminal.PortLocode = std::move(port);
  return terminal;
}

inline modules::haulvane::Place PlaceOf(std::string locode, std::string name) {
  modules::haulvane::Place place;
  place.Locode = std::move(locode);
  place.Name = std::move(name);
  return place;
}

// A refusal stays in force until the test clears it, so repeated saves or deletes are all refused.
struct FakeYards : IYardQueries, IYardCommands {
  std::vector<YardRow> rows;
  std::vector<modules::haulvane::Place> places;
  std::vector<std::string> deleted;
  std::optional<std::string> deleteRefusal;
  std::vector<Yard> saved;
  std::optional<std::string> saveRefusal;

  base::Task<std::optional<YardBoard>> BoardAsync(base::wire::NullableText,
                                                  base::CancellationToken) override {
    // Answers with no board at all; nothing in this fake can supply one.
    return base::FromResult(std::optional<YardBoard>());
  }
  base::Task<base::wire::RecordList<YardRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> PlaceChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf(places));
  }
  base::Task<std::optional<YardSaved>> SaveAsync(std::optional<Yard> draft, bool,
                                                 base::CancellationToken) override {
    // The draft must hold a value. It is recorded before the refusal is looked at, so refused
    // saves count too.
    saved.push_back(*draft);
    YardSaved answer;
    if (saveRefusal)
      answer.Refusal = saveRefusal;
    else
      answer.Yard = draft;
    return base::FromResult(std::optional<YardSaved>(answer));
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                   base::CancellationToken) override {
    // A null id is recorded as empty text, so the number of entries still equals the number of
    // calls.
    deleted.push_back(id.value_or(""));
    return base::FromResult(base::wire::NullableText(deleteRefusal));
  }
};

// Besides answering at once, this fake can keep loads and saves pending, which lets a test
// complete them later and in an order of its own.
struct FakeLanes : ILaneQueries, ILaneCommands {
  std::vector<LaneRow> rows;
  std::vector<Terminal> terminals;
  std::vector<modules::haulvane::Place> ports;
  // Counts every call for the list, including held and failed ones.
  int lists = 0;
  // Loads a test holds, answered in any order; none held answers at once.
  bool hold = false;
  // Adding to the end of a deque leaves references to its elements valid, so a test may keep one
  // held load while further loads arrive.
  std::deque<base::TaskCompletionSource<base::wire::RecordList<LaneRow>>> held;
  // Fails one load only: the next load that is not held takes it and clears it.
  std::exception_ptr listFailure;
  std::vector<std::string> deleted;
  std::vector<Lane> saved;
  std::optional<std::string> saveRefusal;
  bool holdSave = false;
  std::deque<base::TaskCompletionSource<std::optional<LaneSaved>>> heldSaves;

  base::Task<base::wire::RecordList<LaneRow>> ListAsync(base::CancellationToken) override {
    ++lists;
    // Holding comes before the failure, so a held load leaves listFailure in place for a later
    // one.
    if (hold) return held.emplace_back().GetTask();
    // The exchange empties the field as it reads it, so a retry after the failed load gets the
    // rows.
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<base::wire::RecordList<LaneRow>>(failure);
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(terminals));
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> PortChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf(ports));
  }
  base::Task<std::optional<LaneSaved>> SaveAsync(std::optional<Lane> lane, bool,
                                                 base::CancellationToken) override {
    saved.push_back(*lane);
    // The lane is already recorded here, so a test can inspect it while the save is pending. A
    // held save ignores saveRefusal; the test completes it with the answer it wants.
    if (holdSave) return heldSaves.emplace_back().GetTask();
    LaneSaved answer;
    if (saveRefusal)
      answer.Refusal = saveRefusal;
    else
      answer.Lane = lane;
    return base::FromResult(std::optional<LaneSaved>(answer));
  }
  base::Task<> DeleteAsync(base::wire::NullableText code, base::CancellationToken) override {
    deleted.push_back(code.value_or(""));
    return base::CompletedTask();
  }
};

// The rows of the list page and the rates returned by AllAsync are separate vectors; the editor's
// duplicate test sets only the latter.
struct FakeRates : IRateQueries, IRateCommands {
  std::vector<RateRow> rows;
  std::vector<Rate> all;
  RateChoices choices;
  RateEndpointNames names;
  std::vector<Rate> saved;
  std::optional<std::string> saveRefusal;
  std::vector<std::string> deleted;

  base::Task<base::wire::RecordList<RateRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<Rate>> AllAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(all));
  }
  base::Task<std::optional<RateChoices>> ChoicesAsync(base::CancellationToken) override {
    return base::FromResult(std::optional<RateChoices>(choices));
  }
  base::Task<std::optional<RateEndpointNames>> NamesAsync(base::CancellationToken) override {
    return base::FromResult(std::optional<RateEndpointNames>(names));
  }
  base::Task<std::optional<RateSaved>> SaveAsync(std::optional<Rate> rate, bool,
                                                 base::CancellationToken) override {
    saved.push_back(*rate);
    RateSaved answer;
    // The answer is either a refusal or the rate exactly as it was sent, never both.
    if (saveRefusal)
      answer.Refusal = saveRefusal;
    else
      answer.Rate = rate;
    return base::FromResult(std::optional<RateSaved>(answer));
  }
  base::Task<> DeleteAsync(base::wire::NullableText id, base::CancellationToken) override {
    deleted.push_back(id.value_or(""));
    return base::CompletedTask();
  }
};

// Parties are kept per direction, and moves are recorded as pairs of id and target status.
struct FakeTariffs : ITariffQueries, ITariffCommands {
  std::vector<TariffRow> rows;
  std::vector<OrganizationSummary> income, cost;
  std::vector<modules::haulvane::Place> markets;
  std::vector<TariffDraft> saved;
  std::vector<std::pair<std::string, TariffStatus>> moves;
  std::optional<std::string> moveRefusal;
  std::optional<std::string> deleteRefusal;

  base::Task<base::wire::RecordList<TariffRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> PartyChoicesAsync(
      TariffDirection direction, base::CancellationToken) override {
    // Any direction other than Cost gets the income parties.
    return base::FromResult(ListOf(direction == TariffDirection::Cost ? cost : income));
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> MarketChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf(markets));
  }
  base::Task<std::optional<TariffSaved>> SaveAsync(std::optional<TariffDraft> draft, bool,
                                                   base::CancellationToken) override {
    saved.push_back(*draft);
    TariffSaved answer;
    // The answer carries a blank tariff, not the draft, so what was sent has to be checked in the
    // saved vector.
    answer.Tariff = Tariff{};
    return base::FromResult(std::optional<TariffSaved>(answer));
  }
  base::Task<std::optional<TariffSaved>> MoveAsync(base::wire::NullableText id, TariffStatus to,
                                                   base::CancellationToken) override {
    moves.emplace_back(id.value_or(""), to);
    TariffSaved answer;
    if (moveRefusal) {
      answer.Refusal = moveRefusal;
    } else {
      // The moved tariff holds only the id and the new status; its other fields keep their
      // defaults.
      Tariff moved;
      moved.Id = id;
      moved.Status = to;
      answer.Tariff = moved;
    }
    return base::FromResult(std::optional<TariffSaved>(answer));
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    // The id is not recorded here; only the refusal, or null for an accepted delete, can be set.
    return base::FromResult(base::wire::NullableText(deleteRefusal));
  }
};

}  // namespace haulvane_network_test
