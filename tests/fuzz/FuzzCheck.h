#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property that fails ends the process: libFuzzer reports that as a crash
// and keeps the input, and the replay driver's test fails.
inline void FuzzCheck(bool holds, std::string_view property)
{
    if (holds) return;
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}
