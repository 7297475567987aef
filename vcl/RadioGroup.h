// A group box of radio buttons stacked evenly over its height, with one item selected.
#pragma once

#include "vcl/GroupBox.h"

#include <string>
#include <vector>

class TRadioGroupPeer;

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);

    // The items' texts, UTF-8, in the group's font; "&" marks an access key as in a menu.
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);

    // The selected item, -1 for none. Setting it raises no OnClick; an index set before the
    // items exist takes effect when they arrive.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Where item index stands within the group when the caption's text is textHeight pixels
    // high: the items share the height below the caption line in equal rows, and what does not
    // divide evenly goes half above the first row.
    TRect ItemRect(int index, int textHeight) const;

    // The backend reports that the user selected the item, by mouse or keyboard.
    void UserSelected(int index);

    // Raised when the user changes the selection; never for the item that is already selected.
    TNotifyEvent OnClick;

private:
    TRadioGroupPeer* radioPeer_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};
