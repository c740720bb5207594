// LiveCount, a server's count of live objects and server locks, which decides DllCanUnloadNow.
#pragma once

#include <atomic>

namespace com {

class LiveCount {
public:
    void add() { ++count_; }
    void remove() { --count_; }
    long count() const { return count_; }
    bool idle() const { return count_ == 0; }

private:
    std::atomic<long> count_{0};
};

// Counts one object for its lifetime: a member of every object a server hands out.
class LiveToken {
public:
    explicit LiveToken(LiveCount& count) : count_(count) { count_.add(); }
    ~LiveToken() { count_.remove(); }
    LiveToken(const LiveToken&) = delete;
    LiveToken& operator=(const LiveToken&) = delete;

private:
    LiveCount& count_;
};

} // namespace com
