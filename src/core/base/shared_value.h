#pragma once
// A value shared between copies until one of them changes it. The workspace
// keeps its large parts (curves, interface records) this way, so that the
// copies the undo history holds cost only what each step changed.
#include <memory>
#include <utility>

namespace brimel {

template <class T>
class Shared {
public:
    Shared() : value_(std::make_shared<T>()) {}
    Shared(T value) : value_(std::make_shared<T>(std::move(value))) {} // NOLINT: a value stands for its holder

    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }
    const T& get() const { return *value_; }

    // The value for changing: copied first when another holder shares it.
    T& edit() {
        if (value_.use_count() > 1) value_ = std::make_shared<T>(*value_);
        return *value_;
    }
    void set(T value) { value_ = std::make_shared<T>(std::move(value)); }
    // True when both hold the very same value (not merely an equal one).
    bool sameAs(const Shared& other) const { return value_ == other.value_; }

private:
    std::shared_ptr<T> value_;
};

} // namespace brimel
