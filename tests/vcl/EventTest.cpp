// Events: the bound handler, listeners beside it, and who frees components.
#include "vcl/Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Window : public TComponent {
public:
    using TComponent::TComponent;
    void ButtonClick(TObject* sender) { calls.push_back(sender == this ? "handler from window" : "handler"); }
    std::vector<std::string> calls;
};

class Tracked : public TComponent {
public:
    Tracked(TComponent* owner, std::vector<int>& freed, int id) : TComponent(owner), freed_(freed), id_(id) {}
    ~Tracked() override { freed_.push_back(id_); }

private:
    std::vector<int>& freed_;
    int id_;
};

} // namespace

TEST(Event, TheHandlerRunsFirstThenTheListenersInTheirOrder)
{
    Window window(nullptr);
    TNotifyEvent event;
    EXPECT_FALSE(event.Bound());
    event(&window); // nothing bound: nothing runs
    EXPECT_TRUE(window.calls.empty());

    event.AddListener([&](TObject*) { window.calls.push_back("first listener"); });
    event.Bind(&window, &Window::ButtonClick);
    event.AddListener([&](TObject*) { window.calls.push_back("second listener"); });
    EXPECT_TRUE(event.Bound());
    event(&window);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"handler from window", "first listener", "second listener"}));
}

TEST(Event, AListenerRemovedStopsHearingEvenFromWithinItself)
{
    TNotifyEvent event;
    int heard = 0;
    int id = 0;
    id = event.AddListener([&](TObject*) {
        ++heard;
        event.RemoveListener(id);
    });
    int other = 0;
    event.AddListener([&](TObject*) { ++other; });
    event(nullptr);
    event(nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(other, 2);
}

TEST(Component, TheOwnerFreesWhatItOwnsLastMadeFirst)
{
    std::vector<int> freed;
    auto* owner = new TComponent(nullptr);
    new Tracked(owner, freed, 1);
    auto* second = new Tracked(owner, freed, 2);
    new Tracked(second, freed, 21); // owned by the second, freed with it
    new Tracked(owner, freed, 3);
    EXPECT_EQ(owner->Components().size(), 3u);
    delete owner;
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 21, 1})); // each one's own destructor runs before its components go
}

TEST(Component, OneFreedEarlierLeavesItsOwner)
{
    std::vector<int> freed;
    TComponent owner(nullptr);
    auto* early = new Tracked(&owner, freed, 1);
    new Tracked(&owner, freed, 2);
    delete early;
    ASSERT_EQ(owner.Components().size(), 1u);
    EXPECT_EQ(freed, (std::vector<int>{1}));
}
