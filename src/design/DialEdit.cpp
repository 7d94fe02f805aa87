#include "DialEdit.h"

#include "FormGeometry.h"
#include "ui_DialEdit.h"

#include <QCloseEvent>

TDialEditForm::TDialEditForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TDialEditForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::DialEdit());
}

TDialEditForm::~TDialEditForm() = default;

void TDialEditForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::DialEdit());
    QWidget::closeEvent(event);
}
