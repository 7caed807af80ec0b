#pragma once
// The message of the Error a call throws, or "" when it throws none: lets a
// table of refusals check both that a value is refused and what it is told.
#include <gtest/gtest.h>

#include <string>

#include "core/base/error.h"

template <typename Call>
std::string RefusalOf(Call&& call) {
    try {
        call();
    } catch (const brimel::Error& error) {
        return error.what();
    }
    return "";
}

// EXPECT_TRUE(Says(message, part)): the message holds `part`, shown when not.
inline ::testing::AssertionResult Says(const std::string& message, const std::string& part) {
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not say \"" << part << "\"";
}
