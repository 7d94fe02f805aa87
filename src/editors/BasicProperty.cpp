#include "BasicProperty.h"

#include "FormGeometry.h"
#include "SetSerial.h"
#include "ui_BasicProperty.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TBasicPropertyForm::TBasicPropertyForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TBasicPropertyForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::BscProperty());
}

TBasicPropertyForm::~TBasicPropertyForm() = default;

void TBasicPropertyForm::CreateSerialFrame(const QString& homeFolder, TMainHooks& hooks)
{
    if (TSetSerialFrame1)
        return;
    TSetSerialFrame1 = new TSetSerialFrame(homeFolder, &hooks, this);
    TSetSerialFrame1->setObjectName(QStringLiteral("TSetSerialFrame1"));
    QLayout* box = layout() ? layout() : new QVBoxLayout(this);
    box->addWidget(TSetSerialFrame1);
}

void TBasicPropertyForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::BscProperty());
    QWidget::closeEvent(event);
}
