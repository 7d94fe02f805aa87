/*
 * Encodes the picture into memory with libjpeg and hands the finished bytes to WriteFileBytes, so
 * a failed encoding leaves the target file untouched. Fatal libjpeg errors jump back into
 * SaveJpegFile, which cleans up and reports the message.
 */
#include "JpegSave.h"

#include "TextFile.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

// The manager must stay the first member: libjpeg knows only its address, and OnJpegError casts
// that back to the whole struct.
struct TJpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    auto* e = reinterpret_cast<TJpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    // libjpeg requires that error_exit never returns; its default handler would end the process.
    std::longjmp(e->jump, 1);
}

}   // namespace

bool SaveJpegFile(const QImage& picture, const QString& file, int quality, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (picture.isNull())
        return fail(QStringLiteral("no picture"));
    // Three bytes a pixel, matching input_components and JCS_RGB below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct info{};
    TJpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return fail(QString::fromLocal8Bit(err.message));
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are fetched singly because QImage pads them to four bytes: 5 pixels take 15 bytes
        // in a 16-byte line.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // Through the checked writer: a buffered one renames a short file into
    // place when the disk is full, and says it succeeded.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return WriteFileBytes(file, bytes, error);
}
