/*
 * Builds the one serialisation context through which the client's JSON bodies pass. The first call
 * to Default constructs the context with its naming and null rules, hands it to DeclareTypes to
 * register the types, and keeps it for later calls. The Info template in the header looks a type
 * up in that context, and ReadFromJson and WriteToJson go through Info, so a type left out here
 * makes them throw NotSupportedException.
 */
#include "platform-client/PlatformClientJson.h"

#include "base/wire/Kinds.h"
#include "platform-client/AppRecords.h"
#include "platform-client/IdentityRecords.h"
#include "platform-client/MakerClient.h"
#include "platform-client/ReleaseRecords.h"

namespace platform_client {
namespace {

// Must not call Default or Info: it runs while Default's static is still being initialised, and
// re-entering that initialisation is undefined behaviour.
void DeclareTypes(base::wire::Context& context) {
  // Some records are nested in other classes, such as MakerClient::HealthView, so the header of
  // the owning class has to be included even though no request is made here.
  context.Declare<
      // identity, organisation, environments and security
      OrganisationView, MeView, MakerPreferencesView, EnvironmentSummary, CreateEnvironmentBody,
      SecurityConfigView, EnforcementBody, BusinessUnitView, CreateBusinessUnitBody, TeamView, CreateTeamBody,
      RoleRefView, AssignBody, AssignmentView, EnvironmentGrantView, EnvironmentRevokeView,
      GraphPermissionView, GraphStatusView, InstallRoleBody, PlatformEnvironmentDirectory::Row,
      PlatformInstallAccess::Answer, PlatformInstallGate::Status, EmptyBody, NameBody, UrlBody,
      MakerClient::HealthView, MakerClient::ExportedChangesetView>();
  context.Declare<
      // apps, solutions, files, changesets, schema and connectors
      AppView, AppRow, AppSummary, CreateAppBody, CreatedAppView, EntityContentView, AppContentsView,
      PlatformSolutionView, WorkspaceView, SolutionFileView, FilesBody, PutFileBody, ChangesetRow,
      ExportChangesetBody, RollupBody, RollupResultView, SchemaIndexPlanView, SchemaEntityDiffView,
      SchemaPlanView, ConnectorConfigInfo, SetConnectorBody, ConnectorInvokeResult, DataConnectionInfo>();
  context.Declare<
      // versions, releases, products and channels
      VersionSummary, PublishedVersionView, PromoteBody, PromoteResultView, ReleaseEntryView, ReleaseView,
      PromoteReleaseBody, ReleaseAppResult, ReleasePromoteResult, ProductRow, CreateProductBody, PackageRow,
      ShipBody, ShipResultView, ChannelReleaseView, InstalledVersionView, ProductUpdateStatus,
      ApplyUpdateBody, ProductUpdateResult, AdoptionVersionView, AdoptionRow, ChannelKeyRow, MintKeyBody,
      MintedChannelKey>();
  // The lists of records that travel as whole documents or as members.
  context.Declare<RecordList<AdoptionRow>, RecordList<AdoptionVersionView>, RecordList<AppContentsView>,
                  RecordList<AppRow>, RecordList<AppSummary>, RecordList<AssignmentView>,
                  RecordList<BusinessUnitView>, RecordList<ChangesetRow>, RecordList<ChannelKeyRow>,
                  RecordList<EntityContentView>, RecordList<EnvironmentSummary>,
                  RecordList<InstalledVersionView>, RecordList<PackageRow>,
                  RecordList<PlatformEnvironmentDirectory::Row>, RecordList<PlatformSolutionView>,
                  RecordList<ProductRow>, RecordList<ReleaseAppResult>, RecordList<ReleaseEntryView>,
                  RecordList<ReleaseView>, RecordList<SchemaEntityDiffView>, RecordList<SchemaIndexPlanView>,
                  RecordList<SolutionFileView>, RecordList<TeamView>, RecordList<WorkspaceView>>();
  // The list, read-only list and sequence of strings are one type here, as are the two maps.
  context.Declare<TextList, TextMap>();
  // Lookup goes by the C++ type, so std::int32_t and its optional form need separate entries;
  // ProductRow::LatestVersion uses the optional one.
  context.Declare<bool, base::DateTime, std::int32_t, std::optional<std::int32_t>, std::int64_t, std::string,
                  NullableText>();
}

}  // namespace

const base::wire::Context& PlatformClientJson::Default() {
  // The static reference makes the lambda run once. Threads that arrive during the first call wait
  // until the types are declared, so none of them sees a half-filled context.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("PlatformClientJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                            .CaseInsensitive = true,
                                                            .NumbersFromStrings = true,
                                                            .WriteNulls = true});
    // Comes before the return, because after it callers get the context only as const.
    DeclareTypes(built);
    return built;
  }();
  return context;
}

}  // namespace platform_client
