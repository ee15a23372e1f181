#include "host/composition/EnvironmentNotice.h"

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace host {

namespace {

std::optional<EnvironmentNotice> NoticeFor(const std::string& code, const std::string& e,
                                           const std::string& i) {
  if (code == "unknown_environment")
    return EnvironmentNotice{"No environment '" + e + "'",
                             i + " has no environment named '" + e +
                                 "', so nothing here can load or save. Ask your administrator to add it, or "
                                 "choose another environment."};
  if (code == "contract_mismatch" || code == "unknown_method")
    return EnvironmentNotice{"This app and the install don't match",
                             i + " runs a different version than this app, so some screens can't load. The "
                                 "install needs updating."};
  if (code == "not_permitted" || code == "unauthorized" || code == "forbidden")
    return EnvironmentNotice{"No access to '" + e + "'",
                             "You're signed in, but " + i +
                                 " doesn't let you use this environment. Ask your "
                                 "administrator for access."};
  if (code == "unavailable")
    return EnvironmentNotice{i + " isn't ready", "It answered but couldn't check the '" + e +
                                                     "' environment. Try again in a moment."};
  if (code == "unreachable")
    return EnvironmentNotice{"Can't reach " + i,
                             "The '" + e +
                                 "' environment isn't answering, so nothing here can load or "
                                 "save. Check your connection."};
  return std::nullopt;
}

}  // namespace

const base::wire::RecordType<EnvironmentNotice>& EnvironmentNotice::Wire() {
  static const base::wire::RecordType<EnvironmentNotice> type(
      "EnvironmentNotice", {base::wire::Member("Title", &EnvironmentNotice::Title),
                            base::wire::Member("Message", &EnvironmentNotice::Message)});
  return type;
}

std::string EnvironmentNotice::ToString() const {
  return Wire().Text(*this);
}

const application::RelayException* EnvironmentNotice::RelayFaultOf(const std::exception_ptr& failure) {
  std::exception_ptr current = failure;
  while (current) {
    try {
      std::rethrow_exception(current);
    } catch (const application::RelayException& relay) {
      return &relay;
    } catch (const base::AggregateException& aggregate) {
      for (const auto& inner : aggregate.InnerExceptions()) {
        if (const auto* found = RelayFaultOf(inner)) return found;
      }
      return nullptr;
    } catch (const base::Exception& e) {
      current = e.InnerException();
    } catch (...) {
      return nullptr;
    }
  }
  return nullptr;
}

std::optional<EnvironmentNotice> EnvironmentNotice::For(std::string_view environment,
                                                        std::optional<std::string_view> install,
                                                        const std::vector<std::exception_ptr>& failures) {
  if (base::IsBlank(environment))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "environment");
  const std::string label = install && !base::IsBlank(*install) ? std::string(*install) : "The install";
  for (const auto& failure : failures) {
    const auto* relay = RelayFaultOf(failure);
    if (!relay) continue;
    if (auto notice = NoticeFor(relay->Fault().Code, std::string(environment), label)) return notice;
  }
  return std::nullopt;
}

}  // namespace host
