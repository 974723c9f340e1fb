#pragma once

#include <string_view>

// The rule by which atama's programs choose the language of their own texts
// (the window's --help, the console tool's help, usage and file errors):
// English when the first non-empty one of LC_ALL, LC_MESSAGES and LANG
// starts with "en", Turkish otherwise. Only the variables are read, so the
// locales need not be installed. One rule for both programs, here because the
// window's program reaches the solver and nothing above it.
//
// lookup: a callable that calls std::getenv (the standard library's functions
// are not to be taken by address), or a stand-in that a test fills; it gives
// nullptr for a variable that is not set.
template <typename Lookup>
bool EnglishFromEnvironment(Lookup lookup)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("en");
    }
    return false;
}
