#include "tools/icon/IcoFile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 BitmapHeaderSize = 40;
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;

// The bitmap of one entry: header (height counts the colour rows and the mask rows), colour
// rows as blue, green, red, alpha, then the mask with one bit per pixel; rows run bottom-up and
// mask rows are padded to four bytes.
QByteArray EncodeBitmap(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;

    QByteArray bitmap;
    QDataStream out(&bitmap, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << BitmapHeaderSize << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0)
        << quint32(size * size * 4 + maskStride * size) << qint32(0) << qint32(0) << quint32(0) << quint32(0);

    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
    return bitmap;
}

} // namespace

QByteArray EncodeIco(const std::vector<QImage>& images)
{
    std::vector<QByteArray> bitmaps;
    for (const QImage& image : images) bitmaps.push_back(EncodeBitmap(image));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = DirectorySize + EntrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        const quint8 side = size >= 256 ? 0 : quint8(size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(bitmaps[i].size()) << offset;
        offset += bitmaps[i].size();
    }
    for (const QByteArray& bitmap : bitmaps) out.writeRawData(bitmap.constData(), bitmap.size());
    return file;
}
