// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/administration/contracts/AccessBody.h"
#include "modules/administration/contracts/AccessView.h"
#include "modules/administration/contracts/AddressView.h"
#include "modules/administration/contracts/AdminEnvironment.h"
#include "modules/administration/contracts/AdminOrganisation.h"
#include "modules/administration/contracts/AdministrationOptions.h"
#include "modules/administration/contracts/CompanyBody.h"
#include "modules/administration/contracts/CompanyRefusal.h"
#include "modules/administration/contracts/CompanyView.h"
#include "modules/administration/contracts/Done.h"
#include "modules/administration/contracts/GraphConsent.h"
#include "modules/administration/contracts/InstallUserView.h"
#include "modules/administration/contracts/SecurityState.h"
#include "modules/administration/contracts/SessionState.h"
#include "modules/administration/contracts/SignedInAccount.h"

// Each entry pairs with the QX_WIRE_DESCRIBED_ONCE that closes the record's header, under the same
// qualified name. A record added with that declaration needs its entry here too, because no other
// source instantiates its table.
QX_WIRE_DESCRIBE(modules::administration::AccessBody);
QX_WIRE_DESCRIBE(modules::administration::AccessView);
QX_WIRE_DESCRIBE(modules::administration::AddressView);
QX_WIRE_DESCRIBE(modules::administration::AdminEnvironment);
QX_WIRE_DESCRIBE(modules::administration::AdminOrganisation);
// Edition is an enumeration declared with QX_ENUM, not a wire record, so it has no entry of its
// own; the same holds for EnvironmentType in AdminEnvironment.
QX_WIRE_DESCRIBE(modules::administration::AdministrationOptions);
// Address and RemitTo are both optional AddressView members, here and in CompanyView; their table
// is the single AddressView entry above.
QX_WIRE_DESCRIBE(modules::administration::CompanyBody);
QX_WIRE_DESCRIBE(modules::administration::CompanyRefusal);
QX_WIRE_DESCRIBE(modules::administration::CompanyView);
// Done has no members, but its header declares it described once like the other records, so it
// still needs an entry.
QX_WIRE_DESCRIBE(modules::administration::Done);
QX_WIRE_DESCRIBE(modules::administration::GraphConsent);
// InstallUserList is only an alias for a list of these records and gets no entry.
QX_WIRE_DESCRIBE(modules::administration::InstallUserView);
QX_WIRE_DESCRIBE(modules::administration::SecurityState);
QX_WIRE_DESCRIBE(modules::administration::SessionState);
QX_WIRE_DESCRIBE(modules::administration::SignedInAccount);
