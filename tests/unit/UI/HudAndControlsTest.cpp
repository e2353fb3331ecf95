// The HUD's pickup icons (hidden and parked while no flight runs, and a
// flight that ends on its counter) and the controls picture that follows the
// input device.
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/UI/Display_Controls.h"
#include "Game/UI/HudDrops.h"
#include "Game/UI/MenuPages.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

// The three counters share one place in the HUD space, at (-800, 400), and exist before any icon
// does, because an icon looks up its counter by name when its OnLevelStart runs.
class HudIcons : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    hud = AddSpace("HUD");
    for (const char* counter : {"evrinHUD", "arrowHUD", "Heart 1"})
      MakeObject(counter, {-800.0f, 400.0f, 5.0f}, {48, 48}, hud);
  }
  // The z of the given point is not used: AddSprite puts every sprite at z 1. The body is added
  // before HudDrops, which steers the icon through it.
  HudDrops* AddIcon(const char* name, ZEK::Vector3 at) {
    ZEK::GameObject* icon = AddSprite(hud, name, "IconEvrin.png", {at.x, at.y}, {48, 48});
    AddBody(icon)->drag = 1.0f;
    return Add<HudDrops>(icon);
  }
  // The x and y come from the two-dimensional position, while the depth has to be read from the
  // translation.
  static ZEK::Vector3 PositionOf(const HudDrops* icon) {
    const ZEK::TransformComp* t = icon->owner->GetComponent<ZEK::TransformComp>();
    return {t->world.position.x, t->world.position.y, t->world.translation.z};
  }
  ZEK::Space* hud = nullptr;
};

// The last row is a name without a rule of its own. It still hides and takes "Heart 1" as its
// target, but it is not moved to the parking place at (0, 0, 10).
TEST_F(HudIcons, EachPickupIconHidesAndParksWithoutAFlight) {
  const struct {
    const char* name;
    const char* counter;
    bool parks;
  } icons[] = {
      {"HudEvrin", "evrinHUD", true},
      {"HudArrow", "arrowHUD", true},
      {"HudHeart", "Heart 1", true},
      {"SomeIcon", "Heart 1", false},
  };
  for (const auto& entry : icons) {
    SCOPED_TRACE(entry.name);
    HudDrops* icon = AddIcon(entry.name, {300.0f, 200.0f, 1.0f});
    icon->OnLevelStart();
    EXPECT_FALSE(icon->iconRenderable->Visible);
    EXPECT_EQ(icon->target.Get(), hud->FindObject(entry.counter));
    RunFrames(1);
    const ZEK::Vector3 at = PositionOf(icon);
    if (entry.parks) {
      EXPECT_EQ(at.x, 0.0f);
      EXPECT_EQ(at.y, 0.0f);
      EXPECT_EQ(at.z, 10.0f);
    } else {
      EXPECT_EQ(at.x, 300.0f) << "another name keeps its place";
    }
    EXPECT_FALSE(icon->iconRenderable->Visible);
  }
}

// The icon starts at x 200 and its counter is at x -800, both at y 400, so the offset is -1000
// across and 0 up. The flight is started by hand through the public fields, after OnLevelStart has
// found the target and hidden the icon.
TEST_F(HudIcons, AFlightCarriesTheIconToItsCounterAndEndsThere) {
  HudDrops* icon = AddIcon("HudArrow", {200.0f, 400.0f, 1.0f});
  icon->OnLevelStart();
  icon->flying = true;
  icon->iconRenderable->Visible = true;
  icon->velocity = 6000.0f;  // 100 units per second at 60 frames per second
  RunFrames(1);
  EXPECT_TRUE(icon->flying);
  EXPECT_NEAR(icon->offset.x, -1000.0f, 0.01f);
  EXPECT_NEAR(icon->iconBody->velocity.x, -100.0f, 0.01f);
  EXPECT_NEAR(icon->iconBody->velocity.y, 0.0f, 0.01f);
  int frames = 0;
  // Stopping 10 units short leaves 990 units, which take 9.9 seconds or 594 frames at 100 per
  // second, and one of them ran before the loop. The cap of 1200 keeps a flight that never ends
  // from hanging the test.
  while (icon->flying && frames < 1200) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_FALSE(icon->flying);
  EXPECT_NEAR(frames, 590, 5) << "1000 units at 100 per second, less the last 10";
  EXPECT_EQ(PositionOf(icon).z, 10.0f);
  EXPECT_FALSE(icon->iconRenderable->Visible);
}

// No level start is run here, so the behaviour's OnLevelStart is called directly once the sprite
// it works on exists.
class ControlsPicture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    picture = AddSprite(Main(), "Controls", "keyboard_controlls_tutorial.png", {}, {1280, 720});
    controls = Add<Display_Controls>(picture);
    controls->OnLevelStart();
  }
  // The comparison is by texture pointer, not by name, since the behaviour swaps the drawn texture
  // and leaves the Renderable's texture name alone. A texture that is neither of the two means no
  // input has been answered yet.
  std::string Drawn() const {
    auto* resources = ZEK::ResourceManager::Get();
    const auto* texture = picture->GetComponent<ZEK::Renderable>()->texture;
    if (texture == resources->GetResource<ZEK::Texture>(Display_Controls::kGamepadPicture)) return "gamepad";
    if (texture == resources->GetResource<ZEK::Texture>(Display_Controls::kKeyboardPicture)) return "keyboard";
    return "as loaded";
  }
  ZEK::GameObject* picture = nullptr;
  Display_Controls* controls = nullptr;
};

TEST_F(ControlsPicture, ThePictureFollowsTheDeviceUsedLast) {
  RunFrames(2);
  EXPECT_EQ(Drawn(), "as loaded") << "until the first input";
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(Drawn(), "gamepad");
  HoverAt(10, 0);
  EXPECT_EQ(Drawn(), "keyboard");
  PressPadButton(2);
  RunFrames(1);
  EXPECT_EQ(Drawn(), "gamepad");
  // Both inputs are queued before the same frame, which makes this a contest between the devices
  // and not a sequence.
  PressPadButton(2);
  Press(GameTest::kKeyE);
  RunFrames(1);
  EXPECT_EQ(Drawn(), "keyboard") << "the keyboard wins a frame with both";
  EXPECT_EQ(picture->GetComponent<ZEK::Renderable>()->GetTextureName(),
            std::string(ZEK::kMenuImageFolder) + "keyboard_controlls_tutorial.png")
      << "only the drawn texture changes";
}

// The null picture is the state under test: the hat press asks for a swap with nothing to draw it
// on, and getting through the frame is the pass condition.
TEST_F(ControlsPicture, WithoutARenderableItDoesNothing) {
  ZEK::GameObject* bare = MakeObject("Bare");
  auto* lone = Add<Display_Controls>(bare);
  lone->OnLevelStart();
  EXPECT_EQ(lone->picture, nullptr);
  PressHat(1);
  RunFrames(1);
  SUCCEED();
}

}  // namespace
}  // namespace MenuTest
