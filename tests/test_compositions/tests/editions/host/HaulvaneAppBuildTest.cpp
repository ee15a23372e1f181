// The building itself may be called here; the frame is settled through the helper all the same.
TEST(HaulvaneAppBuildTest, Builds) {
  auto app = HaulvaneAppComposition::BuildAsync(manifest, options).Result();
  app->Dispatcher()->Drain({});
}
