#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// Unknown: never contacted; Up: answered the last probe; Down: did not.
QX_ENUM_STYLED(RunnerStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Unknown = 0, Up = 1, Down = 2)

// What is known of a runner from its probes; kept in memory only.
struct RunnerHealth {
  QX_WIRE_RECORD(RunnerHealth);
  QX_MEMBER(std::string, RunnerId);
  QX_MEMBER(RunnerStatus, Status) = RunnerStatus::Unknown;
  QX_MEMBER(std::optional<base::DateTime>, LastSeenUtc);
  // The folders the runner last reported it can reach; empty when nothing is known.
  QX_MEMBER(base::wire::List<std::string>, ReachableRoots) = EmptyList<std::string>();
  QX_MEMBER(NullableText, SkillsRoot);
};

// One folder a project of the agent has linked.
struct FolderNeed {
  QX_WIRE_RECORD(FolderNeed);
  QX_MEMBER(std::string, ProjectName);
  QX_MEMBER(std::string, Path);
};

// One entry of a runner picker: what the runner reaches, and why it cannot run the agent, if so.
struct RunnerOption {
  QX_WIRE_RECORD(RunnerOption);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(std::string, Name);
  QX_MEMBER(std::string, ReachNote);
  QX_MEMBER(NullableText, Refusal);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::RunnerHealth);
QX_WIRE_DESCRIBED_ONCE(modules::chat::FolderNeed);
QX_WIRE_DESCRIBED_ONCE(modules::chat::RunnerOption);
