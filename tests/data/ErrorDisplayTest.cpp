/*
 * Checks that the three message helpers each show one box, recorded in order. ShowError builds
 * "Call " + site + "Error Msg:" + the exception text, while the other two show their text
 * unchanged.
 */
#include "data/EValidException.h"
#include "data/ErrorDisplay.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(ErrorDisplayTest, EachFormShowsItsText)
{
    test::MessageRecorder recorder;
    ShowError(std::runtime_error("boom"), "Protect.ShowOrgDlg");
    ShowValidMessage(EValidException("错误的日期格式", kValidationFailed));
    ShowText("检查保护成功");
    EXPECT_EQ(recorder.texts(),
              (std::vector<std::string>{"Call Protect.ShowOrgDlgError Msg:boom", "错误的日期格式", "检查保护成功"}));
    // The error box offers only an OK button.
    EXPECT_EQ(recorder.shown[0].buttons, MessageButtons::Ok);
}
