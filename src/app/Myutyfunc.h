#pragma once
// Small text utilities shared by the settings, the parts file and the command engine.
#include <QString>
#include <QStringList>

void SplitCommaText(QStringList& list, const QString& text);
bool LooksNumeric(const QString& text);
