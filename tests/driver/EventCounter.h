// Counts the times an event is raised while the counter exists, as a second listener beside the
// handler the form binds.
#pragma once

#include "vcl/Classes.h"

class TEventCounter {
public:
    explicit TEventCounter(TNotifyEvent& event) : event_(event), id_(event.AddListener([this](TObject*) { ++count_; })) {}
    ~TEventCounter() { event_.RemoveListener(id_); }
    TEventCounter(const TEventCounter&) = delete;
    TEventCounter& operator=(const TEventCounter&) = delete;

    int Count() const { return count_; }

private:
    TNotifyEvent& event_;
    int id_;
    int count_ = 0;
};
