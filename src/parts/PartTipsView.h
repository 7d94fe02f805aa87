#pragma once
// Shows each part's tooltip when the pointer rests on it, worked out then
// from the part's present commands and the settings file's own texts, so a
// change of either needs no refresh.
#include <QObject>
#include <QString>

class QWidget;
class TPartRegistry;

class TPartTipsView : public QObject {
    Q_OBJECT
public:
    // Watches every part the registry holds now (create them first).
    TPartTipsView(TPartRegistry& registry, QString settingsFile, QObject* parent = nullptr);

    // The tip of part n as it would show; empty: none.
    QString TipOf(int number) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPartRegistry& m_registry;
    QString m_settingsFile;
};
