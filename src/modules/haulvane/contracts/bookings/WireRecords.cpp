// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::Booking);
QX_WIRE_DESCRIBE(modules::haulvane::BookingContainer);
QX_WIRE_DESCRIBE(modules::haulvane::BookingContainerLine);
QX_WIRE_DESCRIBE(modules::haulvane::BookingOrder);
QX_WIRE_DESCRIBE(modules::haulvane::BookingRow);
QX_WIRE_DESCRIBE(modules::haulvane::BookingSave);
QX_WIRE_DESCRIBE(modules::haulvane::BookingSaved);
