#include "vcl/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent) : TGroupBox(parent), buttons_(new QButtonGroup(this))
{
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit OnClick(this);
    });
}

void TRadioGroup::setItems(const QStringList& items)
{
    const int selected = ItemIndex() >= 0 ? ItemIndex() : designedIndex_;
    qDeleteAll(buttons_->buttons());
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
    }
    if (selected >= 0) setItemIndex(selected);
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    designedIndex_ = index;
    QAbstractButton* button = buttons_->button(index);
    if (!button || button->isChecked()) return;
    const QSignalBlocker quiet(buttons_);
    button->setChecked(true);
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    TGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    TGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) ArrangeButtons();
}

// The items share the height below the caption line in equal rows; what does not divide
// evenly goes half above the first row.
void TRadioGroup::ArrangeButtons()
{
    const QList<QAbstractButton*> list = buttons_->buttons();
    if (list.isEmpty()) return;
    const int textHeight = QFontMetrics(font()).height();
    const int room = height() - textHeight - 5;
    const int rowHeight = room / list.size();
    const int topMargin = textHeight + 1 + (room % list.size()) / 2;
    for (int i = 0; i < list.size(); ++i)
        buttons_->button(i)->setGeometry(8, topMargin + i * rowHeight, width() - 10, rowHeight);
}
