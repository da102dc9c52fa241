#pragma once

#include <utility>

namespace wm {

/// Gives a number another value until the end of the scope, however the scope is left.
class StandIn {
public:
    StandIn(int& number, int value) : mNumber(number), mOriginal(std::exchange(number, value)) {}
    ~StandIn() { mNumber = mOriginal; }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    int& mNumber;
    int mOriginal;
};

}  // namespace wm
