#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct ContainerQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<ContainerRow>, Container, base::wire::NullableText,
                base::wire::RecordList<LineChoice>, base::wire::RecordList<OrganizationSummary>, bool,
                base::wire::RecordList<EquipmentUnit>, base::wire::RecordList<Terminal>>
      Declared;
};

struct TripQueriesTypes {
  HaulvaneTypes<base::wire::NullableText, TripChoices> Declared;
  base::JsonTypeInfo<std::optional<TripChoices>> OptionalTripChoices =
      application::OptionalTypeInfo(Declared.Of<TripChoices>());
};

struct DispatchBoardTypes {
  HaulvaneTypes<base::DateOnly, base::wire::RecordList<BoardRow>, base::wire::RecordList<DutyRow>> Declared;
};

struct AppointmentBoardTypes {
  HaulvaneTypes<base::DateOnly, AppointmentBoard> Declared;
  base::JsonTypeInfo<std::optional<AppointmentBoard>> OptionalAppointmentBoard =
      application::OptionalTypeInfo(Declared.Of<AppointmentBoard>());
};

struct DriverQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<DriverRow>, base::wire::NullableText,
                base::wire::RecordList<OrganizationSummary>, OrganizationSummary,
                base::wire::RecordList<ContactChoice>, ContactSummary, base::wire::RecordList<Place>>
      Declared;
  base::JsonTypeInfo<std::optional<OrganizationSummary>> OptionalOrganizationSummary =
      application::OptionalTypeInfo(Declared.Of<OrganizationSummary>());
  base::JsonTypeInfo<std::optional<ContactSummary>> OptionalContactSummary =
      application::OptionalTypeInfo(Declared.Of<ContactSummary>());
};

struct EquipmentQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<EquipmentRow>, base::DateOnly> Declared;
};

struct YardQueriesTypes {
  HaulvaneTypes<base::wire::NullableText, YardBoard, base::wire::RecordList<YardRow>,
                base::wire::RecordList<Place>>
      Declared;
  base::JsonTypeInfo<std::optional<YardBoard>> OptionalYardBoard =
      application::OptionalTypeInfo(Declared.Of<YardBoard>());
};

struct OperationsQueriesTypes {
  HaulvaneTypes<OperationsSnapshot> Declared;
  base::JsonTypeInfo<std::optional<OperationsSnapshot>> OptionalOperationsSnapshot =
      application::OptionalTypeInfo(Declared.Of<OperationsSnapshot>());
};

struct OperationsStatusTypes {
  HaulvaneTypes<base::wire::NullableText, OperationsStatus> Declared;
  base::JsonTypeInfo<std::optional<OperationsStatus>> OptionalOperationsStatus =
      application::OptionalTypeInfo(Declared.Of<OperationsStatus>());
};

}  // namespace

ContainerQueriesRelayClient::ContainerQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ContainerQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<ContainerRow>> ContainerQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesList,
                      types.Declared.Of<base::wire::RecordList<ContainerRow>>(), std::move(cancellation));
}

base::Task<base::wire::NullableText> ContainerQueriesRelayClient::ConsigneeOfAsync(
    std::optional<Container> box, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesConsigneeOf, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(box, types.Declared.Of<Container>()));
}

base::Task<base::wire::RecordList<LineChoice>> ContainerQueriesRelayClient::LineChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesLineChoices,
                      types.Declared.Of<base::wire::RecordList<LineChoice>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> ContainerQueriesRelayClient::CustomerChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesCustomerChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<EquipmentUnit>> ContainerQueriesRelayClient::UnitChoicesAsync(
    bool gensets, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesUnitChoices,
                      types.Declared.Of<base::wire::RecordList<EquipmentUnit>>(), std::move(cancellation),
                      application::Arg(gensets, types.Declared.Of<bool>()));
}

base::Task<base::wire::RecordList<Terminal>> ContainerQueriesRelayClient::TerminalChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerQueriesTypes>();
  return port_.Invoke(operations::ContainerQueriesTerminalChoices,
                      types.Declared.Of<base::wire::RecordList<Terminal>>(), std::move(cancellation));
}

TripQueriesRelayClient::TripQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr TripQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<std::optional<TripChoices>> TripQueriesRelayClient::ChoicesAsync(
    base::wire::NullableText orderRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TripQueriesTypes>();
  return port_.Invoke(operations::TripQueriesChoices, types.OptionalTripChoices, std::move(cancellation),
                      application::Arg(orderRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> TripQueriesRelayClient::RaiseRefusalAsync(
    base::wire::NullableText orderRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TripQueriesTypes>();
  return port_.Invoke(operations::TripQueriesRaiseRefusal, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(orderRef, types.Declared.Of<base::wire::NullableText>()));
}

DispatchBoardRelayClient::DispatchBoardRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr DispatchBoardRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::DateOnly> DispatchBoardRelayClient::TodayAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DispatchBoardTypes>();
  return port_.Invoke(operations::DispatchBoardToday, types.Declared.Of<base::DateOnly>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<BoardRow>> DispatchBoardRelayClient::BoardAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DispatchBoardTypes>();
  return port_.Invoke(operations::DispatchBoardBoard, types.Declared.Of<base::wire::RecordList<BoardRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<DutyRow>> DispatchBoardRelayClient::OnDutyAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DispatchBoardTypes>();
  return port_.Invoke(operations::DispatchBoardOnDuty, types.Declared.Of<base::wire::RecordList<DutyRow>>(),
                      std::move(cancellation));
}

AppointmentBoardRelayClient::AppointmentBoardRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr AppointmentBoardRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::DateOnly> AppointmentBoardRelayClient::TodayAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentBoardTypes>();
  return port_.Invoke(operations::AppointmentBoardToday, types.Declared.Of<base::DateOnly>(),
                      std::move(cancellation));
}

base::Task<std::optional<AppointmentBoard>> AppointmentBoardRelayClient::BoardAsync(
    base::DateOnly date, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentBoardTypes>();
  return port_.Invoke(operations::AppointmentBoardBoard, types.OptionalAppointmentBoard,
                      std::move(cancellation), application::Arg(date, types.Declared.Of<base::DateOnly>()));
}

DriverQueriesRelayClient::DriverQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr DriverQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<DriverRow>> DriverQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesList, types.Declared.Of<base::wire::RecordList<DriverRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> DriverQueriesRelayClient::OrganizationChoicesAsync(
    base::wire::NullableText editing, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesOrganizationChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation),
                      application::Arg(editing, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<OrganizationSummary>> DriverQueriesRelayClient::OrganizationAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesOrganization, types.OptionalOrganizationSummary,
                      std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ContactChoice>> DriverQueriesRelayClient::ContactChoicesAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesContactChoices,
                      types.Declared.Of<base::wire::RecordList<ContactChoice>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<ContactSummary>> DriverQueriesRelayClient::ContactAsync(
    base::wire::NullableText contactId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesContact, types.OptionalContactSummary, std::move(cancellation),
                      application::Arg(contactId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Place>> DriverQueriesRelayClient::PlaceChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverQueriesTypes>();
  return port_.Invoke(operations::DriverQueriesPlaceChoices,
                      types.Declared.Of<base::wire::RecordList<Place>>(), std::move(cancellation));
}

EquipmentQueriesRelayClient::EquipmentQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr EquipmentQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::wire::RecordList<EquipmentRow>> EquipmentQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentQueriesTypes>();
  return port_.Invoke(operations::EquipmentQueriesList,
                      types.Declared.Of<base::wire::RecordList<EquipmentRow>>(), std::move(cancellation));
}

base::Task<base::DateOnly> EquipmentQueriesRelayClient::TodayAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentQueriesTypes>();
  return port_.Invoke(operations::EquipmentQueriesToday, types.Declared.Of<base::DateOnly>(),
                      std::move(cancellation));
}

YardQueriesRelayClient::YardQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr YardQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<YardBoard>> YardQueriesRelayClient::BoardAsync(
    base::wire::NullableText yardId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<YardQueriesTypes>();
  return port_.Invoke(operations::YardQueriesBoard, types.OptionalYardBoard, std::move(cancellation),
                      application::Arg(yardId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<YardRow>> YardQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<YardQueriesTypes>();
  return port_.Invoke(operations::YardQueriesList, types.Declared.Of<base::wire::RecordList<YardRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Place>> YardQueriesRelayClient::PlaceChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<YardQueriesTypes>();
  return port_.Invoke(operations::YardQueriesPlaceChoices, types.Declared.Of<base::wire::RecordList<Place>>(),
                      std::move(cancellation));
}

OperationsQueriesRelayClient::OperationsQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr OperationsQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<OperationsSnapshot>> OperationsQueriesRelayClient::SnapshotAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OperationsQueriesTypes>();
  return port_.Invoke(operations::OperationsQueriesSnapshot, types.OptionalOperationsSnapshot,
                      std::move(cancellation));
}

OperationsStatusRelayClient::OperationsStatusRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr OperationsStatusRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<OperationsStatus>> OperationsStatusRelayClient::ReadAsync(
    base::wire::NullableText yardId, base::wire::NullableText lastOpenedYardId,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OperationsStatusTypes>();
  return port_.Invoke(operations::OperationsStatusRead, types.OptionalOperationsStatus,
                      std::move(cancellation),
                      application::Arg(yardId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(lastOpenedYardId, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::haulvane
