// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/ConnectionSaveResult.h"
#include "modules/communications/contracts/ConnectionTestResult.h"
#include "modules/communications/contracts/FieldError.h"
#include "modules/communications/contracts/Inbound.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageQuery.h"
#include "modules/communications/contracts/ModuleReport.h"
#include "modules/communications/contracts/Outbound.h"
#include "modules/communications/contracts/OutgoingMessage.h"
#include "modules/communications/contracts/QuietHours.h"
#include "modules/communications/contracts/Reply.h"
#include "modules/communications/contracts/Resend.h"
#include "modules/communications/contracts/ResendOutcome.h"
#include "modules/communications/contracts/RoutingRule.h"
#include "modules/communications/contracts/SendPolicy.h"
#include "modules/communications/contracts/SettingsSaveResult.h"
#include "modules/communications/contracts/Suppression.h"
#include "modules/communications/services/OverviewRecords.h"
#include "modules/communications/services/Report.h"

// Attempt's header ends with QX_WIRE_DESCRIBED_ONCE for this same type, and this line is its
// counterpart. The two go in pairs: a new record needs one line in its header and one here, both
// outside any namespace and with the fully qualified name.
QX_WIRE_DESCRIBE(modules::communications::Attempt);
// Besides its plain members, Channel declares IsSending through QX_COMPUTED, worked out from
// Enabled and PausedReason: an enabled channel whose reason is "" gives false, because an empty
// reason is still a set one.
QX_WIRE_DESCRIBE(modules::communications::Channel);
// ChannelConnection nests an Outbound, an Inbound and a list of RoutingRule. Nesting does not
// stand in for their own entries, so each of the three has its line below.
QX_WIRE_DESCRIBE(modules::communications::ChannelConnection);
QX_WIRE_DESCRIBE(modules::communications::CommunicationsSettings);
QX_WIRE_DESCRIBE(modules::communications::ConnectionSaveResult);
QX_WIRE_DESCRIBE(modules::communications::ConnectionTestResult);
QX_WIRE_DESCRIBE(modules::communications::FieldError);
QX_WIRE_DESCRIBE(modules::communications::Inbound);
QX_WIRE_DESCRIBE(modules::communications::Message);
QX_WIRE_DESCRIBE(modules::communications::MessageQuery);
QX_WIRE_DESCRIBE(modules::communications::ModuleReport);
QX_WIRE_DESCRIBE(modules::communications::Outbound);
QX_WIRE_DESCRIBE(modules::communications::OutgoingMessage);
QX_WIRE_DESCRIBE(modules::communications::QuietHours);
QX_WIRE_DESCRIBE(modules::communications::Reply);
QX_WIRE_DESCRIBE(modules::communications::Resend);
QX_WIRE_DESCRIBE(modules::communications::ResendOutcome);
QX_WIRE_DESCRIBE(modules::communications::RoutingRule);
QX_WIRE_DESCRIBE(modules::communications::SendPolicy);
QX_WIRE_DESCRIBE(modules::communications::SettingsSaveResult);
// Down to this line the entries follow the included contracts headers, one for each and in the
// same order, so a gap shows when the two lists are compared.
QX_WIRE_DESCRIBE(modules::communications::Suppression);
// The records from here on have no contracts header of their own name; the two services headers at
// the end of the include list bring them in.
QX_WIRE_DESCRIBE(modules::communications::Counter);
QX_WIRE_DESCRIBE(modules::communications::AcceptedBucket);
QX_WIRE_DESCRIBE(modules::communications::AttentionItem);
QX_WIRE_DESCRIBE(modules::communications::ModuleUsage);
QX_WIRE_DESCRIBE(modules::communications::Overview);
QX_WIRE_DESCRIBE(modules::communications::Report);
