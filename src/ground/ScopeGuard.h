#pragma once
// Runs a callable when the scope ends, on every path out of it (a return, an
// exception, a failed command).
#include <utility>

template <typename F>
class TScopeExit {
public:
    explicit TScopeExit(F f) : m_f(std::move(f)) {}
    ~TScopeExit() { m_f(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    F m_f;
};

// Sets a flag for the length of a scope and clears it on every path.
struct TFlagClear {
    bool* Flag;
    void operator()() const { *Flag = false; }
};
class TFlagGuard : public TScopeExit<TFlagClear> {
public:
    explicit TFlagGuard(bool& flag) : TScopeExit(TFlagClear{&flag}) { flag = true; }
};
