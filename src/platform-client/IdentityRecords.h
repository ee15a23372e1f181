#pragma once

#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of identity, organisation, environments and security.
// The organisation the platform names for the signed-in account, with its explanation.
struct OrganisationView {
  QX_WIRE_RECORD(OrganisationView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Reason);
};

// The signed-in user as GET "me" answers it.
struct MeView {
  QX_WIRE_RECORD(MeView);
  QX_MEMBER(NullableText, TenantId);
  QX_MEMBER(NullableText, UserId);
  QX_MEMBER(NullableText, UserName);
  QX_MEMBER(std::optional<OrganisationView>, Organisation);
};

// The maker's last environment and recently used solutions.
struct MakerPreferencesView {
  QX_WIRE_RECORD(MakerPreferencesView);
  QX_MEMBER(NullableText, LastEnvironmentId);
  QX_MEMBER(TextList, RecentSolutions);
};

// One environment as GET "environments" lists it; UrlIsDefault tells whether Url is the environment's
// default address.
struct EnvironmentSummary {
  QX_WIRE_RECORD(EnvironmentSummary);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, DataTier);
  QX_MEMBER(NullableText, Type);
  QX_MEMBER(NullableText, Url);
  QX_MEMBER(bool, UrlIsDefault) = false;
  QX_MEMBER(NullableText, UrlReason);
};

// Names a new environment, its type and its default address.
struct CreateEnvironmentBody {
  QX_WIRE_RECORD(CreateEnvironmentBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Type);
  QX_MEMBER(NullableText, DefaultUrl);
};

// The security configuration as GET "security/config" answers it.
struct SecurityConfigView {
  QX_WIRE_RECORD(SecurityConfigView);
  QX_MEMBER(bool, Enforcement) = false;
  QX_MEMBER(NullableText, BootstrapAdminOid);
  QX_MEMBER(std::int64_t, ConfigVersion) = 0;
};

// The body of PUT "security/config": turns enforcement on or off.
struct EnforcementBody {
  QX_WIRE_RECORD(EnforcementBody);
  QX_MEMBER(bool, Enforcement) = false;
};

// A business unit with its parent and the path of units leading to it.
struct BusinessUnitView {
  QX_WIRE_RECORD(BusinessUnitView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, ParentId);
  QX_MEMBER(TextList, Path);
};

// Names a new business unit under a parent.
struct CreateBusinessUnitBody {
  QX_WIRE_RECORD(CreateBusinessUnitBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, ParentId);
};

// A team with its business unit and its Entra group.
struct TeamView {
  QX_WIRE_RECORD(TeamView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, BusinessUnitId);
  QX_MEMBER(NullableText, EntraGroupId);
};

// Names a new team; the group comes before the business unit, unlike TeamView.
struct CreateTeamBody {
  QX_WIRE_RECORD(CreateTeamBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, EntraGroupId);
  QX_MEMBER(NullableText, BusinessUnitId);
};

// A reference to a role: its kind, and a name, app id and role id, any of which may be null.
struct RoleRefView {
  QX_WIRE_RECORD(RoleRefView);
  QX_MEMBER(NullableText, Kind);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(NullableText, RoleId);
};

// Assigns a role to a team in an environment.
struct AssignBody {
  QX_WIRE_RECORD(AssignBody);
  QX_MEMBER(NullableText, TeamId);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(std::optional<RoleRefView>, Role);
};

// One assignment: its id, then the members of AssignBody.
struct AssignmentView {
  QX_WIRE_RECORD(AssignmentView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, TeamId);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(std::optional<RoleRefView>, Role);
};

// An environment granted to a team.
struct EnvironmentGrantView {
  QX_WIRE_RECORD(EnvironmentGrantView);
  QX_MEMBER(NullableText, TeamId);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(bool, Granted) = false;
};

// An environment revoked for a team; Revoked is a count, not a flag.
struct EnvironmentRevokeView {
  QX_WIRE_RECORD(EnvironmentRevokeView);
  QX_MEMBER(NullableText, TeamId);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(std::int64_t, Revoked) = 0;
};

// One Graph permission and whether it is granted.
struct GraphPermissionView {
  QX_WIRE_RECORD(GraphPermissionView);
  QX_MEMBER(NullableText, Permission);
  QX_MEMBER(bool, Granted) = false;
  QX_MEMBER(NullableText, Detail);
};

// The Graph consent state as GET "security/graph-status" answers it; "organisation" holds a
// permission, not an organisation.
struct GraphStatusView {
  QX_WIRE_RECORD(GraphStatusView);
  QX_MEMBER(bool, Enabled) = false;
  QX_MEMBER(bool, Granted) = false;
  QX_MEMBER(NullableText, Detail);
  QX_MEMBER(NullableText, ConsentUrl);
  QX_MEMBER(std::optional<GraphPermissionView>, Organisation);
};

// An account's identity for an install role question; Overage says the group list was too long to
// carry whole.
struct InstallRoleBody {
  QX_WIRE_RECORD(InstallRoleBody);
  QX_MEMBER(NullableText, Oid);
  QX_MEMBER(NullableText, Tid);
  QX_MEMBER(TextList, Groups);
  QX_MEMBER(bool, Overage) = false;
};

// Holds Row only; it has no operations.
class PlatformEnvironmentDirectory {
 public:
  // One row of the environment directory.
  struct Row {
    QX_WIRE_RECORD(Row);
    QX_MEMBER(NullableText, Id);
    QX_MEMBER(NullableText, Name);
    QX_MEMBER(NullableText, Type);
  };
};

// Holds Answer only; it has no operations.
class PlatformInstallAccess {
 public:
  // The install access answer: a role.
  struct Answer {
    QX_WIRE_RECORD(Answer);
    QX_MEMBER(NullableText, Role);
  };
};

// Holds Status only; it has no operations.
class PlatformInstallGate {
 public:
  // Whether an install is registered or suspended, with a code and a message.
  struct Status {
    QX_WIRE_RECORD(Status);
    QX_MEMBER(bool, Registered) = false;
    QX_MEMBER(bool, Suspended) = false;
    QX_MEMBER(NullableText, Code);
    QX_MEMBER(NullableText, Message);
  };
};

// A body with no members: the empty JSON object.
struct EmptyBody {
  QX_WIRE_RECORD(EmptyBody);
};

// A body that gives only a name.
struct NameBody {
  QX_WIRE_RECORD(NameBody);
  QX_MEMBER(NullableText, Name);
};

// A body that sets an address.
struct UrlBody {
  QX_WIRE_RECORD(UrlBody);
  QX_MEMBER(NullableText, Url);
};

}  // namespace platform_client

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(platform_client::OrganisationView);
QX_WIRE_DESCRIBED_ONCE(platform_client::MeView);
QX_WIRE_DESCRIBED_ONCE(platform_client::MakerPreferencesView);
QX_WIRE_DESCRIBED_ONCE(platform_client::EnvironmentSummary);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreateEnvironmentBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::SecurityConfigView);
QX_WIRE_DESCRIBED_ONCE(platform_client::EnforcementBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::BusinessUnitView);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreateBusinessUnitBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::TeamView);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreateTeamBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::RoleRefView);
QX_WIRE_DESCRIBED_ONCE(platform_client::AssignBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::AssignmentView);
QX_WIRE_DESCRIBED_ONCE(platform_client::EnvironmentGrantView);
QX_WIRE_DESCRIBED_ONCE(platform_client::EnvironmentRevokeView);
QX_WIRE_DESCRIBED_ONCE(platform_client::GraphPermissionView);
QX_WIRE_DESCRIBED_ONCE(platform_client::GraphStatusView);
QX_WIRE_DESCRIBED_ONCE(platform_client::InstallRoleBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::PlatformEnvironmentDirectory::Row);
QX_WIRE_DESCRIBED_ONCE(platform_client::PlatformInstallAccess::Answer);
QX_WIRE_DESCRIBED_ONCE(platform_client::PlatformInstallGate::Status);
QX_WIRE_DESCRIBED_ONCE(platform_client::EmptyBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::NameBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::UrlBody);
