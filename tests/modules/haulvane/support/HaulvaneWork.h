#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripRow.h"

namespace haulvane_test {

// The firm's book of work on the morning of 14 Mar 2025 (HaulvaneFirm): twelve quotes, twelve bookings
// and twelve orders across every state, the twenty containers they move with their trips, the six
// hired units, the charge lines ready to invoice and the day's terminal appointments. The list rows, the
// boards and the Today figures are all drawn from this one book, so they agree with each other.
struct HaulvaneWork {
  struct QuoteEntry {
    modules::haulvane::Quote Record;
    base::Decimal Value;
    std::int32_t Charges = 0;
    std::int32_t ContainerLines = 0;
  };
  struct BookingEntry {
    modules::haulvane::Booking Record;
    std::int32_t ContainerLines = 0;
    std::string Size;
    base::Decimal Value;
    base::Decimal NotYetInvoiced;
    std::int32_t Charges = 0;
    std::int32_t Invoiced = 0;
  };
  struct OrderEntry {
    modules::haulvane::Order Record;
    std::string Container;
    std::vector<modules::haulvane::Trip> Trips;
    base::Decimal Value;
    base::Decimal NotYetInvoiced;
    std::int32_t Charges = 0;
    bool Reefer = false;
  };

  base::DateOnly Today;
  std::vector<QuoteEntry> Quotes;
  std::vector<BookingEntry> Bookings;
  std::vector<OrderEntry> Orders;
  std::vector<modules::haulvane::Container> Containers;
  // The booking each container number was advised on.
  std::map<std::string, std::string> AdvisedOn;
  std::vector<modules::haulvane::EquipmentUnit> Units;
  // Pending lines of records that are ready to invoice.
  std::vector<modules::haulvane::Charge> Billable;
  // The day's slots at the four terminals of the appointment board.
  std::vector<modules::haulvane::Appointment> Appointments;
  std::vector<std::string> MissedAppointments;
  std::vector<std::string> BoardTerminals;

  static const HaulvaneWork& Get();

  const modules::haulvane::Container& ContainerOf(const std::string& number) const;
  const BookingEntry& BookingOf(const std::string& ref) const;
  // The booking's lines with a container number advised.
  std::int32_t Numbered(const std::string& bookingRef) const;
  // The order moving the container, or none.
  const OrderEntry* OrderMoving(const std::string& number) const;
  // The order's first pending trip, or none once every trip is completed.
  static std::optional<modules::haulvane::Trip> CurrentTrip(const OrderEntry& order);
  // What a list calls a trip's end: the terminal's name, the customer's site, the firm's yard.
  static std::string EndName(const std::optional<modules::haulvane::TripEnd>& end);
  // The driver's name as lists show it: the trading name when there is one; empty for none.
  static std::string DriverName(const base::wire::NullableText& organizationId);
  // The trip with the names of its ends and its driver.
  static modules::haulvane::TripRow RowOf(const modules::haulvane::Trip& trip);
  // Days from today to the container's last free day; none without one.
  std::optional<std::int32_t> LfdDays(const modules::haulvane::Container& container) const;
  // The driver as the drivers list and the duty column show them, with every trip that names them.
  modules::haulvane::DriverRow DriverRowOf(const std::string& organizationId) const;
  // The driver's trips planned for today, in the order they run.
  std::vector<modules::haulvane::Trip> RunSheet(const std::string& organizationId) const;
  // Still waiting at the terminal: on the vessel, available, with a slot set, or held.
  static bool AtTerminal(const modules::haulvane::Container& container);
};

}  // namespace haulvane_test
