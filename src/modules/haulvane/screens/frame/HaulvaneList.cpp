/*
 * Assembles the texts of a list page from a view file and its nouns, together with a Failure
 * function that words an unreachable relay.
 */
#include "modules/haulvane/screens/frame/HaulvaneList.h"

#include <exception>
#include <utility>

#include "application/relay/RelayException.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"

namespace modules::haulvane {

ListPage::Words HaulvaneList::Words(std::string_view viewFile, std::string singular, std::string plural,
                                    std::optional<std::string> noneYet) {
  return {.Contract = CommercialViews::Read(viewFile),
          .Singular = std::move(singular),
          .Plural = std::move(plural),
          .NoneYet = std::move(noneYet),
          .Failure = [](const std::exception& error) -> std::optional<std::string> {
            // Tests the exception's runtime type, so classes derived from it match too. Other
            // errors give nullopt, meaning no sentence from here.
            if (dynamic_cast<const application::RelayUnreachableException*>(&error) == nullptr)
              return std::nullopt;
            return Unreachable::Sentence(error);
          }};
}

}  // namespace modules::haulvane
