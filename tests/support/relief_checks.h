#pragma once
// Checks of the relief's failures.

#include "model/arith16.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

namespace veldrake::test {

// Runs `action` and checks that it fails with the relief's failure named
// `expected` ("Overflow", "Subscript out of range", "Division by zero").
inline testing::AssertionResult FailsWith(const std::function<void()> &action, const std::string &expected)
{
    try {
        action();
    } catch (const RuntimeFailure &failure) {
        if (failure.what() == expected)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "expected failure \"" << expected << "\" but got \"" << failure.what() << "\"";
    } catch (const std::exception &other) {
        return testing::AssertionFailure()
            << "expected failure \"" << expected << "\" but got another exception: " << other.what();
    }
    return testing::AssertionFailure() << "expected failure \"" << expected << "\" but the call succeeded";
}

} // namespace veldrake::test
