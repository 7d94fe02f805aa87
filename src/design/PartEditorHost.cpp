#include "PartEditorHost.h"

#include "PartRegistry.h"
#include "PartsFile.h"

QWidget* TPanelPartsHost::FindPartByNumber(int number) const { return m_registry.FindPartByNumber(number); }

void TPanelPartsHost::RefreshPart(int number) { m_registry.RefreshPart(number); }

void TPanelPartsHost::SetPartClickHandler(int number, bool attached)
{
    m_registry.SetPartClickHandler(number, attached);
}

bool TPanelPartsHost::SavePartsFile(const QString& file) { return m_file.SavePartsFile(file); }

void TPanelPartsHost::MarkDesignChanged() { m_file.MarkDesignChanged(); }
