#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Message.h"

namespace modules::communications {

// The spans the overview summarises.
QX_ENUM_STYLED(Period, std::int32_t, base::EnumStyle<base::EnumOpen>, Day = 0, Week = 1, Month = 2)

// One counter tile: its label, its value already formatted, and a trend series when it has one.
struct Counter {
  QX_WIRE_RECORD(Counter);
  QX_MEMBER(std::string, Label);
  QX_MEMBER(std::string, Value);
  QX_MEMBER(base::wire::List<double>, Series) = base::wire::EmptyList<double>();
  QX_COMPUTED(HasSeries);

  bool HasSeries() const { return Series && !Series->empty(); }
};

// The messages accepted in one span of the window, per channel in order of first appearance.
struct AcceptedBucket {
  QX_WIRE_RECORD(AcceptedBucket);
  QX_MEMBER(std::string, Label);
  QX_MEMBER(base::wire::Map<std::int32_t>, ByChannel) = base::wire::MakeMap<std::int32_t>({});
  QX_COMPUTED(Total);

  std::int32_t Total() const;
};

// Something on the overview that needs the user, and the rail destination that deals with it.
struct AttentionItem {
  QX_WIRE_RECORD(AttentionItem);
  QX_MEMBER(std::string, Title);
  QX_MEMBER(std::string, Detail);
  QX_MEMBER(std::string, Target);
};

// One sending module's share of the window; the bounce rate as a percentage.
struct ModuleUsage {
  QX_WIRE_RECORD(ModuleUsage);
  QX_MEMBER(std::string, Module);
  QX_MEMBER(std::int32_t, Accepted) = 0;
  QX_MEMBER(double, BounceRate) = 0;
};

// The overview of one period, computed on the client from the message log.
struct Overview {
  QX_WIRE_RECORD(Overview);
  QX_MEMBER(base::wire::List<Counter>, Counters) = base::wire::EmptyList<Counter>();
  QX_MEMBER(base::wire::List<AcceptedBucket>, Accepted) = base::wire::EmptyList<AcceptedBucket>();
  QX_MEMBER(base::wire::List<Message>, Latest) = base::wire::EmptyList<Message>();
  QX_MEMBER(base::wire::List<AttentionItem>, Attention) = base::wire::EmptyList<AttentionItem>();
  QX_MEMBER(base::wire::List<ModuleUsage>, Modules) = base::wire::EmptyList<ModuleUsage>();
  QX_MEMBER(std::optional<std::string>, RelayRefused);

  // What screens show before their first load: one shared instance.
  static const Overview& Empty();
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Counter);
QX_WIRE_DESCRIBED_ONCE(modules::communications::AcceptedBucket);
QX_WIRE_DESCRIBED_ONCE(modules::communications::AttentionItem);
QX_WIRE_DESCRIBED_ONCE(modules::communications::ModuleUsage);
QX_WIRE_DESCRIBED_ONCE(modules::communications::Overview);
