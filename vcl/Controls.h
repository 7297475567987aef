// What every control of the layer shares: the sender type of events and alignment within the parent.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// The object that raised an event; handlers receive it as their only argument.
using TObject = QObject;

// How a control follows its parent's size: not at all, as the left column at full height,
// or filling what the other aligned controls leave.
enum class TAlign { alNone, alLeft, alClient };

// Mixed into controls that can be aligned; the .ui descriptions set it through setAlign.
class TAlignable {
public:
    virtual ~TAlignable() = default;
    TAlign align() const { return align_; }
    void setAlign(TAlign align) { align_ = align; }

    // The part of the control that aligned children share (inside borders and bevels).
    virtual QRect alignRect() const = 0;

private:
    TAlign align_ = TAlign::alNone;
};

// Places the aligned children of parent inside area, left columns first, then the client,
// and does the same inside every child; runs synchronously so sizes are final on return.
void AlignControls(QWidget& parent, const QRect& area);
