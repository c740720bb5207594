// Test main for programs that run real widgets: an offscreen application, and a check that every
// test closes the windows it opened.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

namespace {

class OpenWindowCheck final : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override
    {
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            std::cerr << test.test_suite_name() << '.' << test.name() << " left a window open: "
                      << window->metaObject()->className() << " \"" << window->windowTitle().toStdString() << "\"\n";
            window->close();
            leftOpen = true;
        }
    }

    bool leftOpen = false;
};

// The offscreen platform reports every window call it cannot honour; that is noise here.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    auto* check = new OpenWindowCheck;
    testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    return result != 0 || check->leftOpen ? 1 : 0;
}
