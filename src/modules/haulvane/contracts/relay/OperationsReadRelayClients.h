#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IAppointmentBoard.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/contracts/ports/IOperationsQueries.h"
#include "modules/haulvane/contracts/ports/IOperationsStatus.h"
#include "modules/haulvane/contracts/ports/ITripQueries.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"

namespace modules::haulvane {

// The relay clients of the operations reads: containers, trips, the boards, drivers, equipment, yards, the
// snapshot and the status. Each keeps the install's relay client and turns every operation into one relay
// call; a missing relay client throws ArgumentNullException naming "relay".

class ContainerQueriesRelayClient final : public IContainerQueries {
 public:
  explicit ContainerQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<ContainerRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> ConsigneeOfAsync(std::optional<Container> box,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<LineChoice>> LineChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<EquipmentUnit>> UnitChoicesAsync(
      bool gensets, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class TripQueriesRelayClient final : public ITripQueries {
 public:
  explicit TripQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<TripChoices>> ChoicesAsync(base::wire::NullableText orderRef,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> RaiseRefusalAsync(base::wire::NullableText orderRef,
                                                         base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class DispatchBoardRelayClient final : public IDispatchBoard {
 public:
  explicit DispatchBoardRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<BoardRow>> BoardAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<DutyRow>> OnDutyAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class AppointmentBoardRelayClient final : public IAppointmentBoard {
 public:
  explicit AppointmentBoardRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<AppointmentBoard>> BoardAsync(base::DateOnly date,
                                                         base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class DriverQueriesRelayClient final : public IDriverQueries {
 public:
  explicit DriverQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<DriverRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<OrganizationSummary>> OrganizationAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ContactChoice>> ContactChoicesAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ContactSummary>> ContactAsync(base::wire::NullableText contactId,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> PlaceChoicesAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class EquipmentQueriesRelayClient final : public IEquipmentQueries {
 public:
  explicit EquipmentQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<EquipmentRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class YardQueriesRelayClient final : public IYardQueries {
 public:
  explicit YardQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<YardBoard>> BoardAsync(base::wire::NullableText yardId,
                                                  base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<YardRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> PlaceChoicesAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class OperationsQueriesRelayClient final : public IOperationsQueries {
 public:
  explicit OperationsQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<OperationsSnapshot>> SnapshotAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class OperationsStatusRelayClient final : public IOperationsStatus {
 public:
  explicit OperationsStatusRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<OperationsStatus>> ReadAsync(base::wire::NullableText yardId,
                                                        base::wire::NullableText lastOpenedYardId,
                                                        base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
