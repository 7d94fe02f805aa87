#include "PartsList.h"

#include "FormGeometry.h"
#include "ui_PartsList.h"

#include <QCloseEvent>

TPartsListForm::TPartsListForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TPartsListForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsList());
}

TPartsListForm::~TPartsListForm() = default;

void TPartsListForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsList());
    QWidget::closeEvent(event);
}
