#pragma once
// `rigmo --screenshots DIR`: the program starts as usual (home folder,
// language, --demo), answers every message box as by Escape, then renders the
// main window, its menus and every other window into DIR as PNG files and
// writes DIR/texts.txt (the caption, the menu entries, the boxes' texts and
// Qt's Yes/No buttons, one "kind<TAB>text" a line), and ends.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class TRigmoMainForm;

struct TScreenshotTimings {
    int SettleMs = 1500;   // after the rig's first reply, for the rest of the first poll
    int GiveUpMs = 30000;   // when neither happens
};

class TScreenshotRun : public QObject {
    Q_OBJECT
public:
    // The pictures are taken once the link has tried the port (the caption
    // tells how that went) and, with waitForReply or a port that opened, the
    // rig has answered for a while (the panel shows its values); else when
    // the wait ends.
    TScreenshotRun(TRigmoMainForm& main, QString folder, bool waitForReply, TScreenshotTimings timings = {});
    ~TScreenshotRun() override;

    // From the program's start on, every box is answered as by Escape and
    // its text kept for texts.txt: the panel's creation reads its files, and
    // a damaged one must not hold the run up.
    static void AnswerEveryBox();
    // Before the main window is shown. From here on the run writes none of
    // the program's files: it only looks.
    void Start();

signals:
    void Finished(int exitCode);

private:
    void TakeWhenReady();
    void Take();

    TRigmoMainForm& m_main;
    QString m_folder;
    bool m_waitForReply;
    bool m_taken = false;
    bool m_captionShown = false;
    bool m_replied = false;
    QTimer m_settle;
    QTimer m_giveUp;
};
