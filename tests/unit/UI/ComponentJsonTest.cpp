// The JSON forms of the menu and HUD components, and a button's place in the
// button manager's list.
#include <memory>

#include "Game/UI/ButtonManager.h"
#include "Game/UI/UI_Button.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

using ComponentJson = GameFixture;

TEST_F(ComponentJson, MenuAndHudComponentsKeepTheirKeys) {
  // Each row pairs a type name with the keys and values expected of it; an empty object stands for
  // a component with no keys of its own.
  const JsonContract contracts[] = {
      {"UI_Button", true, {{"ID", -1}}},
      {"TestButton", true, {{"FadeInTime", 5.0f}}},
      {"PauseButton", true, {{"FadeInTime", 5.0f}}},
      {"ExitButton", true, ZEK::json::object()},
      {"GoToMainButton", true, ZEK::json::object()},
      {"ResumeButton", true, ZEK::json::object()},
      {"Display_Controls", true, ZEK::json::object()},
      {"HudDrops", true, ZEK::json::object()},
      {"Intros", true, {{"KQLogoTimer", 5.0f}, {"WaitTime", 3.0f}}},
  };
  for (const JsonContract& contract : contracts) ExpectJsonContract(contract);
}

// The manager holds plain pointers, both in its list and as the current button. Destroying the
// button must clear both, or the next frame would use a deleted object.
TEST_F(ComponentJson, ADeletedButtonLeavesTheButtonList) {
  ZEK::ButtonManager* manager = ZEK::ButtonManager::Get();
  auto button = std::make_unique<ZEK::UI_Button>();
  manager->AddButton(button.get());
  manager->currentButton = button.get();
  button.reset();
  // This also needs the list to have been empty before the button was added.
  EXPECT_TRUE(manager->buttons.empty());
  EXPECT_EQ(manager->currentButton, nullptr);
}

}  // namespace
}  // namespace GameTest
