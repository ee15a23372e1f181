#pragma once

#include <string>
#include <vector>

#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/zones/Zone.h"

namespace haulvane_test {

// The drayage firm every scripted haulage install answers for: a Savannah carrier with its own yard in
// Pooler that also works the Charleston terminals, as its records stand on 14 Mar 2025. Its ports and
// terminals, shipping lines, customers and their people, drivers, zones, lanes and yard; the other
// rosters (HaulvaneWork) and the scripted replies name these by id.
struct HaulvaneFirm {
  struct Line {
    modules::haulvane::OrganizationSummary Organization;
    modules::haulvane::ShippingLine Record;
    modules::haulvane::ContactSummary Desk;
    // The terminal ids it calls at.
    std::vector<std::string> Terminals;
  };
  // A person acting for an organisation, as the contacts list shows them.
  struct Person {
    modules::haulvane::ContactSummary Contact;
    std::string OrganizationId;
    std::string Role;
    bool Primary = false;
  };
  struct Driver {
    modules::haulvane::OrganizationSummary Organization;
    modules::haulvane::HaulvaneDriver Record;
    modules::haulvane::ContactSummary Contact;
    std::string Domicile;
    std::int32_t MinutesLeft = 0;
    bool OnDuty = false;
    bool InsuranceLapsed = false;
  };
  // A customer's delivery address, the end of a trip of kind Site.
  struct Site {
    std::string Id;
    std::string Name;
    std::string OrganizationId;
  };
  // A rate zone with the postal codes it holds (open memberships from Since).
  struct RateZone {
    modules::haulvane::Zone Record;
    std::vector<std::string> Codes;
  };

  std::vector<modules::haulvane::Place> Places;
  std::vector<modules::haulvane::OrganizationSummary> Operators;
  std::vector<modules::haulvane::Terminal> Terminals;
  std::vector<Line> Lines;
  std::vector<modules::haulvane::OrganizationSummary> Customers;
  std::vector<Person> People;
  std::vector<Driver> Drivers;
  std::vector<Site> Sites;
  std::vector<RateZone> Zones;
  std::vector<modules::haulvane::Lane> Lanes;
  modules::haulvane::Yard Yard;

  static const HaulvaneFirm& Get();

  // Any organisation of the firm's books: operator, line, customer or driver. Throws for an unknown id.
  const modules::haulvane::OrganizationSummary& Organization(const std::string& id) const;
  const modules::haulvane::Terminal& TerminalOf(const std::string& id) const;
  const modules::haulvane::Place& PlaceOf(const std::string& locode) const;
  const Line& LineOf(const std::string& organizationId) const;
  const modules::haulvane::Lane& LaneOf(const std::string& code) const;
  const RateZone& ZoneOf(const std::string& id) const;
  const Driver& DriverOf(const std::string& organizationId) const;
  const Site& SiteOf(const std::string& id) const;
  // The customer's delivery site.
  const Site& SiteFor(const std::string& customerId) const;

  // An ISO 6346 container number: the four-letter owner code, six serial digits and the check digit.
  static std::string ContainerNumber(const std::string& owner, int serial);
};

}  // namespace haulvane_test
