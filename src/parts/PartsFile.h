#pragma once
// The parts file and the dial parts file on the real parts: the writer and the
// reader of definition lines, whole-file load and save, and the three file
// commands of the main window's menu.
#include "MainState.h"
#include "PartsFields.h"

#include <QString>
#include <functional>

class QWidget;
class TLinkControl;

// What applying a definition asks of the panel around the parts.
class TPartsFilePanel {
public:
    virtual ~TPartsFilePanel() = default;
    virtual void RefreshPart(int number) = 0;
    // After a definition with a visible change was applied (a paste, a load).
    virtual void PartDefinitionApplied(int number) = 0;
    virtual void SetPartClickHandler(int number, bool attached) = 0;
};

// What the file commands need from the desktop; tests give a fake.
class TPartsFileUi {
public:
    virtual ~TPartsFileUi() = default;
    virtual void Beep() = 0;
    virtual void ShowMessage(const QString& text) = 0;
    // The chosen file name, or empty when the user cancelled.
    virtual QString AskSaveFileName(const QString& initialName, const QString& folder,
                                    const QString& defaultSuffix) = 0;
    virtual QString AskOpenFileName(const QString& folder, const QString& filter) = 0;
};

// Message boxes and file dialogs over a parent window.
class TPartsFileDialogs : public TPartsFileUi {
public:
    explicit TPartsFileDialogs(QWidget* parent) : m_parent(parent) {}
    void Beep() override;
    void ShowMessage(const QString& text) override;
    QString AskSaveFileName(const QString& initialName, const QString& folder, const QString& defaultSuffix) override;
    QString AskOpenFileName(const QString& folder, const QString& filter) override;

private:
    QWidget* m_parent;
};

class TPartsFile {
public:
    // The part widget of a number, 0 included; null for a number that names none.
    using TPartLookup = std::function<QWidget*(int number)>;

    // link: where failures are logged while the monitor is on.
    TPartsFile(TMainState& state, TPartsFilePanel& panel, TLinkControl& link, TPartLookup parts, TPartsFileUi& ui);

    // Empty for a number that names no part.
    QString BuildPartDefinition(int n) const;
    // False when the line failed at a field (error then says why); a line that
    // is ignored by the rules is no failure.
    bool ApplyPartDefinition(int n, const QString& line, int mode, QString* error = nullptr);

    // Overlay of the file on the parts; a missing file does nothing. A failure
    // (unreadable, a line that fails, no definition at all) is reported with
    // the file and line, and the rest of the file is skipped. A file that
    // failed is copied to "<name>.bak" before it is first written over.
    bool LoadPartsFile(const QString& file);
    // All 135 definitions; clears DesignChanged. A failed write is reported,
    // leaves the old file whole and keeps DesignChanged.
    bool SavePartsFile(const QString& file);
    // A dial parts file that cannot be read or holds a damaged line is
    // reported once; the dials keep their defaults for what it lacks, and the
    // save copies the user's file to "<name>.bak" before writing over it.
    void LoadDialParts(const QString& file);
    bool SaveDialParts(const QString& file);

    // The design differs from the parts file: set by every change of a part's
    // design, cleared by a save and at start.
    bool DesignChanged() const { return m_designChanged; }
    void MarkDesignChanged() { m_designChanged = true; }
    void ClearDesignChanged() { m_designChanged = false; }

    void SavePartsActionExecute();
    void SaveAsPartsActionExecute();
    void LoadPartsActionExecute();

private:
    void ReportFailure(const QString& text);
    // Writes lines to file; a file that was not fully used is copied first
    // (no copy, no write).
    bool WriteKeepingUnread(const QString& file, const QStringList& lines);
    void RunEffect(QWidget* part, int n, PartsDef::TApplyEffect effect);

    TMainState& m_state;
    TPartsFilePanel& m_panel;
    TLinkControl& m_link;
    TPartLookup m_parts;
    TPartsFileUi& m_ui;
    bool m_designChanged = false;
    // While a parts file loads: its line being applied, and the pictures it
    // names that are not there ("line<TAB>name").
    int m_loadingLine = -1;
    QStringList m_missingPictures;
};
