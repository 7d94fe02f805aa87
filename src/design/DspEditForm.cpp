#include "DspEditForm.h"

#include "FormGeometry.h"
#include "ui_DspEditForm.h"

#include <QCloseEvent>

TDspEditForm::TDspEditForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TDspEditForm>()), m_settingsFile(settingsFile)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::EditorEdit());
}

TDspEditForm::~TDspEditForm() = default;

void TDspEditForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::EditorEdit());
    QWidget::closeEvent(event);
}
