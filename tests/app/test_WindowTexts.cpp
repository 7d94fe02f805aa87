// Every window in both interface languages, at the default font and at a
// quarter larger: each text fits its control, no control leaves its parent or
// covers another, the English windows show no Japanese, and every control of
// the editors and the settings dialog explains itself in a tooltip.
#include "MessageBoxes.h"
#include "RigmoMain.h"
#include "WindowGallery.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TextCase {
    const char* language;
    double fontScale;
};

// Only a scale above 1.0 counts as larger, so English at 1.25 is named en_larger_font.
std::string CaseName(const TextCase& c)
{
    return std::string(c.language) + (c.fontScale > 1.0 ? "_larger_font" : "_default_font");
}

bool HasJapanese(const QString& text)
{
    // Covers hiragana and katakana, the common CJK ideographs and the full-width and half-width
    // forms. The expression is static, so it is compiled once for the many texts checked.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// Removes the shortcut marks, which take no width on the screen. "&File" becomes "File", and in "A
// && B" only the second mark goes, leaving the single one that is drawn.
QString Shown(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The program's own controls, not the parts inside a Qt control.
bool OwnControl(const QWidget* w)
{
    // Qt gives its inner widgets names that begin with qt_, and widgets without a name could not
    // be pointed out in a message.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

std::string Where(const QString& window, const QWidget* w)
{
    return (window + u'/' + w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + u')')
        .toStdString();
}

// How wide a control must be to show its whole text, 0 when it has none.
int NeededWidth(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        // A wrapping label can fold its text onto more lines, so no single width is required of
        // it.
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        // QLabel's indent is negative by default, and qMax keeps that from making the needed width
        // smaller.
        return fm.horizontalAdvance(Shown(label->text())) + 2 * label->margin() + 2 * label->frameWidth() +
               qMax(0, label->indent());
    }
    // Has to come before the general button branch, since both kinds are QAbstractButton as well.
    // Their size hint includes the box or circle beside the text.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return 0;
        return fm.horizontalAdvance(Shown(button->text())) +
               w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title().isEmpty() ? 0 : fm.horizontalAdvance(Shown(group->title())) + fm.averageCharWidth() * 2;
    // Fields such as line edits and combo boxes end here: their content may scroll, so only their
    // height and place are checked.
    return 0;
}

bool Measured(const QWidget* w)
{
    // TSaNumEdit is recognised by its class name through Qt's meta-object, which spares this test
    // its header.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || w->inherits("TSaNumEdit");
}

bool IsControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || w->inherits("TSaNumEdit");
}

// The windows whose controls carry tooltips.
bool IsEditorOrSettings(const QString& name)
{
    // Names the three exceptions, so a window added to the gallery must have tooltips unless it is
    // listed here.
    return name != QLatin1String("main") && name != QLatin1String("monitor") && name != QLatin1String("parts-list");
}

class WindowTextsTest : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldCurrent = QDir::currentPath();
        // Files opened by a relative name land in the temporary folder instead of the folder the
        // tests were started from.
        ASSERT_TRUE(QDir::setCurrent(home.path()));
        // Answers each message box with its escape button, so no box waits for a user and blocks
        // the run.
        MessageBoxes::SetResponder(
            [](const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) { return escape; });
        oldFont = QApplication::font();
        QFont font = oldFont;
        // The scale applies to the point size: a 10 point font at 1.25 becomes 12.5. It has to be
        // set before the test builds the main window, as does the translator below.
        font.setPointSizeF(oldFont.pointSizeF() * GetParam().fontScale);
        QApplication::setFont(font);
        if (QLatin1String(GetParam().language) == QLatin1String("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral("rigmo_en"), QStringLiteral(":/i18n")));
            QApplication::installTranslator(&translator);
        }
    }

    // Font, translator, responder and current folder belong to the whole process, so they are put
    // back for the next case. The translator is taken out while it still exists, and the folder is
    // left before it gets deleted.
    void TearDown() override
    {
        QApplication::removeTranslator(&translator);
        QApplication::setFont(oldFont);
        MessageBoxes::SetResponder({});
        QDir::setCurrent(oldCurrent);
    }

    bool English() const { return QLatin1String(GetParam().language) == QLatin1String("en"); }

    QTemporaryDir home;
    QString oldCurrent;
    QFont oldFont;
    QTranslator translator;
};

TEST_P(WindowTextsTest, EveryWindowShowsItsTextsWholeAndInTheLanguage)
{
    TRigmoMainForm main(home.path());
    main.show();
    const QList<TNamedWindow> windows = AllWindows(main);
    // Fixes the number of windows, so one that drops out of the gallery, or a new one, is noticed
    // here.
    ASSERT_EQ(windows.size(), 13);
    int measured = 0;
    for (const TNamedWindow& named : windows) {
        ASSERT_NE(named.Window, nullptr) << named.Name.toStdString();
        QWidget* window = named.Window;
        window->show();
        QApplication::processEvents();   // the layouts take their sizes
        if (English()) {
            EXPECT_FALSE(HasJapanese(window->windowTitle()))
                << named.Name.toStdString() << ": " << window->windowTitle().toStdString();
        }
        // The panel's parts are the user's design; the main window has only its menu to check.
        if (named.Name == QLatin1String("main"))
            continue;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Controls on a hidden page have no reliable size yet, so only what can be seen is
            // measured.
            if (!w->isVisible() || !OwnControl(w) || !Measured(w))
                continue;
            ++measured;
            const std::string where = Where(named.Name, w);
            const int needed = NeededWidth(w);
            EXPECT_LE(needed, w->width()) << where << " cuts its text off";
            // A field's text sits inside its frame.
            const bool field =
                IsControl(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractItemView*>(w);
            // A field needs 4 pixels more than its font's height: with a font 16 high it must be
            // at least 20 high. Other controls are checked only when they show a text.
            if (needed > 0 || field) {
                EXPECT_LE(w->fontMetrics().height() + (field ? 4 : 0), w->height())
                    << where << " is too low for its text";
            }
            // A widget's geometry is given in its parent's coordinates, so the parent's area
            // starts at 0,0. In a parent 100 wide, a control at 60 with a width of 50 ends at 110
            // and fails.
            const QRect inParent(QPoint(0, 0), w->parentWidget()->size());
            EXPECT_TRUE(inParent.contains(w->geometry())) << where << " reaches out of its parent";
            if (IsEditorOrSettings(named.Name) && IsControl(w)) {
                EXPECT_FALSE(w->toolTip().isEmpty()) << where << " has no tooltip";
            }
            if (English()) {
                for (const QString& text :
                     {w->toolTip(), qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : QString(),
                      qobject_cast<QAbstractButton*>(w) ? static_cast<QAbstractButton*>(w)->text() : QString(),
                      qobject_cast<QGroupBox*>(w) ? static_cast<QGroupBox*>(w)->title() : QString()})
                    EXPECT_FALSE(HasJapanese(text)) << where << ": " << text.toStdString();
            }
        }
        // Controls side by side must not cover each other.
        for (QWidget* parent : window->findChildren<QWidget*>()) {
            // Only siblings share one coordinate system, so the comparison is made parent by
            // parent, each pair once. Controls that merely touch pass: one at 0 with width 10
            // covers the pixels 0 to 9, and its neighbour may start at 10.
            QList<QWidget*> kids;
            for (QWidget* k : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (k->isVisible() && OwnControl(k) && Measured(k))
                    kids << k;
            for (qsizetype i = 0; i < kids.size(); ++i)
                for (qsizetype j = i + 1; j < kids.size(); ++j)
                    EXPECT_FALSE(kids[i]->geometry().intersects(kids[j]->geometry()))
                        << Where(named.Name, kids[i]) << " covers " << Where(named.Name, kids[j]);
        }
        if (English()) {
            for (QMenu* menu : window->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    EXPECT_FALSE(HasJapanese(a->text()))
                        << named.Name.toStdString() << " menu: " << a->text().toStdString();
        }
        if (named.Name != QLatin1String("main"))
            window->hide();
    }
    // Guards against a run that passes because the filters above let no control through.
    EXPECT_GT(measured, 200) << "the windows' controls were not found";
    if (English()) {
        // The loop leaves the main window before it reaches the menu check, so its menus are
        // checked here.
        for (QMenu* menu : main.findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                EXPECT_FALSE(HasJapanese(a->text())) << "main menu: " << a->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(All, WindowTextsTest,
                         ::testing::Values(TextCase{"ja", 1.0}, TextCase{"en", 1.0}, TextCase{"ja", 1.25},
                                           TextCase{"en", 1.25}),
                         [](const auto& info) { return CaseName(info.param); });

}   // namespace
