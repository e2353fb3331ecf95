// The button manager's lifetime and list.
#include <gtest/gtest.h>

#include "Game/UI/ButtonManager.h"

namespace ZEK {
namespace {

TEST(ButtonManager, CreatedOnFirstUseAndFreedWhole) {
  // Drops a manager left by an earlier test; Peek then shows null because it looks without
  // creating, while Get creates.
  ButtonManager::Free();
  EXPECT_EQ(ButtonManager::Peek(), nullptr);
  ButtonManager* manager = ButtonManager::Get();
  EXPECT_EQ(ButtonManager::Get(), manager);
  EXPECT_EQ(manager->currentButton, nullptr);
  EXPECT_TRUE(manager->mouseMode);
  EXPECT_TRUE(manager->hoverReset);
  EXPECT_TRUE(manager->buttons.empty());

  auto* a = reinterpret_cast<UI_Button*>(0x10);  // identities only; never dereferenced
  auto* b = reinterpret_cast<UI_Button*>(0x20);
  manager->AddButton(a);
  manager->AddButton(b);
  // The second add of the same button must leave no trace: one removal has to take it out entirely
  // and also clear currentButton, which pointed to it.
  manager->AddButton(a);
  manager->currentButton = a;
  manager->RemoveButton(a);
  EXPECT_EQ(manager->buttons, std::vector<UI_Button*>{b});
  EXPECT_EQ(manager->currentButton, nullptr);
  manager->Clear();
  EXPECT_TRUE(manager->buttons.empty());
  ButtonManager::Free();
  EXPECT_EQ(ButtonManager::Peek(), nullptr);
}

}  // namespace
}  // namespace ZEK
