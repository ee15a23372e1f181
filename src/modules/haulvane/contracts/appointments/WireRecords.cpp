// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"
#include "modules/haulvane/contracts/appointments/NeedsRow.h"

QX_WIRE_DESCRIBE(modules::haulvane::Appointment);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentBoard);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentConfirmed);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentMoved);
QX_WIRE_DESCRIBE(modules::haulvane::AppointmentRequested);
QX_WIRE_DESCRIBE(modules::haulvane::NeedsRow);
