// Composes and settles on a road of its own, three ways.
TEST(OwnRoadTest, Composes) {
  auto app = host::HaulvaneAppComposition::BuildAsync(manifest, options).Result();
  app->Dispatcher()->Drain({});
  auto frame = app->Scene()->Dispatcher();
  frame->Drain({});
  // Neither a comment, app->Dispatcher()->Drain({}), nor a text is a call:
  const char* said = "HaulvaneAppComposition::BuildAsync";
}
