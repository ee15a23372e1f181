/*
 * Declares the directory side of the module on a wire context: organisations and contacts,
 * reference places, and terminals. The records go first, grouped by subject, and the kinds and
 * lists of all three subjects are then gathered into two shared calls. A new record therefore
 * touches its subject's group and, when it is also sent as a list, the last call.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/parties/ContactAffiliation.h"
#include "modules/haulvane/contracts/parties/ContactNomination.h"
#include "modules/haulvane/contracts/parties/ContactRecord.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationAddress.h"
#include "modules/haulvane/contracts/parties/OrganizationRole.h"
#include "modules/haulvane/contracts/parties/OrganizationStatus.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/contracts/places/CatalogueRow.h"
#include "modules/haulvane/contracts/places/CityPostalCode.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/LocodeFunctions.h"
#include "modules/haulvane/contracts/places/LocodeKind.h"
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"
#include "modules/haulvane/contracts/places/PlaceKind.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/places/PostalCity.h"
#include "modules/haulvane/contracts/terminals/CataloguePorts.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalPage.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"
#include "modules/haulvane/contracts/terminals/LineCall.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalKind.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/contracts/terminals/TerminalSaved.h"

namespace modules::haulvane {
namespace {

// An alias template makes no new type: Records<Place> is exactly base::wire::RecordList<Place>, so
// a declaration made through the short name also serves code that spells out the long one. The
// unnamed namespace keeps the short name out of reach of other translation units.
template <class R>
using Records = base::wire::RecordList<R>;

}  // namespace

void DeclareDirectoryTypes(base::wire::Context& context) {
  // Organisations and contacts as the install shares them with Accounting, and a record's parties.
  context.Declare<ContactAffiliation, ContactNomination, ContactRecord, ContactRow, ContactSummary,
                  OrganizationAddress, OrganizationSummary, PartyContact, RecordParty>();
  // The reference directories and the tenant's places picked from them.
  context.Declare<CatalogueRow, CityPostalCode, IsoCountry, LocodeEntry, LocodePage, LocodeQuery, Place,
                  PlaceCataloguePage, PlaceSaved, PostalCity>();
  // The terminal catalogue and the tenant's terminals.
  context.Declare<CatalogueTerminal, CatalogueTerminalPage, CatalogueTerminalRow, LineCall, Terminal,
                  TerminalRow, TerminalSaved>();
  // These seven are declared as single values. Only OrganizationRole also appears in a list below,
  // so a list of any of the other six would need an entry of its own.
  context.Declare<CataloguePorts, LocodeFunctions, LocodeKind, OrganizationRole, OrganizationStatus,
                  PlaceKind, TerminalKind>();
  // Eight records from the calls above have no list here: ContactSummary, OrganizationAddress,
  // LocodePage, LocodeQuery, PlaceCataloguePage, PlaceSaved, CatalogueTerminalPage and
  // TerminalSaved. Two entries use base::wire::List instead of Records: OrganizationRole, which is
  // declared among the kinds, and NullableText, which comes from the wire library. The two
  // templates are different types, so swapping one for the other here would declare something else
  // than what a contract field of the old type names.
  context.Declare<Records<CatalogueRow>, Records<CatalogueTerminal>, Records<CatalogueTerminalRow>,
                  Records<CityPostalCode>, Records<ContactAffiliation>, Records<ContactNomination>,
                  Records<ContactRecord>, Records<ContactRow>, Records<IsoCountry>, Records<LineCall>,
                  Records<LocodeEntry>, base::wire::List<OrganizationRole>, Records<OrganizationSummary>,
                  Records<PartyContact>, Records<Place>, Records<PostalCity>, Records<RecordParty>,
                  base::wire::List<base::wire::NullableText>, Records<Terminal>, Records<TerminalRow>>();
}

}  // namespace modules::haulvane
