/*
 * Appends the notes that apply to title and version, in fixed order; without a connection the
 * missing reply goes unmentioned, so those two never appear together.
 */
#include "MainCaption.h"

#include "ResourceStr.h"

QString BuildMainCaption(const TCaptionFacts& facts)
{
    QString caption = facts.TitleText + ResourceStr::Version();
    if (facts.EditMode)
        caption += u' ' + ResourceStr::PanelEditModeCaption();
    if (!facts.Connected)
        caption += u' ' + ResourceStr::NotConnected();
    else if (!facts.ReplyReceived)
        caption += u' ' + ResourceStr::NoReply();
    if (facts.MonitorOn)
        caption += u' ' + ResourceStr::Monitoring();
    return caption;
}
