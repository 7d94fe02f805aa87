#pragma once
// The main window on the offscreen platform beside rigsim on a
// pseudo-terminal, as the end-to-end fixtures start them: a home folder in a
// temporary directory (a sample's or a profile's files in it), rigsim traced,
// the working folder the home while the window is open. A fixture derives
// from TRigsimPanel<its gtest base> and calls the steps it needs in SetUp;
// TearDown closes the window before rigsim ends.
#include "DemoStart.h"
#include "Dial.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "RigmoMain.h"
#include "RigsimWatch.h"
#include "TestPanelTimings.h"
#include "ikButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

template <typename Base>
class TRigsimPanel : public Base, protected TRigsimWatch {
protected:
    void TearDown() override
    {
        if (window_)
            window_->close();
        window_.reset();
        rig_.reset();
        if (!before_.isEmpty())
            QDir::setCurrent(before_);
    }

    // home_ becomes a folder named name holding the profile's files.
    void HomeFromProfile(const QString& profile, const QString& name)
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/" + name;
        ASSERT_TRUE(QDir().mkpath(home_));
        for (const QString& file : TDemoRig::SampleFiles())
            ASSERT_TRUE(QFile::copy(profile + "/" + file, home_ + "/" + file)) << file.toStdString();
        FreeRigctldPort();
    }
    // A sample's rigctld port is the well-known one; a test takes a free port.
    void FreeRigctldPort() { WriteSettingInt(Ini(), QStringLiteral("Rigctld"), QStringLiteral("Port"), 0); }
    // rigsim for home_, its files from sampleFolder, its traffic traced.
    void StartRigsim(const QString& sampleFolder, const QStringList& arguments = {})
    {
        rig_ = std::make_unique<TDemoRig>(home_, sampleFolder);
        QString error;
        ASSERT_TRUE(rig_->Start(QStringLiteral(RIGSIM_PATH), &error, arguments)) << error.toStdString();
        Watch(*rig_);
        Control("trace on");
    }
    void EnterHome()
    {
        before_ = QDir::currentPath();
        QDir::setCurrent(home_);
    }
    void OpenWindow(const TPanelTimings& timings = TestPanelTimings())
    {
        window_ = std::make_unique<TRigmoMainForm>(home_, QStringLiteral("rigmo"), nullptr, nullptr, timings);
        window_->show();
        window_->activateWindow();
    }

    QString Ini() const { return home_ + "/rigmo.ini"; }
    // The mode button the rigctld mapping gives a Hamlib mode name (0 for none).
    int ModeButton(const QString& mode) const
    {
        for (const QString& m :
             ReadSettingString(Ini(), QStringLiteral("Rigctld"), QStringLiteral("ModeButtons"), {}).split(','))
            if (m.section(':', 0, 0) == mode)
                return m.section(':', 1).toInt();
        return 0;
    }
    QString Value(int part) { return window_->Parts().FormatPartValue(part, 1); }
    TikButton* Button(int n) { return window_->Parts().Button(n); }
    TDial* Dial(int n) { return qobject_cast<TDial*>(window_->Parts().Dial(n)); }
    // One wheel notch with the pointer over a widget: down is towards the user.
    void Notch(QWidget* over, bool down)
    {
        const QPoint local = over->rect().center();
        QTest::mouseMove(over, local);
        QCoreApplication::processEvents();
        QWheelEvent e(QPointF(local), QPointF(over->mapToGlobal(local)), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }

    QTemporaryDir dir_;
    QString home_;
    QString before_;
    std::unique_ptr<TDemoRig> rig_;
    std::unique_ptr<TRigmoMainForm> window_;
};
