#include "MeterEdit.h"

#include "FormGeometry.h"
#include "ui_MeterEdit.h"

#include <QCloseEvent>

TMeterEditForm::TMeterEditForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TMeterEditForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::MeterEdit());
}

TMeterEditForm::~TMeterEditForm() = default;

void TMeterEditForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::MeterEdit());
    QWidget::closeEvent(event);
}
