#pragma once
// The comma text of the parts files: a blank ends an unquoted field, and a
// field holding a blank, a control character, a comma or a double quote is
// written in double quotes, so every written line splits back into its fields.
#include <QString>
#include <QStringList>

QStringList SplitPartsCommaText(const QString& line);
QString BuildPartsCommaText(const QStringList& fields);
