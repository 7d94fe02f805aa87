#pragma once
#include <QImage>
#include <QString>

// Encodes the picture as a baseline JPEG through libjpeg and writes it
// atomically; false (with the reason in error) when it could not.
bool SaveJpegFile(const QImage& picture, const QString& file, int quality = 90, QString* error = nullptr);
