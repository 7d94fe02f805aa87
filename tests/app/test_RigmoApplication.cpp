/*
 * Checks that an exception leaving an event handler or a timer's slot is turned into a message box
 * text and that the program keeps running. TThrowing throws for each posted user event, a
 * responder records the box texts, and the real event loop then runs two timers.
 */
#include "MessageBoxes.h"
#include "RigmoApplication.h"

#include <QEvent>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TThrowing : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++handled;
            throw std::runtime_error("ファイルが壊れています");
        }
        return QObject::event(e);
    }
};

// One application object per process, so the cases share it.
TEST(RigmoApplication, AFailureInAHandlerIsShownAndTheProgramGoesOn)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // Set before the application object is built, since Qt picks its platform plugin there; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TRigmoApplication app(argc, argv);

    std::vector<std::string> shown;
    MessageBoxes::SetResponder(
        [&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) {
            shown.push_back(text.toStdString());
            return escape;
        });
    TThrowing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&target);
    EXPECT_EQ(target.handled, 2) << "the second event is still delivered";
    EXPECT_THAT(shown, ::testing::ElementsAre("ファイルが壊れています", "ファイルが壊れています"));

    // A timer's handler that throws does not end the event loop either.
    bool after = false;
    QTimer::singleShot(0, &app, [] { throw std::runtime_error("once"); });
    QTimer::singleShot(0, &app, [&] {
        after = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(app.exec(), 0);
    EXPECT_TRUE(after);
    EXPECT_EQ(shown.back(), "once");
    // The responder captures shown by reference, so it goes before shown does.
    MessageBoxes::SetResponder({});
}

}   // namespace
