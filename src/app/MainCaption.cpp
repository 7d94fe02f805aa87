#include "MainCaption.h"

#include "ResourceStr.h"

QString BuildMainCaption(const TMainState& state)
{
    QString caption = state.TitleText + ResourceStr::Version();
    if (state.PanelEditMode)
        caption += u' ' + ResourceStr::PanelEditModeCaption();
    if (!state.Connected)
        caption += u' ' + ResourceStr::NotConnected();
    else if (!state.ReplyReceived)
        caption += u' ' + ResourceStr::NoReply();
    if (state.MonitorOn)
        caption += u' ' + ResourceStr::Monitoring();
    return caption;
}
