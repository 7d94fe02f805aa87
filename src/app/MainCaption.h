#pragma once
// The main window's caption, rebuilt each time one of its pieces may change.
#include <QString>

// What the caption tells, each from its owner.
struct TCaptionFacts {
    QString TitleText;
    bool EditMode = false;
    bool Connected = false;
    bool ReplyReceived = false;
    bool MonitorOn = false;
};

QString BuildMainCaption(const TCaptionFacts& facts);
