/*
 * Declares the types of daily operations on a wire context: containers, trips, appointments,
 * drivers, equipment and yards. Records come first in three groups, then the kinds with two
 * optional forms, then the lists together with the time-of-day collections and the yard occupancy
 * type. All five calls go to the context the caller passes in, and nothing is returned or
 * remembered.
 */
#include <optional>

#include "base/TimeOnly.h"
#include "base/wire/Context.h"
#include "base/wire/EnumMap.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"
#include "modules/haulvane/contracts/appointments/AppointmentSlots.h"
#include "modules/haulvane/contracts/appointments/NeedsRow.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/drivers/DriverDraft.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/drivers/DriverSaved.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/operations/BoardTrip.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripChoice.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripEdit.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/yards/YardBlockSize.h"
#include "modules/haulvane/contracts/yards/YardBlockView.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/contracts/yards/YardTile.h"

namespace modules::haulvane {

void DeclareOperationsTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Containers, the Today snapshot and the trips of an order with the editor's drafts and choices.
  context.Declare<Container, ContainerSaved, BoardTrip, OperationsSnapshot, Trip, TripChoice, TripChoices,
                  TripDraft, TripEdit, TripEnd, TripRow>();
  // The appointment board with the answers of its commands; its slots travel in a form of their own.
  context.Declare<Appointment, AppointmentBoard, AppointmentConfirmed, AppointmentMoved, AppointmentRequested,
                  NeedsRow, AppointmentSlots>();
  // Drivers, equipment and yards.
  context.Declare<DriverDraft, DriverRow, DriverSaved, HaulvaneDriver, EquipmentRow, EquipmentSaved,
                  EquipmentUnit, Yard, YardBlockSize, YardBlockView, YardBoard, YardPosition, YardRow,
                  YardTile>();
  // std::optional<TripType> is a different type from TripType, so both are written out, and the
  // same holds for ContainerStatus. The other kinds appear only in their plain form; making a
  // contract field of one of them optional brings in a type that this call does not name.
  context.Declare<AppointmentKind, AppointmentStatus, ContainerStatus, std::optional<ContainerStatus>,
                  EquipmentStatus, TripEndKind, TripStatus, TripType, std::optional<TripType>, YardBlock,
                  YardDot, YardUnitKind>();
  // Nineteen of the 32 records above have a list; boards, snapshots, saved answers and DriverDraft
  // are among those without one, though TripDraft has one. TimeOnly is not a record of this module
  // and uses base::wire::List. It appears at two depths: a plain list of times, and a map whose
  // values are such lists, so a map with two keys holds two separate lists. Changing the element
  // type means changing both entries together, or the map would still name the old list.
  context.Declare<RecordList<Appointment>, RecordList<BoardTrip>, RecordList<Container>,
                  RecordList<DriverRow>, RecordList<EquipmentRow>, RecordList<EquipmentUnit>,
                  RecordList<HaulvaneDriver>, RecordList<NeedsRow>, RecordList<Trip>, RecordList<TripChoice>,
                  RecordList<TripDraft>, RecordList<TripEdit>, RecordList<TripRow>, RecordList<Yard>,
                  RecordList<YardBlockSize>, RecordList<YardBlockView>, RecordList<YardPosition>,
                  RecordList<YardRow>, RecordList<YardTile>, base::wire::List<base::TimeOnly>,
                  base::wire::Map<base::wire::List<base::TimeOnly>>, YardOccupancy>();
}

}  // namespace modules::haulvane
