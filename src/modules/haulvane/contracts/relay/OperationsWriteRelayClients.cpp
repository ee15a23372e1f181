#include "modules/haulvane/contracts/relay/OperationsWriteRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct ContainerCommandsTypes {
  HaulvaneTypes<Container, bool, ContainerSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<ContainerSaved>> OptionalContainerSaved =
      application::OptionalTypeInfo(Declared.Of<ContainerSaved>());
};

struct ContainerTransitionsTypes {
  HaulvaneTypes<base::wire::NullableText, ContainerStatus, ContainerSaved> Declared;
  base::JsonTypeInfo<std::optional<ContainerSaved>> OptionalContainerSaved =
      application::OptionalTypeInfo(Declared.Of<ContainerSaved>());
};

struct DispatchCommandsTypes {
  HaulvaneTypes<base::wire::NullableText, TripTaken, TripCompleted> Declared;
  base::JsonTypeInfo<std::optional<TripTaken>> OptionalTripTaken =
      application::OptionalTypeInfo(Declared.Of<TripTaken>());
  base::JsonTypeInfo<std::optional<TripCompleted>> OptionalTripCompleted =
      application::OptionalTypeInfo(Declared.Of<TripCompleted>());
};

struct AppointmentCommandsTypes {
  HaulvaneTypes<base::wire::NullableText, base::DateOnly, base::TimeOnly, AppointmentRequested,
                AppointmentConfirmed, AppointmentMoved>
      Declared;
  base::JsonTypeInfo<std::optional<AppointmentRequested>> OptionalAppointmentRequested =
      application::OptionalTypeInfo(Declared.Of<AppointmentRequested>());
  base::JsonTypeInfo<std::optional<AppointmentConfirmed>> OptionalAppointmentConfirmed =
      application::OptionalTypeInfo(Declared.Of<AppointmentConfirmed>());
  base::JsonTypeInfo<std::optional<AppointmentMoved>> OptionalAppointmentMoved =
      application::OptionalTypeInfo(Declared.Of<AppointmentMoved>());
};

struct DriverCommandsTypes {
  HaulvaneTypes<DriverDraft, DriverSaved, base::wire::NullableText, HaulvaneDriver> Declared;
  base::JsonTypeInfo<std::optional<DriverSaved>> OptionalDriverSaved =
      application::OptionalTypeInfo(Declared.Of<DriverSaved>());
  base::JsonTypeInfo<std::optional<HaulvaneDriver>> OptionalHaulvaneDriver =
      application::OptionalTypeInfo(Declared.Of<HaulvaneDriver>());
};

struct EquipmentCommandsTypes {
  HaulvaneTypes<EquipmentUnit, bool, EquipmentSaved, base::wire::NullableText, EquipmentStatus> Declared;
  base::JsonTypeInfo<std::optional<EquipmentSaved>> OptionalEquipmentSaved =
      application::OptionalTypeInfo(Declared.Of<EquipmentSaved>());
};

struct YardCommandsTypes {
  HaulvaneTypes<Yard, bool, YardSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<YardSaved>> OptionalYardSaved =
      application::OptionalTypeInfo(Declared.Of<YardSaved>());
};

}  // namespace

ContainerCommandsRelayClient::ContainerCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ContainerCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ContainerSaved>> ContainerCommandsRelayClient::SaveAsync(
    std::optional<Container> container, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerCommandsTypes>();
  return port_.Invoke(operations::ContainerCommandsSave, types.OptionalContainerSaved,
                      std::move(cancellation), application::Arg(container, types.Declared.Of<Container>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<base::wire::NullableText> ContainerCommandsRelayClient::DeleteAsync(
    base::wire::NullableText num, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerCommandsTypes>();
  return port_.Invoke(operations::ContainerCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(num, types.Declared.Of<base::wire::NullableText>()));
}

ContainerTransitionsRelayClient::ContainerTransitionsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ContainerTransitionsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ContainerSaved>> ContainerTransitionsRelayClient::TransitionAsync(
    base::wire::NullableText num, ContainerStatus to, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContainerTransitionsTypes>();
  return port_.Invoke(operations::ContainerTransitionsTransition, types.OptionalContainerSaved,
                      std::move(cancellation),
                      application::Arg(num, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(to, types.Declared.Of<ContainerStatus>()));
}

DispatchCommandsRelayClient::DispatchCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr DispatchCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<TripTaken>> DispatchCommandsRelayClient::TakeAsync(
    base::wire::NullableText tripRef, base::wire::NullableText driverId,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DispatchCommandsTypes>();
  return port_.Invoke(operations::DispatchCommandsTake, types.OptionalTripTaken, std::move(cancellation),
                      application::Arg(tripRef, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(driverId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<TripCompleted>> DispatchCommandsRelayClient::CompleteAsync(
    base::wire::NullableText tripRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DispatchCommandsTypes>();
  return port_.Invoke(operations::DispatchCommandsComplete, types.OptionalTripCompleted,
                      std::move(cancellation),
                      application::Arg(tripRef, types.Declared.Of<base::wire::NullableText>()));
}

AppointmentCommandsRelayClient::AppointmentCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr AppointmentCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<AppointmentRequested>> AppointmentCommandsRelayClient::RequestAsync(
    base::wire::NullableText containerNum, base::wire::NullableText terminalId, base::DateOnly date,
    base::TimeOnly window, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentCommandsTypes>();
  return port_.Invoke(operations::AppointmentCommandsRequest, types.OptionalAppointmentRequested,
                      std::move(cancellation),
                      application::Arg(containerNum, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(terminalId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(date, types.Declared.Of<base::DateOnly>()),
                      application::Arg(window, types.Declared.Of<base::TimeOnly>()));
}

base::Task<std::optional<AppointmentConfirmed>> AppointmentCommandsRelayClient::ConfirmAsync(
    base::wire::NullableText appointmentRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentCommandsTypes>();
  return port_.Invoke(operations::AppointmentCommandsConfirm, types.OptionalAppointmentConfirmed,
                      std::move(cancellation),
                      application::Arg(appointmentRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<AppointmentMoved>> AppointmentCommandsRelayClient::MoveAsync(
    base::wire::NullableText appointmentRef, base::TimeOnly window, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentCommandsTypes>();
  return port_.Invoke(operations::AppointmentCommandsMove, types.OptionalAppointmentMoved,
                      std::move(cancellation),
                      application::Arg(appointmentRef, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(window, types.Declared.Of<base::TimeOnly>()));
}

base::Task<base::wire::NullableText> AppointmentCommandsRelayClient::CancelAsync(
    base::wire::NullableText appointmentRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AppointmentCommandsTypes>();
  return port_.Invoke(operations::AppointmentCommandsCancel, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(appointmentRef, types.Declared.Of<base::wire::NullableText>()));
}

DriverCommandsRelayClient::DriverCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr DriverCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<DriverSaved>> DriverCommandsRelayClient::SaveAsync(
    std::optional<DriverDraft> draft, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverCommandsTypes>();
  return port_.Invoke(operations::DriverCommandsSave, types.OptionalDriverSaved, std::move(cancellation),
                      application::Arg(draft, types.Declared.Of<DriverDraft>()));
}

base::Task<std::optional<HaulvaneDriver>> DriverCommandsRelayClient::ToggleOffTodayAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverCommandsTypes>();
  return port_.Invoke(operations::DriverCommandsToggleOffToday, types.OptionalHaulvaneDriver,
                      std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> DriverCommandsRelayClient::DeleteAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DriverCommandsTypes>();
  return port_.Invoke(operations::DriverCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

EquipmentCommandsRelayClient::EquipmentCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr EquipmentCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<EquipmentSaved>> EquipmentCommandsRelayClient::SaveAsync(
    std::optional<EquipmentUnit> unit, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentCommandsTypes>();
  return port_.Invoke(operations::EquipmentCommandsSave, types.OptionalEquipmentSaved,
                      std::move(cancellation), application::Arg(unit, types.Declared.Of<EquipmentUnit>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<std::optional<EquipmentSaved>> EquipmentCommandsRelayClient::TransitionAsync(
    base::wire::NullableText num, EquipmentStatus to, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentCommandsTypes>();
  return port_.Invoke(operations::EquipmentCommandsTransition, types.OptionalEquipmentSaved,
                      std::move(cancellation),
                      application::Arg(num, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(to, types.Declared.Of<EquipmentStatus>()));
}

base::Task<std::optional<EquipmentSaved>> EquipmentCommandsRelayClient::OffHireAsync(
    base::wire::NullableText num, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentCommandsTypes>();
  return port_.Invoke(operations::EquipmentCommandsOffHire, types.OptionalEquipmentSaved,
                      std::move(cancellation),
                      application::Arg(num, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<> EquipmentCommandsRelayClient::DeleteAsync(base::wire::NullableText num,
                                                       base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<EquipmentCommandsTypes>();
  return port_.Send(operations::EquipmentCommandsDelete, std::move(cancellation),
                    application::Arg(num, types.Declared.Of<base::wire::NullableText>()));
}

YardCommandsRelayClient::YardCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr YardCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<YardSaved>> YardCommandsRelayClient::SaveAsync(
    std::optional<Yard> draft, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<YardCommandsTypes>();
  return port_.Invoke(operations::YardCommandsSave, types.OptionalYardSaved, std::move(cancellation),
                      application::Arg(draft, types.Declared.Of<Yard>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<base::wire::NullableText> YardCommandsRelayClient::DeleteAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<YardCommandsTypes>();
  return port_.Invoke(operations::YardCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::haulvane
