// A group box of radio buttons stacked evenly over its height, with one item selected.
#pragma once

#include "vcl/Controls.h"

#include "vcl/GroupBox.h"
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public TGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const { return items_; }

    // The selected item, -1 for none. Setting it raises no OnClick; an index set before the
    // items exist takes effect when they arrive.
    int ItemIndex() const;
    void setItemIndex(int index);

    // The button of one item, for keyboard focus and tests.
    QRadioButton* Button(int index) const;

signals:
    // Raised when the user changes the selection, by mouse or keyboard; never for the
    // item that is already selected.
    void OnClick(TObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();

    QStringList items_;
    int designedIndex_ = -1;
    QButtonGroup* buttons_;
};
