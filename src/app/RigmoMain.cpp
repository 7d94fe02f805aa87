#include "RigmoMain.h"

#include "ResourceStr.h"

TRigmoMainForm::TRigmoMainForm(const QString& homeFolder, QWidget* parent)
    : QMainWindow(parent)
{
    m_state.HomeFolder = homeFolder.endsWith('/') ? homeFolder : homeFolder + '/';
    setWindowTitle(ResourceStr::MainCaption());
    resize(634, 397);
}
