#include "SendCmd.h"

#include "FormGeometry.h"
#include "ui_SendCmd.h"

#include <QCloseEvent>

TSendCmdForm::TSendCmdForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TSendCmdForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::SendCommand());
}

TSendCmdForm::~TSendCmdForm() = default;

void TSendCmdForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::SendCommand());
    QWidget::closeEvent(event);
}
