// The counted texts and empty values of the service-area and cities listings.
#include <cstdint>
#include <string>

#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"

namespace modules::haulvane {

namespace {

// A list here can be null as a whole, which is told apart from an empty one only by the test
// before size(); both count 0.
template <class T>
std::int32_t CountOrNone(const base::wire::List<T>& list) {
  return list ? static_cast<std::int32_t>(list->size()) : 0;
}

// "1 city", "0 cities": the singular exactly for one.
std::string Counted(std::int32_t count, const char* one, const char* many) {
  // Only 1 takes the singular, so 0 gives "0 cities".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string ServiceAreaListing::Footer() const {
  // The two escaped bytes are the middle dot in UTF-8. The space after them also ends the hex
  // escape, which would otherwise take in a following hex digit.
  return Counted(CountOrNone(Cities), "city", "cities") + " in your service area \xC2\xB7 " +
         Counted(CountOrNone(Rules), "rule", "rules");
}

ServiceAreaListing ServiceAreaListing::Empty(base::wire::NullableText note) {
  // The lists are empty rather than null, while the excluded reasons stay null, the same as when
  // none were sent.
  return ServiceAreaListing{.Rules = base::wire::EmptyList<std::optional<ServiceAreaRule>>(),
                            .Cities = base::wire::EmptyList<std::optional<ServiceAreaMember>>(),
                            .Excluded = base::wire::EmptyList<std::optional<ServiceAreaCity>>(),
                            .Note = std::move(note),
                            .ExcludedReasons = nullptr};
}

std::string ServiceAreaPreview::Text() const {
  // Presence decides, not content, so an empty refusal still replaces the counts.
  if (Refusal) return *Refusal;
  std::string text = "Adds " + Counted(Adds, "city", "cities") + " \xC2\xB7 " +
                     std::to_string(AlreadyInside) + " already inside";
  // With Adds 1, AlreadyInside 3 and StayExcluded 2 the text ends "3 already inside · 2 stay
  // excluded"; at 0 it stops after "inside".
  if (StayExcluded > 0) text += " \xC2\xB7 " + std::to_string(StayExcluded) + " stay excluded";
  return text;
}

std::int32_t CityView::HeldCodes() const {
  if (!Codes) return 0;
  std::int32_t held = 0;
  // Entries are optional too, so each is tested before its holder is read.
  for (const std::optional<CityCode>& code : *Codes)
    if (code && code->HeldBy) ++held;
  return held;
}

bool CityView::OnlyByItsOwnRule() const {
  // The order matters: the list must exist before size() and hold one entry before front(). The
  // text must stay identical to the one ServiceAreaRule::Reason gives for a city rule, or no row
  // would match.
  return !Excluded && Reasons && Reasons->size() == 1 && Reasons->front() == "added individually";
}

CityListing CityListing::Empty(base::wire::NullableText note) {
  return CityListing{.Rows = base::wire::EmptyList<std::optional<CityView>>(),
                     .Inside = 0,
                     .Rules = 0,
                     .Edition = std::string(),
                     .Note = std::move(note)};
}

}  // namespace modules::haulvane
