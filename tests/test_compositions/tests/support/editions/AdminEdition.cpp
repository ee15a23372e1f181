// The helper is the road.
std::shared_ptr<host::HaulvaneApp> AdminEdition::Compose() {
  return host::HaulvaneAppComposition::BuildAsync(manifest, options).Result();
}
void AdminEdition::Drain(host::HaulvaneApp& app) { app.Dispatcher()->Drain({}); }
