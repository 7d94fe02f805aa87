#pragma once
// The real panel (registry, dial/display/meter kinds, parts file) on a plain
// window, with the part editors and the parts list attached the way the main
// window attaches them. Dialogs and message boxes are answered by the test.
#include "Dial.h"
#include "DialEdit.h"
#include "DspEdit.h"
#include "DspEditForm.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "Meter.h"
#include "MeterEdit.h"
#include "PartEditorDispatch.h"
#include "PartEditorHost.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PartsFile.h"
#include "PartsList.h"

#include "support/FakeEditMode.h"
#include "support/FakeLinkControl.h"
#include "support/WidgetFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Both file name questions return at once and messages go into a list, so no dialog can block a
// test run.
class TQuietPartsFileUi : public TPartsFileUi {
public:
    void Beep() override {}
    void ShowMessage(const QString& text) override { Messages << text; }
    QString AskSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString AskOpenFileName(const QString&, const QString&) override { return {}; }
    QStringList Messages;
};

// Records the saves the editors ask for, then saves for real.
class TCountingPartsHost : public TPanelPartsHost {
public:
    TCountingPartsHost(TPartRegistry& registry, TPartsFile& file, QStringList& saves)
        : TPanelPartsHost(registry, file), m_saves(saves)
    {
    }
    // The name is noted before the real save runs, so a save that fails is listed too; the result
    // handed back is the real one.
    bool SavePartsFile(const QString& file) override
    {
        m_saves << file;
        return TPanelPartsHost::SavePartsFile(file);
    }

private:
    QStringList& m_saves;
};

// Applying a definition reaches the registry, as in the parts file module.
class TRegistryPanel : public TPartsFilePanel {
public:
    // Takes a reference to the pointer, not a copy: the fixture builds this panel before SetUp
    // creates the registry, so the pointer is still null here and is read at the time of each
    // call.
    explicit TRegistryPanel(TPartRegistry*& registry) : m_registry(registry) {}
    void RefreshPart(int n) override { m_registry->RefreshPart(n); }
    void PartDefinitionApplied(int) override {}
    void SetPartClickHandler(int n, bool attached) override { m_registry->SetPartClickHandler(n, attached); }

private:
    TPartRegistry*& m_registry;
};

class EditorFixture : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        ASSERT_TRUE(home.isValid());
        state.HomeFolder = home.path() + u'/';
        state.SettingsFileName = home.filePath(QStringLiteral("rigmo.ini"));
        state.PartsFile = home.filePath(QStringLiteral("MyParts.DEF"));
        window.resize(640, 400);
        registry = std::make_unique<TPartRegistry>(&window);
        registryPtr = registry.get();
        kinds = std::make_unique<TPartKindControls>(&window, *registry, state, link, editMode);
        // The finder looks into registry at each call instead of keeping a part, so it must not
        // run once registry has been reset.
        partsFile = std::make_unique<TPartsFile>(
            state, partsPanel, link, [this](int n) { return registry->FindPartByNumber(n); }, partsUi);
        registry->CreateAllParts();
        host = std::make_unique<TCountingPartsHost>(*registry, *partsFile, Saves);

        dialEdit = std::make_unique<TDialEditForm>(state.SettingsFileName);
        dspEdit = std::make_unique<TDspEditForm>(state.SettingsFileName);
        meterEdit = std::make_unique<TMeterEditForm>(state.SettingsFileName);
        partsList = std::make_unique<TPartsListForm>(state.SettingsFileName);
        dispatch = std::make_unique<TPartEditorDispatch>(state, *host);
        AttachPartEditors(*dispatch, dialEdit.get(), dspEdit.get(), meterEdit.get(), partsList.get(), nullptr);

        // Answer is read when a box comes up, so a test can change it between two questions. The
        // lambda captures this, which is why TearDown removes it before anything else.
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                Asked << text;
                return Answer;
            });
    }
    // The dispatcher goes before the host it refers to, the host before the parts file and the
    // registry, and the registry last. After a failed assertion in SetUp some pointers are still
    // null, and resetting those does nothing.
    void TearDown() override
    {
        MessageBoxes::SetResponder({});
        partsList.reset();
        dialEdit.reset();
        dspEdit.reset();
        meterEdit.reset();
        dispatch.reset();
        host.reset();
        partsFile.reset();
        kinds.reset();
        registry.reset();
    }

    TDial* Dial(int n) { return qobject_cast<TDial*>(registry->Dial(n)); }
    TDspEdit* Display(int n) { return qobject_cast<TDspEdit*>(registry->Display(n)); }
    TMeter* Meter(int n) { return qobject_cast<TMeter*>(registry->Meter(n)); }
    TikButton* Button(int n) { return registry->Button(n); }

    // A colour dialog that answers with this colour.
    static TPartEditorWindow::TColourChooser Picks(int colour)
    {
        return [colour](QWidget*, int) { return std::optional<int>(colour); };
    }

    QTemporaryDir home;
    TMainState state;
    TFakeLinkControl link;
    TFakeEditMode editMode;
    QWidget window;
    TQuietPartsFileUi partsUi;
    std::unique_ptr<TPartRegistry> registry;
    TPartRegistry* registryPtr = nullptr;
    TRegistryPanel partsPanel{registryPtr};
    std::unique_ptr<TPartKindControls> kinds;
    std::unique_ptr<TPartsFile> partsFile;
    std::unique_ptr<TCountingPartsHost> host;
    std::unique_ptr<TDialEditForm> dialEdit;
    std::unique_ptr<TDspEditForm> dspEdit;
    std::unique_ptr<TMeterEditForm> meterEdit;
    std::unique_ptr<TPartsListForm> partsList;
    std::unique_ptr<TPartEditorDispatch> dispatch;
    QStringList Saves;
    QStringList Asked;
    QMessageBox::StandardButton Answer = QMessageBox::No;
};
