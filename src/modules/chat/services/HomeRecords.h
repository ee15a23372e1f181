#pragma once

#include <string>
#include <string_view>

#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/RunLookups.h"

namespace modules::chat {

// A recent chat to pick up.
struct HomeSessionItem {
  QX_WIRE_RECORD(HomeSessionItem);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(std::string, Title);
  QX_MEMBER(std::string, Detail);
};

struct HomeProjectItem {
  QX_WIRE_RECORD(HomeProjectItem);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(std::string, Detail);
};

struct HomeAgentItem {
  QX_WIRE_RECORD(HomeAgentItem);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(NullableText, Name);
};

// The home page's three columns.
struct HomeColumns {
  QX_WIRE_RECORD(HomeColumns);
  QX_MEMBER(base::wire::List<HomeSessionItem>, PickUp) = EmptyList<HomeSessionItem>();
  QX_MEMBER(base::wire::List<HomeProjectItem>, Projects) = EmptyList<HomeProjectItem>();
  QX_MEMBER(base::wire::List<HomeAgentItem>, Agents) = EmptyList<HomeAgentItem>();

  // The agent's name; "No agent" for an unknown or nameless one.
  std::string AgentLabel(std::string_view agentId) const;
};

// The runs since the last visit, with their summary line and what names their ids.
struct HomeAway {
  QX_WIRE_RECORD(HomeAway);
  QX_MEMBER(base::wire::List<AgentRunData>, Runs) = EmptyList<AgentRunData>();
  QX_MEMBER(std::string, Line);
  QX_MEMBER(RunLookups, Lookups);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::HomeSessionItem);
QX_WIRE_DESCRIBED_ONCE(modules::chat::HomeProjectItem);
QX_WIRE_DESCRIBED_ONCE(modules::chat::HomeAgentItem);
QX_WIRE_DESCRIBED_ONCE(modules::chat::HomeColumns);
QX_WIRE_DESCRIBED_ONCE(modules::chat::HomeAway);
