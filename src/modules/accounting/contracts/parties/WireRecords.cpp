// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/ContactLink.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"
#include "modules/accounting/contracts/parties/PartyRole.h"
#include "modules/accounting/contracts/parties/SiteOutcome.h"

QX_WIRE_DESCRIBE(modules::accounting::Address);
QX_WIRE_DESCRIBE(modules::accounting::Contact);
QX_WIRE_DESCRIBE(modules::accounting::ContactDetail);
QX_WIRE_DESCRIBE(modules::accounting::ContactLink);
QX_WIRE_DESCRIBE(modules::accounting::Organization);
QX_WIRE_DESCRIBE(modules::accounting::OrganizationSite);
QX_WIRE_DESCRIBE(modules::accounting::PartyRole);
QX_WIRE_DESCRIBE(modules::accounting::SiteOutcome);
