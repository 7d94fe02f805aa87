#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// Runs before the dismissal below, which lasts for the whole process.
TEST(MessageBoxes, ABoxReturnsTheButtonPressed)
{
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(MessageBoxes::Confirm(nullptr, QStringLiteral("q")));
}

// The failed save of the exit offers a way out beside retrying and
// cancelling; Escape cancels.
TEST(MessageBoxes, AFailedSaveOffersRetryExitWithoutSavingAndCancel)
{
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Discard)->click();
    });
    EXPECT_EQ(MessageBoxes::SaveFailed(nullptr, QStringLiteral("DialParts.DEF")), QMessageBox::Discard);
    EXPECT_EQ(captions.size(), 3);
    EXPECT_TRUE(captions.contains(QStringLiteral("保存せずに終了"))) << captions.join('|').toStdString();
}

// The dismissal is one-way for the whole program, so the cases run in one
// test, in the order a real exit meets them.
TEST(MessageBoxes, DismissalClosesOpenBoxesAsByEscapeAndAnswersLaterOnesAtOnce)
{
    // An open box (inside another open box, inside a file dialog) is closed
    // by the dismissal, and so is the file dialog, as if cancelled.
    QMessageBox::StandardButton outer = QMessageBox::NoButton;
    QMessageBox::StandardButton inner = QMessageBox::NoButton;
    int openWhenDismissed = 0;
    QFileDialog files(nullptr, QStringLiteral("save as"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                openWhenDismissed = MessageBoxes::OpenCount();
                MessageBoxes::DismissAll();
            });
            inner = MessageBoxes::Show(nullptr, QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("inner"),
                                       QMessageBox::Ok, QMessageBox::Ok);
        });
        outer = MessageBoxes::Show(nullptr, QMessageBox::Question, QStringLiteral("t"), QStringLiteral("outer"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    });
    EXPECT_EQ(files.exec(), QDialog::Rejected);
    EXPECT_EQ(openWhenDismissed, 2);
    EXPECT_EQ(inner, QMessageBox::Ok);
    EXPECT_EQ(outer, QMessageBox::No);
    EXPECT_EQ(MessageBoxes::OpenCount(), 0);
    EXPECT_TRUE(MessageBoxes::Dismissing());

    // Later boxes return without showing: a question is answered No. Were it
    // shown, the timer would press Yes.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    EXPECT_FALSE(MessageBoxes::Confirm(nullptr, QStringLiteral("save?")));
    EXPECT_EQ(MessageBoxes::Show(nullptr, QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("w"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel),
              QMessageBox::Cancel);

    // A dialog opened later is cancelled at once. Were it left open, the
    // timer would accept it.
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QTimer::singleShot(0, [&] {
        if (colours.isVisible())
            QTimer::singleShot(0, &colours, &QDialog::accept);
    });
    EXPECT_EQ(colours.exec(), QDialog::Rejected);
    QApplication::processEvents();
}
