// Below the host there is no application: a scene's own dispatcher is drained.
TEST(SceneTest, Drains) { scene.Dispatcher()->Drain({}); }
