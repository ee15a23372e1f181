#pragma once

#include <span>

namespace modules::haulvane::test {

// The record catalogue of the haulage wire, one line per record in alphabetical order.
// Members as "name kind[?][=default]" joined by ", ". Kinds: text, int, long, decimal, number, bool,
// date, time, instant, enum, record, bounds (the relay's bounds), list, map (text keys), enummap
// (enumeration names as keys), slots (the appointment slots array). "?" takes null; a default is JSON.
struct CatalogueLine {
  const char* Record;
  const char* Members;
  const char* WrittenOnly;
};

std::span<const CatalogueLine> CatalogueLines();

}  // namespace modules::haulvane::test
