// Part pictures from outside: any bytes under a .jpg, .png or .bmp name
// either decode into a 32-bit image of a sane size or fail with the reader's
// error; nothing else escapes. The first byte picks the extension.
#include "FuzzCheck.h"
#include "ImageFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QGuiApplication(*argc, *argv);
    g_dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const kNames[] = {"p.jpg", "p.JPEG", "p.png", "p.bmp"};
    const QString name = g_dir->filePath(QLatin1String(kNames[data[0] % 4]));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    FUZZ_CHECK(ImageKindOf(name) != TImageKind::Unknown);
    try {
        const QImage img = LoadImageFile(name);
        FUZZ_CHECK(!img.isNull());
        FUZZ_CHECK(img.width() > 0 && img.height() > 0);
        FUZZ_CHECK(static_cast<long long>(img.width()) * img.height() <= 40'000'000LL);
        FUZZ_CHECK(img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32);
    } catch (const EImageFileError& e) {
        FUZZ_CHECK(e.what()[0] != 0);
    }
    return 0;
}
