/*
 * Checks that message boxes are recorded in order and answered by the installed sink. The first
 * box expects Ignore, so a recording sink must already be in place when the test starts.
 */
#include <gtest/gtest.h>

#include "Platform/MessageBox.h"
#include "Scratch.h"

namespace ZEK {

TEST(MessageBoxSink, RecordsEveryBoxAndAnswersAsInstalled) {
  ZEKTest::RecordedBoxes().clear();
  EXPECT_EQ(ShowMessageBox("Cap", "Text", MessageBoxButtons::AbortRetryIgnore), MessageBoxAnswer::Ignore);
  ZEKTest::InstallRecordingSink(MessageBoxAnswer::Retry);
  EXPECT_EQ(ShowMessageBox("Cap2", "Text2", MessageBoxButtons::Ok), MessageBoxAnswer::Retry);
  // Puts the default answer back for later tests; the recorded boxes must survive this.
  ZEKTest::InstallRecordingSink();
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 2u);
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].caption, "Cap");
  EXPECT_EQ(ZEKTest::RecordedBoxes()[1].text, "Text2");
  EXPECT_EQ(ZEKTest::RecordedBoxes()[1].buttons, MessageBoxButtons::Ok);
}

}  // namespace ZEK
