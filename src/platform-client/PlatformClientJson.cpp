#include "platform-client/PlatformClientJson.h"

#include "base/wire/Kinds.h"
#include "platform-client/AppRecords.h"
#include "platform-client/IdentityRecords.h"
#include "platform-client/MakerClient.h"
#include "platform-client/ReleaseRecords.h"

namespace platform_client {
namespace {

void DeclareTypes(base::wire::Context& context) {
  context.Declare<OrganisationView>();
  context.Declare<MeView>();
  context.Declare<MakerPreferencesView>();
  context.Declare<EnvironmentSummary>();
  context.Declare<CreateEnvironmentBody>();
  context.Declare<SecurityConfigView>();
  context.Declare<EnforcementBody>();
  context.Declare<BusinessUnitView>();
  context.Declare<CreateBusinessUnitBody>();
  context.Declare<TeamView>();
  context.Declare<CreateTeamBody>();
  context.Declare<RoleRefView>();
  context.Declare<AssignBody>();
  context.Declare<AssignmentView>();
  context.Declare<EnvironmentGrantView>();
  context.Declare<EnvironmentRevokeView>();
  context.Declare<GraphPermissionView>();
  context.Declare<GraphStatusView>();
  context.Declare<InstallRoleBody>();
  context.Declare<PlatformEnvironmentDirectory::Row>();
  context.Declare<PlatformInstallAccess::Answer>();
  context.Declare<PlatformInstallGate::Status>();
  context.Declare<EmptyBody>();
  context.Declare<NameBody>();
  context.Declare<UrlBody>();
  context.Declare<MakerClient::HealthView>();
  context.Declare<MakerClient::ExportedChangesetView>();
  context.Declare<AppView>();
  context.Declare<AppRow>();
  context.Declare<AppSummary>();
  context.Declare<CreateAppBody>();
  context.Declare<CreatedAppView>();
  context.Declare<EntityContentView>();
  context.Declare<AppContentsView>();
  context.Declare<PlatformSolutionView>();
  context.Declare<WorkspaceView>();
  context.Declare<SolutionFileView>();
  context.Declare<FilesBody>();
  context.Declare<PutFileBody>();
  context.Declare<ChangesetRow>();
  context.Declare<ExportChangesetBody>();
  context.Declare<RollupBody>();
  context.Declare<RollupResultView>();
  context.Declare<SchemaIndexPlanView>();
  context.Declare<SchemaEntityDiffView>();
  context.Declare<SchemaPlanView>();
  context.Declare<ConnectorConfigInfo>();
  context.Declare<SetConnectorBody>();
  context.Declare<ConnectorInvokeResult>();
  context.Declare<DataConnectionInfo>();
  context.Declare<VersionSummary>();
  context.Declare<PublishedVersionView>();
  context.Declare<PromoteBody>();
  context.Declare<PromoteResultView>();
  context.Declare<ReleaseEntryView>();
  context.Declare<ReleaseView>();
  context.Declare<PromoteReleaseBody>();
  context.Declare<ReleaseAppResult>();
  context.Declare<ReleasePromoteResult>();
  context.Declare<ProductRow>();
  context.Declare<CreateProductBody>();
  context.Declare<PackageRow>();
  context.Declare<ShipBody>();
  context.Declare<ShipResultView>();
  context.Declare<ChannelReleaseView>();
  context.Declare<InstalledVersionView>();
  context.Declare<ProductUpdateStatus>();
  context.Declare<ApplyUpdateBody>();
  context.Declare<ProductUpdateResult>();
  context.Declare<AdoptionVersionView>();
  context.Declare<AdoptionRow>();
  context.Declare<ChannelKeyRow>();
  context.Declare<MintKeyBody>();
  context.Declare<MintedChannelKey>();

  context.Declare<RecordList<AdoptionRow>>();
  context.Declare<RecordList<AdoptionVersionView>>();
  context.Declare<RecordList<AppContentsView>>();
  context.Declare<RecordList<AppRow>>();
  context.Declare<RecordList<AppSummary>>();
  context.Declare<RecordList<AssignmentView>>();
  context.Declare<RecordList<BusinessUnitView>>();
  context.Declare<RecordList<ChangesetRow>>();
  context.Declare<RecordList<ChannelKeyRow>>();
  context.Declare<RecordList<EntityContentView>>();
  context.Declare<RecordList<EnvironmentSummary>>();
  context.Declare<RecordList<InstalledVersionView>>();
  context.Declare<RecordList<PackageRow>>();
  context.Declare<RecordList<PlatformEnvironmentDirectory::Row>>();
  context.Declare<RecordList<PlatformSolutionView>>();
  context.Declare<RecordList<ProductRow>>();
  context.Declare<RecordList<ReleaseAppResult>>();
  context.Declare<RecordList<ReleaseEntryView>>();
  context.Declare<RecordList<ReleaseView>>();
  context.Declare<RecordList<SchemaEntityDiffView>>();
  context.Declare<RecordList<SchemaIndexPlanView>>();
  context.Declare<RecordList<SolutionFileView>>();
  context.Declare<RecordList<TeamView>>();
  context.Declare<RecordList<WorkspaceView>>();

  // The list, read-only list and sequence of strings are one type here, as are the two maps.
  context.Declare<TextList>();
  context.Declare<TextMap>();

  context.Declare<bool>();
  context.Declare<base::DateTime>();
  context.Declare<std::int32_t>();
  context.Declare<std::optional<std::int32_t>>();
  context.Declare<std::int64_t>();
  context.Declare<std::string>();
  context.Declare<NullableText>();
}

}  // namespace

const base::wire::Context& PlatformClientJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("PlatformClientJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                            .CaseInsensitive = true,
                                                            .NumbersFromStrings = true,
                                                            .WriteNulls = true});
    DeclareTypes(built);
    return built;
  }();
  return context;
}

}  // namespace platform_client
