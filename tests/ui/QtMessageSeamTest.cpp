/*
 * Drives the seam that shows message boxes through Qt. Each case queues a zero-delay timer and
 * then calls show, which blocks in the box's modal loop. The timer finds the active box, records
 * its title, text and button captions in the box's order, and clicks the named button. The answer
 * show returns must match the button clicked.
 */
#include "platform/ui/QtMessageSeam.h"

#include "platform/ui/Keystrokes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zarva;

namespace {

struct Seen {
    QString title;
    QString text;
    QStringList buttons;
};

TEST(QtMessageSeamTest, ShowsTextCaptionAndButtonsAndReturnsTheClickedOne)
{
    struct Case {
        MessageButtons buttons;
        const char* click;
        MessageAnswer answer;
        QStringList captions;
    };
    const Case cases[] = {
        {MessageButtons::Ok, "确定", MessageAnswer::Ok, {"确定"}},
        {MessageButtons::OkCancel, "取消", MessageAnswer::Cancel, {"确定", "取消"}},
        {MessageButtons::OkCancel, "确定", MessageAnswer::Ok, {"确定", "取消"}},
        {MessageButtons::YesNo, "否(&N)", MessageAnswer::No, {"是(&Y)", "否(&N)"}},
        {MessageButtons::YesNo, "是(&Y)", MessageAnswer::Yes, {"是(&Y)", "否(&N)"}},
    };
    ui::QtMessageSeam seam;
    for (const Case& c : cases) {
        Seen seen;
        // Runs once the box's event loop is spinning. With no button of that caption it rejects
        // the box, and a failed ASSERT only leaves the lambda.
        QTimer::singleShot(0, [&seen, &c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), {}};
            QAbstractButton* target = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (button->text() == QString::fromUtf8(c.click)) target = button;
            }
            if (target) target->click(); else box->reject();
        });
        EXPECT_EQ(seam.show("确认删除吗?", "删除确认", c.buttons), c.answer) << c.click;
        EXPECT_EQ(seen.title, QStringLiteral("删除确认"));
        EXPECT_EQ(seen.text, QStringLiteral("确认删除吗?"));
        EXPECT_EQ(seen.buttons, c.captions);
    }
}

TEST(QtMessageSeamTest, EscapeAnswersTheLastButton)
{
    ui::QtMessageSeam seam;
    // Escape gives No for a YesNo box and Ok for an Ok box, the last button in each.
    for (const auto& [buttons, answer] : {std::pair{MessageButtons::YesNo, MessageAnswer::No},
                                           std::pair{MessageButtons::Ok, MessageAnswer::Ok}}) {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                ui::sendKeystroke(*box, *ui::namedKeystroke(QStringLiteral("Esc")));
        });
        EXPECT_EQ(seam.show("继续?", "提示", buttons), answer);
    }
}

} // namespace
