#pragma once
// What the part editors and the parts list ask of the panel: its parts by
// number and its parts file.
#include <QString>

class QWidget;
class TPartRegistry;
class TPartsFile;

class TPartEditorHost {
public:
    virtual ~TPartEditorHost() = default;
    // The part of a number other than the background panel, or null.
    virtual QWidget* FindPartByNumber(int number) const = 0;
    virtual void RefreshPart(int number) = 0;
    virtual void SetPartClickHandler(int number, bool attached) = 0;
    // False when the file could not be written (already reported).
    virtual bool SavePartsFile(const QString& file) = 0;
    // An editor changed a part's design.
    virtual void MarkDesignChanged() = 0;
};

// The host on the registry's parts and a parts file.
class TPanelPartsHost : public TPartEditorHost {
public:
    TPanelPartsHost(TPartRegistry& registry, TPartsFile& file) : m_registry(registry), m_file(file) {}
    QWidget* FindPartByNumber(int number) const override;
    void RefreshPart(int number) override;
    void SetPartClickHandler(int number, bool attached) override;
    bool SavePartsFile(const QString& file) override;
    void MarkDesignChanged() override;

private:
    TPartRegistry& m_registry;
    TPartsFile& m_file;
};
