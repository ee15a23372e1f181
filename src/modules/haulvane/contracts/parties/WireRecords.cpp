// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/parties/ContactAffiliation.h"
#include "modules/haulvane/contracts/parties/ContactNomination.h"
#include "modules/haulvane/contracts/parties/ContactRecord.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationAddress.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"

QX_WIRE_DESCRIBE(modules::haulvane::ContactAffiliation);
QX_WIRE_DESCRIBE(modules::haulvane::ContactNomination);
QX_WIRE_DESCRIBE(modules::haulvane::ContactRecord);
QX_WIRE_DESCRIBE(modules::haulvane::ContactRow);
QX_WIRE_DESCRIBE(modules::haulvane::ContactSummary);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationAddress);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationSummary);
QX_WIRE_DESCRIBE(modules::haulvane::PartyContact);
QX_WIRE_DESCRIBE(modules::haulvane::RecordParty);
