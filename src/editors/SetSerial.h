#pragma once
// The serial settings frame: six choices that show and change the rig link's
// serial settings. It holds no port: it may come and go at any time.
#include "SerialSettings.h"

#include <QFrame>

#include <memory>

class TRigLink;

namespace Ui {
class TSetSerialFrame;
}

class TSetSerialFrame : public QFrame {
    Q_OBJECT
public:
    // The port list offers the devices under devRoot.
    explicit TSetSerialFrame(TRigLink& link, QWidget* parent = nullptr,
                             const QString& devRoot = QStringLiteral("/dev"));
    ~TSetSerialFrame() override;

    TRigLink& Link() { return m_link; }

    // "設定": the choices go to the link, which stores and applies them.
    // False when a field was no number (the link reports it).
    bool ApplySettings();
    // The choices differ from the link's settings (or cannot be read).
    bool ChoicesDiffer() const;

signals:
    // The link took these settings.
    void SettingsApplied(const TSerialSettings& settings);

public:
    // "ｷｬﾝｾﾙ": the link's settings are shown again.
    void ShowHeldSettings();
    // Throws std::invalid_argument for a rate or size that is not an
    // integer; the fields before it are taken.
    void TakeSettingsFromControls(TSerialSettings& settings) const;
    void RefreshPortList();

private:
    std::unique_ptr<Ui::TSetSerialFrame> ui;
    TRigLink& m_link;
    QString m_devRoot;
};
