#pragma once
#include <QImage>
#include <QString>

// Writes the picture as a 24-bit BMP file, atomically; false (with the reason,
// naming the file, in error) when it could not.
bool SaveBmpFile(const QImage& picture, const QString& file, QString* error = nullptr);
