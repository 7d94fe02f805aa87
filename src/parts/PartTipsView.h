#pragma once
// Shows each part's tooltip when the pointer rests on it, worked out then
// from the part's present commands, so a change of them needs no refresh, and
// the settings file's own texts, read once and again when one was written.
#include <QObject>
#include <QString>

#include <map>

class QWidget;
class TPartRegistry;

class TPartTipsView : public QObject {
    Q_OBJECT
public:
    // Watches every part the registry holds now (create them first).
    TPartTipsView(TPartRegistry& registry, QString settingsFile, QObject* parent = nullptr);

    // The tip of part n as it would show; empty: none.
    QString TipOf(int number) const;
    // A part editor wrote a text into the settings file.
    void ReadTips();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPartRegistry& m_registry;
    QString m_settingsFile;
    std::map<int, QString> m_own;
};
