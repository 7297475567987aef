#include "vcl/qt/IconOnDemand.h"

#include <QIconEngine>
#include <QPixmap>

#include <optional>

namespace {

class IconOnDemandEngine final : public QIconEngine {
public:
    explicit IconOnDemandEngine(const TPictureResource& picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is in device pixels here, the icon's own pixmap call takes it in layout pixels.
        return Decoded().pixmap(size / scale, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().availableSizes(mode, state);
    }

    bool isNull() override { return picture_.Files.empty(); }
    QString key() const override { return QStringLiteral("vastrel-on-demand"); }
    QIconEngine* clone() const override { return new IconOnDemandEngine(picture_); }

private:
    const QIcon& Decoded()
    {
        if (!decoded_) {
            decoded_.emplace();
            for (const TPictureFile& file : picture_.Files) {
                QPixmap picture;
                if (picture.loadFromData(file.Png.data(), static_cast<uint>(file.Png.size()), "PNG"))
                    decoded_->addPixmap(picture);
            }
        }
        return *decoded_;
    }

    const TPictureResource& picture_;
    std::optional<QIcon> decoded_;
};

} // namespace

QIcon IconOnDemand(const TPictureResource& picture)
{
    return QIcon(new IconOnDemandEngine(picture));
}
