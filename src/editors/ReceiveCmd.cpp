#include "ReceiveCmd.h"

#include "FormGeometry.h"
#include "ui_ReceiveCmd.h"

#include <QCloseEvent>

TReceiveCmdForm::TReceiveCmdForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TReceiveCmdForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::ReceiveCommand());
}

TReceiveCmdForm::~TReceiveCmdForm() = default;

void TReceiveCmdForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::ReceiveCommand());
    QWidget::closeEvent(event);
}
