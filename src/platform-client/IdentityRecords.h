#pragma once

#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of identity, organisation, environments and security.
// The organisation the platform names for the signed-in account, with its explanation.
struct OrganisationView {
  NullableText Id;
  NullableText Name;
  NullableText Reason;
  QX_WIRE_RECORD(OrganisationView)
};

// The signed-in user as GET "me" answers it.
struct MeView {
  NullableText TenantId;
  NullableText UserId;
  NullableText UserName;
  std::optional<OrganisationView> Organisation;
  QX_WIRE_RECORD(MeView)
};

// The maker's last environment and recently used solutions.
struct MakerPreferencesView {
  NullableText LastEnvironmentId;
  TextList RecentSolutions;
  QX_WIRE_RECORD(MakerPreferencesView)
};

// One environment as GET "environments" lists it; UrlIsDefault tells whether Url is the environment's
// default address.
struct EnvironmentSummary {
  NullableText Id;
  NullableText Name;
  base::DateTime CreatedAt;
  NullableText DataTier;
  NullableText Type;
  NullableText Url;
  bool UrlIsDefault = false;
  NullableText UrlReason;
  QX_WIRE_RECORD(EnvironmentSummary)
};

// Names a new environment, its type and its default address.
struct CreateEnvironmentBody {
  NullableText Name;
  NullableText Type;
  NullableText DefaultUrl;
  QX_WIRE_RECORD(CreateEnvironmentBody)
};

// The security configuration as GET "security/config" answers it.
struct SecurityConfigView {
  bool Enforcement = false;
  NullableText BootstrapAdminOid;
  std::int64_t ConfigVersion = 0;
  QX_WIRE_RECORD(SecurityConfigView)
};

// The body of PUT "security/config": turns enforcement on or off.
struct EnforcementBody {
  bool Enforcement = false;
  QX_WIRE_RECORD(EnforcementBody)
};

// A business unit with its parent and the path of units leading to it.
struct BusinessUnitView {
  NullableText Id;
  NullableText Name;
  NullableText ParentId;
  TextList Path;
  QX_WIRE_RECORD(BusinessUnitView)
};

// Names a new business unit under a parent.
struct CreateBusinessUnitBody {
  NullableText Name;
  NullableText ParentId;
  QX_WIRE_RECORD(CreateBusinessUnitBody)
};

// A team with its business unit and its Entra group.
struct TeamView {
  NullableText Id;
  NullableText Name;
  NullableText BusinessUnitId;
  NullableText EntraGroupId;
  QX_WIRE_RECORD(TeamView)
};

// Names a new team; the group comes before the business unit, unlike TeamView.
struct CreateTeamBody {
  NullableText Name;
  NullableText EntraGroupId;
  NullableText BusinessUnitId;
  QX_WIRE_RECORD(CreateTeamBody)
};

// A reference to a role: its kind, and a name, app id and role id, any of which may be null.
struct RoleRefView {
  NullableText Kind;
  NullableText Name;
  NullableText AppId;
  NullableText RoleId;
  QX_WIRE_RECORD(RoleRefView)
};

// Assigns a role to a team in an environment.
struct AssignBody {
  NullableText TeamId;
  NullableText EnvironmentId;
  std::optional<RoleRefView> Role;
  QX_WIRE_RECORD(AssignBody)
};

// One assignment: its id, then the members of AssignBody.
struct AssignmentView {
  NullableText Id;
  NullableText TeamId;
  NullableText EnvironmentId;
  std::optional<RoleRefView> Role;
  QX_WIRE_RECORD(AssignmentView)
};

// An environment granted to a team.
struct EnvironmentGrantView {
  NullableText TeamId;
  NullableText EnvironmentId;
  bool Granted = false;
  QX_WIRE_RECORD(EnvironmentGrantView)
};

// An environment revoked for a team; Revoked is a count, not a flag.
struct EnvironmentRevokeView {
  NullableText TeamId;
  NullableText EnvironmentId;
  std::int64_t Revoked = 0;
  QX_WIRE_RECORD(EnvironmentRevokeView)
};

// One Graph permission and whether it is granted.
struct GraphPermissionView {
  NullableText Permission;
  bool Granted = false;
  NullableText Detail;
  QX_WIRE_RECORD(GraphPermissionView)
};

// The Graph consent state as GET "security/graph-status" answers it; "organisation" holds a
// permission, not an organisation.
struct GraphStatusView {
  bool Enabled = false;
  bool Granted = false;
  NullableText Detail;
  NullableText ConsentUrl;
  std::optional<GraphPermissionView> Organisation;
  QX_WIRE_RECORD(GraphStatusView)
};

// An account's identity for an install role question; Overage says the group list was too long to
// carry whole.
struct InstallRoleBody {
  NullableText Oid;
  NullableText Tid;
  TextList Groups;
  bool Overage = false;
  QX_WIRE_RECORD(InstallRoleBody)
};

// Holds Row only; it has no operations.
class PlatformEnvironmentDirectory {
 public:
  // One row of the environment directory.
  struct Row {
    NullableText Id;
    NullableText Name;
    NullableText Type;
    QX_WIRE_RECORD(Row)
  };
};

// Holds Answer only; it has no operations.
class PlatformInstallAccess {
 public:
  // The install access answer: a role.
  struct Answer {
    NullableText Role;
    QX_WIRE_RECORD(Answer)
  };
};

// Holds Status only; it has no operations.
class PlatformInstallGate {
 public:
  // Whether an install is registered or suspended, with a code and a message.
  struct Status {
    bool Registered = false;
    bool Suspended = false;
    NullableText Code;
    NullableText Message;
    QX_WIRE_RECORD(Status)
  };
};

// A body with no members: the empty JSON object.
struct EmptyBody {
  QX_WIRE_RECORD(EmptyBody)
};

// A body that gives only a name.
struct NameBody {
  NullableText Name;
  QX_WIRE_RECORD(NameBody)
};

// A body that sets an address.
struct UrlBody {
  NullableText Url;
  QX_WIRE_RECORD(UrlBody)
};

}  // namespace platform_client
