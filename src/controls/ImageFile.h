#pragma once
// The one reader of part pictures: JPEG through libjpeg, PNG through libpng,
// BMP through Qt's reader, chosen by the extension in any letter case.
#include <QImage>
#include <QString>

#include <stdexcept>

// A picture file that cannot be opened or decoded; the message names the
// file and the reader's reason.
class EImageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TImageKind { Jpeg, Png, Bmp, Unknown };

TImageKind ImageKindOf(const QString& fileName);

// Decodes the file into a 32-bit image. Throws EImageFileError when the file
// cannot be read; an unknown extension gives a null image without error.
QImage LoadImageFile(const QString& fileName);

// The decoders by themselves (used by LoadImageFile, open for tests).
QImage DecodeJpegFile(const QString& fileName);
QImage DecodePngFile(const QString& fileName);
QImage DecodeBmpFile(const QString& fileName);
