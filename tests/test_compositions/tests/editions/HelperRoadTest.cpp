// Composes and settles through the helper; its own dispatchers are its own to drain.
TEST(HelperRoadTest, Composes) {
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder), nullptr);
  AdminEdition::Drain(*app);
  auto frame = app->Dispatcher();
  EXPECT_TRUE(frame->IsOwnerThread());
}
TEST(HelperRoadTest, DrainsItsOwn) {
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  frame->Drain({});
}
