#include "PartsEdit.h"

#include "FormGeometry.h"
#include "ui_PartsEdit.h"

#include <QCloseEvent>

TPartsEditForm::TPartsEditForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TPartsEditForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsEdit());
}

TPartsEditForm::~TPartsEditForm() = default;

void TPartsEditForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsEdit());
    QWidget::closeEvent(event);
}
