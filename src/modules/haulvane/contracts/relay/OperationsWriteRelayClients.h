#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IAppointmentCommands.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerTransitions.h"
#include "modules/haulvane/contracts/ports/IDispatchCommands.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"

namespace modules::haulvane {

// The relay clients of the operations writes: containers, dispatch, appointments, drivers, equipment and
// yards. Each keeps the install's relay client and turns every operation into one relay call; a missing relay
// client throws ArgumentNullException naming "relay".

class ContainerCommandsRelayClient final : public IContainerCommands {
 public:
  explicit ContainerCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ContainerSaved>> SaveAsync(std::optional<Container> container, bool create,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText num,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ContainerTransitionsRelayClient final : public IContainerTransitions {
 public:
  explicit ContainerTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ContainerSaved>> TransitionAsync(
      base::wire::NullableText num, ContainerStatus to, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class DispatchCommandsRelayClient final : public IDispatchCommands {
 public:
  explicit DispatchCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<TripTaken>> TakeAsync(base::wire::NullableText tripRef,
                                                 base::wire::NullableText driverId,
                                                 base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<TripCompleted>> CompleteAsync(base::wire::NullableText tripRef,
                                                         base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class AppointmentCommandsRelayClient final : public IAppointmentCommands {
 public:
  explicit AppointmentCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<AppointmentRequested>> RequestAsync(
      base::wire::NullableText containerNum, base::wire::NullableText terminalId, base::DateOnly date,
      base::TimeOnly window, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<AppointmentConfirmed>> ConfirmAsync(
      base::wire::NullableText appointmentRef, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<AppointmentMoved>> MoveAsync(base::wire::NullableText appointmentRef,
                                                        base::TimeOnly window,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> CancelAsync(base::wire::NullableText appointmentRef,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class DriverCommandsRelayClient final : public IDriverCommands {
 public:
  explicit DriverCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<DriverSaved>> SaveAsync(std::optional<DriverDraft> draft,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<HaulvaneDriver>> ToggleOffTodayAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText organizationId,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class EquipmentCommandsRelayClient final : public IEquipmentCommands {
 public:
  explicit EquipmentCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<EquipmentSaved>> SaveAsync(std::optional<EquipmentUnit> unit, bool create,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<EquipmentSaved>> TransitionAsync(
      base::wire::NullableText num, EquipmentStatus to, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<EquipmentSaved>> OffHireAsync(base::wire::NullableText num,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(base::wire::NullableText num, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class YardCommandsRelayClient final : public IYardCommands {
 public:
  explicit YardCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<YardSaved>> SaveAsync(std::optional<Yard> draft, bool create,
                                                 base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
