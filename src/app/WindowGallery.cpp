/*
 * Pairs the panel and the windows held in its TMainForms with fixed short names, the panel itself
 * first.
 */
#include "WindowGallery.h"

#include "BasicProperty.h"
#include "DialEdit.h"
#include "DspEditForm.h"
#include "HelpForm.h"
#include "MainForms.h"
#include "MemoryForm.h"
#include "MeterEdit.h"
#include "PartsEdit.h"
#include "PartsList.h"
#include "ReceiveCmd.h"
#include "RigmoMain.h"
#include "SKEDSend.h"
#include "SendCmd.h"

QList<TNamedWindow> AllWindows(TRigmoMainForm& main)
{
    TMainForms& f = main.Forms();
    // The pointers are borrowed and last only as long as main and its forms. The names must differ
    // from each other and from the screenshot run's own, such as "menu", since each becomes a file
    // name there and a repeat would overwrite a picture.
    return {
        {QStringLiteral("main"), &main},
        {QStringLiteral("settings"), f.BasicPropertyForm.get()},
        {QStringLiteral("send-commands"), f.SendCmdForm.get()},
        {QStringLiteral("receive-commands"), f.ReceiveCmdForm.get()},
        {QStringLiteral("polled-commands"), f.SKEDSendForm.get()},
        {QStringLiteral("monitor"), f.LogForm},
        {QStringLiteral("parts-list"), f.PartsListForm.get()},
        {QStringLiteral("button-editor"), f.PartsEditForm.get()},
        {QStringLiteral("dial-editor"), f.DialEditForm.get()},
        {QStringLiteral("display-editor"), f.DspEditForm.get()},
        {QStringLiteral("meter-editor"), f.MeterEditForm.get()},
        {QStringLiteral("memories"), f.MemoryForm.get()},
        {QStringLiteral("help"), f.HelpForm.get()},
    };
}
