/*
 * Stands in for the dispatch, appointment and yard ports, so that screens can be tested without
 * stored data. Each fake answers from public fields that a test fills in beforehand, and the ones
 * that take commands also write down their arguments. Board reads normally come back already
 * completed. When `holdBoards` is set, each read instead adds a completion source to `held`, in
 * the order of the calls, and stays pending until the test sets its result.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IAppointmentBoard.h"
#include "modules/haulvane/contracts/ports/IAppointmentCommands.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/IDispatchCommands.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"

namespace haulvane_screens_test {

namespace hv = modules::haulvane;

// Answers at once from its fields, or, with `holdBoards` set, hands out board reads that complete only
// when the test releases them (for reads that finish out of order).
class FakeDispatchBoard final : public hv::IDispatchBoard {
 public:
  base::DateOnly today{2025, 3, 14};
  std::vector<hv::BoardRow> rows;
  std::vector<hv::DutyRow> duty;
  bool holdBoards = false;
  // Adding to the end of a deque leaves references to its earlier elements valid, so a test may
  // hold on to one source while further reads come in.
  std::deque<base::TaskCompletionSource<base::wire::RecordList<hv::BoardRow>>> held;
  int boardReads = 0;

  base::Task<base::DateOnly> TodayAsync(base::CancellationToken) override { return base::FromResult(today); }
  base::Task<base::wire::RecordList<hv::BoardRow>> BoardAsync(base::CancellationToken) override {
    // Counted before the hold check, so reads that are still pending are included.
    ++boardReads;
    if (holdBoards) return held.emplace_back().GetTask();
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<hv::DutyRow>> OnDutyAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(duty));
  }
};

// Records the arguments first and then completes at once with the prepared answer. That answer is
// never absent, so a refusal has to be set inside `taken` or `completed`.
class FakeDispatchCommands final : public hv::IDispatchCommands {
 public:
  hv::TripTaken taken;
  hv::TripCompleted completed;
  std::vector<std::pair<std::string, std::string>> takes;
  std::vector<std::string> completes;

  base::Task<std::optional<hv::TripTaken>> TakeAsync(base::wire::NullableText tripRef,
                                                     base::wire::NullableText driverId,
                                                     base::CancellationToken) override {
    // An absent driver is logged as "(none)", which keeps it distinct from an empty id; an absent
    // trip reference is logged as empty text.
    takes.emplace_back(tripRef.value_or(""), driverId.value_or("(none)"));
    return base::FromResult(std::optional(taken));
  }
  base::Task<std::optional<hv::TripCompleted>> CompleteAsync(base::wire::NullableText tripRef,
                                                             base::CancellationToken) override {
    completes.push_back(tripRef.value_or(""));
    return base::FromResult(std::optional(completed));
  }
};

class FakeAppointmentBoard final : public hv::IAppointmentBoard {
 public:
  base::DateOnly today{2025, 3, 14};
  // Unset by default, in which case a read completes without a board.
  std::optional<hv::AppointmentBoard> board;
  bool holdBoards = false;
  std::deque<base::TaskCompletionSource<std::optional<hv::AppointmentBoard>>> held;

  base::Task<base::DateOnly> TodayAsync(base::CancellationToken) override { return base::FromResult(today); }
  // The date asked for is ignored: the same board comes back for every day.
  base::Task<std::optional<hv::AppointmentBoard>> BoardAsync(base::DateOnly,
                                                             base::CancellationToken) override {
    if (holdBoards) return held.emplace_back().GetTask();
    return base::FromResult(board);
  }
};

// All four commands write to a single log, so a test can check their order as well as their
// arguments. The answers do not depend on the arguments, and nothing changes the fake board: a
// test that wants a command to show in the next read must set the new board itself.
class FakeAppointmentCommands final : public hv::IAppointmentCommands {
 public:
  hv::AppointmentRequested requested;
  hv::AppointmentConfirmed confirmed;
  hv::AppointmentMoved moved;
  // Left unset, a cancel succeeds; a text here is the reason for refusing it.
  base::wire::NullableText cancelRefusal;
  std::vector<std::string> calls;

  base::Task<std::optional<hv::AppointmentRequested>> RequestAsync(base::wire::NullableText containerNum,
                                                                   base::wire::NullableText terminalId,
                                                                   base::DateOnly, base::TimeOnly window,
                                                                   base::CancellationToken) override {
    // Gives lines such as "request OOLU1188230 CTT 12:00". The date is not logged, so a test
    // cannot check it through `calls`.
    calls.push_back("request " + containerNum.value_or("") + " " + terminalId.value_or("") + " " +
                    window.ToString("HH:mm"));
    return base::FromResult(std::optional(requested));
  }
  base::Task<std::optional<hv::AppointmentConfirmed>> ConfirmAsync(base::wire::NullableText ref,
                                                                   base::CancellationToken) override {
    calls.push_back("confirm " + ref.value_or(""));
    return base::FromResult(std::optional(confirmed));
  }
  base::Task<std::optional<hv::AppointmentMoved>> MoveAsync(base::wire::NullableText ref,
                                                            base::TimeOnly window,
                                                            base::CancellationToken) override {
    // Windows are written as hours and minutes, as in "move AP-2 12:00".
    calls.push_back("move " + ref.value_or("") + " " + window.ToString("HH:mm"));
    return base::FromResult(std::optional(moved));
  }
  base::Task<base::wire::NullableText> CancelAsync(base::wire::NullableText ref,
                                                   base::CancellationToken) override {
    calls.push_back("cancel " + ref.value_or(""));
    return base::FromResult(cancelRefusal);
  }
};

// Only the board read can be configured; the yard list and the place choices always come back
// empty.
class FakeYardQueries final : public hv::IYardQueries {
 public:
  std::optional<hv::YardBoard> board;
  bool holdBoards = false;
  std::deque<base::TaskCompletionSource<std::optional<hv::YardBoard>>> held;
  std::vector<std::string> asked;

  base::Task<std::optional<hv::YardBoard>> BoardAsync(base::wire::NullableText yardId,
                                                      base::CancellationToken) override {
    // Logged before the hold check, so a pending read already shows which yard was asked for, with
    // "(none)" standing for no id.
    asked.push_back(yardId.value_or("(none)"));
    if (holdBoards) return held.emplace_back().GetTask();
    return base::FromResult(board);
  }
  base::Task<base::wire::RecordList<hv::YardRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(std::vector<hv::YardRow>{}));
  }
  base::Task<base::wire::RecordList<hv::Place>> PlaceChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(std::vector<hv::Place>{}));
  }
};

}  // namespace haulvane_screens_test
