/*
 * Gives editor window tests a private home folder and settings file, so nothing is read from or
 * written to a real setup. A test prepares the state, opens its window, works the controls found
 * by name, and then checks the state, the stored settings or the files.
 */
#pragma once
// A home folder, the main window's state, a recording link, and the controls
// of an editor window looked up by their form names.
#include "EditorFakes.h"
#include "MainState.h"
#include "MyutyFiles.h"
#include "TextFile.h"
#include "support/QtGTestPrinters.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

class TEditorWindowTest : public ::testing::Test {
protected:
    TEditorWindowTest()
    {
        EXPECT_TRUE(home.isValid());
        // The slash is part of the value, so that a file name can be appended directly.
        state.HomeFolder = home.path() + u'/';
        state.SettingsFileName = Path("rigmo.ini");
    }

    QString Path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString Setting(const char* section, const char* key) const
    {
        // The fallback text tells a key that was never written from one stored with an empty
        // value.
        return ReadSettingString(state.SettingsFileName, section, key, "<missing>");
    }
    static QStringList FileLines(const QString& path)
    {
        QStringList lines;
        EXPECT_TRUE(ReadTextLines(path, lines)) << path.toStdString();
        return lines;
    }
    static void WriteLines(const QString& path, const QStringList& lines) { ASSERT_TRUE(WriteTextLines(path, lines)); }

    template <typename W>
    static W* Find(QWidget& window, const char* name)
    {
        auto* w = window.findChild<W*>(QLatin1String(name));
        // A wrong name is reported here, but the null is still returned to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QStringList Lines(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // A user's click on a line of a list.
    static void Pick(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.first());
    }

    QTemporaryDir home;
    TMainState state;
    TFakeDialogs dialogs;
    TFakeLinkSender link;
    // An alias for the link's own record, declared after link because it binds to it.
    QStringList& sent = link.Sent;
};
