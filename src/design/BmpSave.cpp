#include "BmpSave.h"

#include "TextFile.h"

#include <QBuffer>
#include <QImageWriter>

bool SaveBmpFile(const QImage& picture, const QString& file, QString* error)
{
    // Encoded in memory first: a writer on the file itself truncates the old
    // picture before it knows whether the new one fits.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (picture.isNull() || !writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file, picture.isNull() ? QStringLiteral("no picture")
                                                                         : writer.errorString());
        return false;
    }
    return WriteFileBytes(file, bytes, error);
}
