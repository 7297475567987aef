// What accessibility tools read of the main window: its title, the menus, the radio items and the
// three readouts' numbers, which are graphic controls that the window names as its own children.
#include "MainWindowFixture.h"

#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"
#include "vcl/qt/QtAccess.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using TRead = std::pair<QAccessible::Role, std::string>;

// Every interface below this one with a name, depth first.
void AddNamed(QAccessibleInterface* node, std::vector<TRead>& read, int depth = 0)
{
    if (!node || !node->isValid() || depth > 20) return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty()) read.emplace_back(node->role(), name.toStdString());
    for (int i = 0; i < node->childCount(); ++i) AddNamed(node->child(i), read, depth + 1);
}

bool Holds(const std::vector<TRead>& read, QAccessible::Role role, const std::string& name)
{
    return std::find(read.begin(), read.end(), TRead{role, name}) != read.end();
}

} // namespace

TEST_F(MainWindowTest, AccessibilityToolsReadTheTitleMenusItemsAndReadouts)
{
    ShowAndWait();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(QtWidget(*form_));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "LCD Vastrel");

    std::vector<TRead> read;
    AddNamed(window, read);
    for (const char* menu : {"File", "Help"}) EXPECT_TRUE(Holds(read, QAccessible::MenuItem, menu)) << menu;
    for (const TRadioGroup* group : {form_->RadioGroup1, form_->RadioGroup2})
        for (const std::string& item : group->Items()) EXPECT_TRUE(Holds(read, QAccessible::RadioButton, item)) << item;
    for (const TPanel* readout : {form_->Panel9, form_->Panel10, form_->Panel11}) {
        ASSERT_FALSE(readout->Caption().empty());
        EXPECT_TRUE(Holds(read, QAccessible::StaticText, readout->Caption())) << readout->Name();
    }
    EXPECT_TRUE(Holds(read, QAccessible::Grouping, "Color coordinates"));
}
