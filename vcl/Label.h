// A label created at run time: one line of single-byte text in the Cyrillic code page, sized to
// its text, on its parent's colour and in its parent's font.
#pragma once

#include <QWidget>

#include <string>

class TForm;

class TLabel : public QWidget {
    Q_OBJECT
public:
    // The owner frees the label; it shows nowhere until it has a parent.
    explicit TLabel(TForm* owner);

    // The control the label shows on, none to show nowhere; a form means its client area. The
    // label takes the parent's font and colour from then on.
    void SetParent(QWidget* parent);

    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setWidth(int width) { resize(width, height()); }
    void setHeight(int height) { resize(width(), height); }

    // Single-byte text shown through code page 1251, up to its first zero byte. "&" underlines
    // the character after it and "&&" shows one "&". A label given a text that shows anything
    // becomes as wide as the text and one line high; an empty one keeps its size. No wrapping.
    void setCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    // The shown text with its accelerator marks, as converted from the caption.
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();

    std::string caption_;
    QString text_;
};
