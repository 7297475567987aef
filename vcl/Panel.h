// A panel: a coloured rectangle with optional 3D bevels and a centred caption.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Types.h"

#include <QColor>
#include <QWidget>

#include <string>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget, public TAlignable {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    void setBevelInner(TBevelCut cut);
    void setBevelOuter(TBevelCut cut);
    void setBevelWidth(int width);

    // The background; until one is set, the window's button-face colour.
    void setColor(TColor color);
    void setColor(const QColor& color);
    void setFontColor(const QColor& color);

    void setCaption(const QString& caption);
    void setCaption(const std::string& caption) { setCaption(QString::fromStdString(caption)); }
    QString caption() const { return caption_; }

    QRect alignRect() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bevelExtent() const;

    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    QColor color_;
    QColor fontColor_;
    QString caption_;
};
