// Parts and dial parts files from outside, on real parts (offscreen): any
// line applies or fails without harm, and a part's definition written after a
// definition written and read back is read back the same. The first byte picks the part
// (or, with its top bit, makes the rest a dial parts file), the second the
// apply mode.
#include "Dial.h"
#include "DspEdit.h"
#include "FakeLinkControl.h"
#include "FuzzCheck.h"
#include "Meter.h"
#include "PartsFields.h"
#include "PartsFile.h"
#include "PartsFileLines.h"
#include "TextFile.h"
#include "ikButton.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace PartsDef;

namespace {

class TQuietUi : public TPartsFileUi {
public:
    void Beep() override {}
    void ShowMessage(const QString&) override {}
    QString AskSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString AskOpenFileName(const QString&, const QString&) override { return {}; }
};

struct TPanel : TPartsFilePanel {
    TPanel()
    {
        panel0 = new TikButton(&window);
        parts[0] = panel0;
        for (int n : PartsFileOrder()) {
            if (n == 0)
                continue;
            QWidget* w = nullptr;
            switch (KindOfPart(n)) {
            case TLineKind::Button: {
                auto* b = new TikButton(panel0);
                b->SetTag(n);
                w = b;
                break;
            }
            case TLineKind::Dial: {
                auto* d = new TDial(panel0);
                d->SetPartNumber(n);
                w = d;
                break;
            }
            case TLineKind::Display: {
                auto* d = new TDspEdit(panel0);
                d->SetTag(n);
                w = d;
                break;
            }
            default: {
                auto* m = new TMeter(panel0);
                m->SetPartNumber(n);
                w = m;
                break;
            }
            }
            w->setObjectName(QStringLiteral("Parts%1").arg(n));
            w->hide();
            parts[n] = w;
        }
    }
    void RefreshPart(int) override {}
    void PartDefinitionApplied(int) override {}
    void SetPartClickHandler(int, bool) override {}

    QWidget window;
    TikButton* panel0;
    std::map<int, QWidget*> parts;
    TMainState state;
    TFakeLinkControl link;
    TQuietUi ui;
    TPartsFile file{state, *this, link,
                    [this](int n) {
                        auto it = parts.find(n);
                        return it == parts.end() ? nullptr : it->second;
                    },
                    ui};
};

QApplication* g_app = nullptr;
TPanel* g_panel = nullptr;
QTemporaryDir* g_dir = nullptr;
std::vector<int> g_order;

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    g_app = new QApplication(*argc, *argv);
    g_panel = new TPanel;
    g_dir = new QTemporaryDir;
    g_order = PartsFileOrder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    TPartsFile& file = g_panel->file;

    if (data[0] & 0x80) {
        const QString path = g_dir->filePath(QStringLiteral("DialParts.DEF"));
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(rest) == rest.size());
        f.close();
        file.LoadDialParts(path);
        return 0;
    }

    const int n = g_order[data[0] % g_order.size()];
    const int mode = data[1] % (ApplyModeCount + 1);
    const QString line = DecodeText(rest);
    QString error;
    const bool applied = file.ApplyPartDefinition(n, line, mode, &error);
    FUZZ_CHECK(applied || !error.isEmpty());

    // A definition written and read back is read back the same. One round
    // first: a short line may turn ParentColor on without reaching the
    // pushed colour, which the next whole line then takes from the colour.
    const QString first = file.BuildPartDefinition(n);
    FUZZ_CHECK(!first.isEmpty());
    FUZZ_CHECK(file.ApplyPartDefinition(n, first, Load, &error));
    const QString written = file.BuildPartDefinition(n);
    FUZZ_CHECK(file.ApplyPartDefinition(n, written, Load, &error));
    const QString again = file.BuildPartDefinition(n);
    if (again != written)
        std::fprintf(stderr, "part %d mode %d\nline:  %s\nfirst: %s\nagain: %s\n", n, mode, qPrintable(line),
                     qPrintable(written), qPrintable(again));
    FUZZ_CHECK(again == written);
    return 0;
}
