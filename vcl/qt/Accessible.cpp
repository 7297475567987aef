#include "vcl/qt/Accessible.h"

#include "vcl/qt/QtPeer.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <map>

namespace {

// One graphic control, as long as its window shows it.
class QtGraphicAccessible final : public QAccessibleInterface {
public:
    QtGraphicAccessible(QtWindowWidget* window, const TControl* control) : window_(window), control_(control) {}

    bool isValid() const override { return Place() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override { return isValid() ? Peer().AccessibleRole() : QAccessible::NoRole; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? Peer().AccessibleName() : QString();
    }
    QRect rect() const override
    {
        const auto place = Place();
        if (!place) return {};
        const QRect r(place->Rect.Left, place->Rect.Top, place->Rect.Width(), place->Rect.Height());
        return QRect(window_->mapToGlobal(r.topLeft()), r.size());
    }

private:
    TQtControl& Peer() const { return dynamic_cast<TQtControl&>(control_->Peer()); }
    // The control's place in its window; nullptr once the window no longer paints it.
    std::unique_ptr<TWinControl::TGraphicPlace> Place() const
    {
        if (!window_) return nullptr;
        for (const TWinControl::TGraphicPlace& place : window_->Container().GraphicControls())
            if (place.Control == control_) return std::make_unique<TWinControl::TGraphicPlace>(place);
        return nullptr;
    }

    QPointer<QtWindowWidget> window_;
    const TControl* control_;
};

class QtWindowAccessible final : public QAccessibleWidget {
public:
    explicit QtWindowAccessible(QtWindowWidget* window) : QAccessibleWidget(window, QAccessible::Client), window_(window) {}
    ~QtWindowAccessible() override
    {
        for (const auto& [control, id] : children_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Graphics().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<TWinControl::TGraphicPlace> graphics = Graphics();
        if (index - widgets >= static_cast<int>(graphics.size())) return nullptr;
        return Interface(graphics[static_cast<std::size_t>(index - widgets)].Control);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        const std::vector<TWinControl::TGraphicPlace> graphics = Graphics();
        for (std::size_t i = 0; i < graphics.size(); ++i)
            if (const auto found = children_.find(graphics[i].Control);
                found != children_.end() && QAccessible::accessibleInterface(found->second) == child)
                return widgets + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    std::vector<TWinControl::TGraphicPlace> Graphics() const { return window_->Container().GraphicControls(); }

    QAccessibleInterface* Interface(const TControl* control) const
    {
        auto found = children_.find(control);
        if (found == children_.end())
            found = children_.emplace(control, QAccessible::registerAccessibleInterface(new QtGraphicAccessible(window_, control))).first;
        return QAccessible::accessibleInterface(found->second);
    }

    QtWindowWidget* window_;
    mutable std::map<const TControl*, QAccessible::Id> children_;
};

QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    auto* window = dynamic_cast<QtWindowWidget*>(object);
    return window ? new QtWindowAccessible(window) : nullptr;
}

} // namespace

void InstallGraphicControlAccess()
{
    QAccessible::installFactory(WindowAccessible);
}
