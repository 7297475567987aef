#include "vcl/RadioGroup.h"

#include "vcl/qt/GroupBox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

namespace {

class QtRadioGroup final : public TQtGroupBoxPeer<TRadioGroupPeer> {
public:
    explicit QtRadioGroup(TRadioGroup& group) : TQtGroupBoxPeer(group), group_(group), buttons_(new QButtonGroup(this))
    {
        connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
            if (checked) group_.UserSelected(id);
        });
    }

    void ItemsChanged() override
    {
        qDeleteAll(buttons_->buttons());
        for (std::size_t i = 0; i < group_.Items().size(); ++i)
            buttons_->addButton(new QRadioButton(QString::fromStdString(group_.Items()[i]), this), static_cast<int>(i));
        ItemIndexChanged();
        ArrangeButtons();
    }

    void ItemIndexChanged() override
    {
        QAbstractButton* button = buttons_->button(group_.ItemIndex());
        if (!button || button->isChecked()) return;
        const QSignalBlocker quiet(buttons_);
        button->setChecked(true);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QtGroupBoxWidget::resizeEvent(event);
        ArrangeButtons();
    }

    void changeEvent(QEvent* event) override
    {
        QtGroupBoxWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange) ArrangeButtons();
    }

private:
    void ArrangeButtons()
    {
        const int textHeight = QFontMetrics(font()).height();
        for (QAbstractButton* button : buttons_->buttons()) {
            const TRect r = group_.ItemRect(buttons_->id(button), textHeight);
            button->setGeometry(r.Left, r.Top, r.Width(), r.Height());
        }
    }

    TRadioGroup& group_;
    QButtonGroup* buttons_;
};

} // namespace

std::unique_ptr<TRadioGroupPeer> CreatePeer(TRadioGroup& radioGroup)
{
    return std::make_unique<QtRadioGroup>(radioGroup);
}
