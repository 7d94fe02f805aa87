#include "SKEDSend.h"

#include "FormGeometry.h"
#include "ui_SKEDSend.h"

#include <QCloseEvent>

TSKEDSendForm::TSKEDSendForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TSKEDSendForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::SKEDSend());
}

TSKEDSendForm::~TSKEDSendForm() = default;

void TSKEDSendForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::SKEDSend());
    QWidget::closeEvent(event);
}
