// Objects, ownership and events: what every part of the window layer builds on.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The object that raised an event; handlers receive it as their only argument.
class TObject {
public:
    virtual ~TObject() = default;
};

// A component belongs to its owner, which frees it (the components it owns last-made first).
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    // Frees the owned components now rather than after the derived destructors have run.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
};

// An event: the handler that the form description binds, plus listeners that only watch it (tests
// that count redraws). The handler runs first, then the listeners in the order they were added.
template <class... Args>
class TEvent {
public:
    using TListener = std::function<void(Args...)>;

    // Binds a member function of the form, so that a handler that does not exist does not build.
    template <class Target>
    void Bind(Target* target, void (Target::*handler)(Args...))
    {
        handler_ = [target, handler](Args... args) { (target->*handler)(args...); };
    }
    bool Bound() const { return static_cast<bool>(handler_); }

    // Returns a number that RemoveListener takes.
    int AddListener(TListener listener)
    {
        listeners_.emplace_back(++lastListener_, std::move(listener));
        return lastListener_;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    void operator()(Args... args) const
    {
        if (handler_) handler_(args...);
        // A listener may remove itself while it runs.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::function<void(Args...)> handler_;
    std::vector<std::pair<int, TListener>> listeners_;
    int lastListener_ = 0;
};

using TNotifyEvent = TEvent<TObject*>;
