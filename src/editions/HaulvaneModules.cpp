/*
 * Pairs each module key with the registrations from its composition class, and holds the HTTP
 * client shared for map tiles. The composition functions keep no state here and make a new
 * ModuleComposition on each call, whereas the HTTP client is made once and kept.
 */
#include "editions/HaulvaneModules.h"

#include <chrono>

#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "editions/compositions/AccountingComposition.h"
#include "editions/compositions/AdministrationComposition.h"
#include "editions/compositions/ChatComposition.h"
#include "editions/compositions/CommunicationsComposition.h"
#include "editions/compositions/DataFactoryComposition.h"
#include "editions/compositions/HaulvaneComposition.h"
#include "editions/compositions/MonitorComposition.h"

namespace editions {

host::ModuleComposition HaulvaneModules::Administration() {
  return host::ModuleComposition::Of("administration", AdministrationComposition::Register());
}

host::ModuleComposition HaulvaneModules::DataFactory() {
  return host::ModuleComposition::Of("datafactory", DataFactoryComposition::Register());
}

host::ModuleComposition HaulvaneModules::Monitor() {
  return host::ModuleComposition::Of("monitor", MonitorComposition::Register());
}

host::ModuleComposition HaulvaneModules::Communications() {
  return host::ModuleComposition::Of("communications", CommunicationsComposition::Register());
}

host::ModuleComposition HaulvaneModules::Chat() {
  return host::ModuleComposition::Of("chat", ChatComposition::Register());
}

host::ModuleComposition HaulvaneModules::Haulvane() {
  return host::ModuleComposition::Of("haulvane", HaulvaneComposition::Register());
}

host::ModuleComposition HaulvaneModules::Accounting() {
  return host::ModuleComposition::Of("accounting", AccountingComposition::Register());
}

// Carries the same key as Monitor(), so the key alone does not tell the two apart; only the
// registrations differ.
host::ModuleComposition HaulvaneModules::MonitorClient() {
  return host::ModuleComposition::Of("monitor", MonitorComposition::RegisterClient());
}

host::ModuleComposition HaulvaneModules::CommunicationsClient() {
  return host::ModuleComposition::Of("communications", CommunicationsComposition::RegisterClient());
}

const std::shared_ptr<base::http::HttpClient>& HaulvaneModules::MapTileHttp() {
  // A function-local static is initialised once even when several threads call first, so the
  // time-out is set before any caller receives the client.
  static const std::shared_ptr<base::http::HttpClient> http = [] {
    auto client = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>());
    client->SetTimeout(std::chrono::seconds(30));
    return client;
  }();
  // Callers share this one client, so a setting changed through the returned pointer changes it
  // for all of them.
  return http;
}

}  // namespace editions
