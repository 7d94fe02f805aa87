/*
 * Loads JPEG, PNG and BMP pictures into a QImage, choosing the decoder by the file name's
 * extension. For JPEG and PNG a raw decoder fills buffers owned by its caller and reports failure
 * as false with a message; the outer function then throws, or copies the rows into the image.
 * libjpeg and libpng leave on errors by longjmp, so the exception is thrown only after that jump
 * has landed and the decoder is destroyed. A failed open or decode ends in EImageFileError, while
 * an unknown extension gives a null image.
 */
#include "ImageFile.h"

#include "ResourceStr.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// A damaged header may claim any size; a part picture never needs more.
constexpr long long MaxPixels = 40'000'000;
const char TooLarge[] = "picture too large";

// The product is formed in 64 bits: 8000 x 5000 is just accepted, 8001 x 5000 is refused.
bool SizeAcceptable(long long w, long long h) { return w > 0 && h > 0 && w * h <= MaxPixels; }

// Does not return, so callers can use their results after a failed check without another branch.
[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw EImageFileError(ResourceStr::ImageFileError().arg(fileName, reason).toStdString());
}

// Names read from files may use '\' as separator.
QString LocalName(const QString& fileName)
{
    QString n = fileName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

struct FileCloser {
    void operator()(FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr OpenForRead(const QString& fileName)
{
    // Binary mode matters on Windows, where text mode would alter bytes of the picture.
    FilePtr f(std::fopen(QFile::encodeName(LocalName(fileName)).constData(), "rb"));
    if (!f)
        Fail(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    return f;
}

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegError {
    // Must stay the first member: libjpeg only knows the address of mgr, and JpegErrorExit casts
    // it back to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void JpegSilence(j_common_ptr, int) {}

// Plain data only between setjmp and longjmp, so the jump skips no destructor.
bool DecodeJpegRaw(FILE* file, std::vector<unsigned char>& pixels, int& width, int& height, char* message)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    // jpeg_std_error fills in the whole handler table, so the two replacements below have to come
    // after it.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    err.message[0] = 0;
    // Returns 0 when armed; a fatal error later comes back here with 1. It has to precede
    // jpeg_create_decompress, which can itself report an error.
    if (setjmp(err.jump)) {
        std::strncpy(message, err.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Checked straight after the header, before memory is reserved for the pixels.
    if (!SizeAcceptable(cinfo.image_width, cinfo.image_height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", TooLarge);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Set between jpeg_read_header, which chooses a default, and jpeg_start_decompress, which
    // fixes the output. The buffer's three bytes per pixel depend on it.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    width = static_cast<int>(cinfo.output_width);
    height = static_cast<int>(cinfo.output_height);
    pixels.resize(static_cast<size_t>(width) * height * 3);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row: at width 100, row 2 starts at byte 600.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.output_scanline) * width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

struct PngError {
    char message[256];
};

void PngErrorFn(png_structp png, png_const_charp msg)
{
    auto* err = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", msg ? msg : "");
    // libpng requires its error handler not to return; the jump lands at the setjmp in
    // DecodePngRaw.
    png_longjmp(png, 1);
}

void PngWarningFn(png_structp, png_const_charp) {}

bool DecodePngRaw(FILE* file, std::vector<unsigned char>& pixels, std::vector<png_bytep>& rows, int& width, int& height,
                  char* message)
{
    PngError err;
    err.message[0] = 0;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, PngErrorFn, PngWarningFn);
    if (!png) {
        std::snprintf(message, 256, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Later libpng errors, including the png_error calls below, arrive here, so the cleanup is in
    // one place.
    if (!info || setjmp(png_jmpbuf(png))) {
        std::snprintf(message, 256, "%s", err.message);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    if (!SizeAcceptable(png_get_image_width(png, info), png_get_image_height(png, info)))
        png_error(png, TooLarge);
    // These requests bring palette, grey and 16-bit pictures to 8-bit RGBA, with opaque alpha
    // where the file has none. They must precede png_read_update_info, after which the size
    // queries describe the converted rows.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run the passes of an interlaced picture by itself.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    // The buffer is sized for four bytes per pixel, 400 per row at width 100; longer rows would be
    // written past their place.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
        png_error(png, "unsupported pixel layout");
    pixels.resize(static_cast<size_t>(width) * height * 4);
    rows.resize(height);
    // The row pointers point into pixels, so it must not be resized from here until the image is
    // read.
    for (int y = 0; y < height; ++y)
        rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}   // namespace

TImageKind ImageKindOf(const QString& fileName)
{
    // Separators are unified first and case is ignored, so "parts\KNOB.JPG" counts as a JPEG. The
    // content is not looked at.
    const QString ext = QFileInfo(LocalName(fileName)).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return TImageKind::Jpeg;
    if (ext == QLatin1String("png"))
        return TImageKind::Png;
    if (ext == QLatin1String("bmp"))
        return TImageKind::Bmp;
    return TImageKind::Unknown;
}

QImage DecodeJpegFile(const QString& fileName)
{
    FilePtr f = OpenForRead(fileName);
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeJpegRaw(f.get(), pixels, w, h, message))
        Fail(fileName, QString::fromLocal8Bit(message));
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const unsigned char* src = pixels.data() + static_cast<size_t>(y) * w * 3;
        // QImage stores a pixel as one 32-bit value, so the three bytes are packed one pixel at a
        // time rather than copied as a block.
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
    return img;
}

QImage DecodePngFile(const QString& fileName)
{
    FilePtr f = OpenForRead(fileName);
    // Buffers live out here so a decoder jump leaves nothing behind.
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    int w = 0, h = 0;
    char message[256] = {};
    if (!DecodePngRaw(f.get(), pixels, rows, w, h, message))
        Fail(fileName, QString::fromLocal8Bit(message));
    // ARGB32 holds colours not multiplied by alpha, as PNG does, so the channels are taken over
    // unscaled.
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const unsigned char* src = pixels.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]);
    }
    return img;
}

QImage DecodeBmpFile(const QString& fileName)
{
    QImageReader reader(LocalName(fileName), "BMP");
    QImage img = reader.read();
    if (img.isNull())
        Fail(fileName, reader.errorString());
    // Brings the many BMP depths to the same two formats that the other decoders return.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage LoadImageFile(const QString& fileName)
{
    switch (ImageKindOf(fileName)) {
    case TImageKind::Jpeg: return DecodeJpegFile(fileName);
    case TImageKind::Png: return DecodePngFile(fileName);
    case TImageKind::Bmp: return DecodeBmpFile(fileName);
    case TImageKind::Unknown: break;
    }
    return {};
}
