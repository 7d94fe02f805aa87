#include "BasicProperty.h"

#include "FormGeometry.h"
#include "ui_BasicProperty.h"

#include <QCloseEvent>

TBasicPropertyForm::TBasicPropertyForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TBasicPropertyForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::BscProperty());
}

TBasicPropertyForm::~TBasicPropertyForm() = default;

void TBasicPropertyForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::BscProperty());
    QWidget::closeEvent(event);
}
