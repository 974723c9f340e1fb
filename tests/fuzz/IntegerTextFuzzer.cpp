// Fuzz target for the integer text: the solver's reader against an
// independent one, the error's message, and the decimal writer.

#include "FuzzCheck.h"
#include "IntegerText.h"
#include "ReferenceInteger.h"
#include "Texts.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void CheckReading(std::string_view text)
{
    const std::optional<std::int32_t> expected = ReferenceIntegerValue(text);
    std::int32_t value = 0;
    const bool valid = TryStrToInt(text, value);
    FuzzCheck(valid == expected.has_value(), "TryStrToInt and the reference agree on validity");
    FuzzCheck(!valid || value == *expected, "TryStrToInt and the reference read the same value");

    try {
        const std::int32_t read = StrToInt(text);
        FuzzCheck(valid && read == value, "StrToInt accepts exactly what TryStrToInt accepts");
    } catch (const EConvertError& error) {
        FuzzCheck(!valid, "StrToInt accepts exactly what TryStrToInt accepts");
        // Message(), not what(): the text may hold a NUL.
        FuzzCheck(error.Message() == ConvertErrorMessage(text),
                  "the conversion error quotes the whole text");
    }
}

// Every value in the input's bytes: its decimal text is the one the standard
// library writes, and it reads back, as do its hexadecimal and padded forms.
void CheckWriting(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t offset = 0; offset + sizeof(std::int32_t) <= size; offset += sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        const std::string decimal = IntToStr(value);
        FuzzCheck(decimal == std::to_string(value), "IntToStr writes plain decimal");
        FuzzCheck(StrToInt(decimal) == value, "IntToStr's text reads back as the same value");
        FuzzCheck(StrToInt("  " + decimal) == value, "leading blanks do not change the value");

        char hex[16];
        std::snprintf(hex, sizeof hex, "$%08" PRIX32, static_cast<std::uint32_t>(value));
        FuzzCheck(StrToInt(hex) == value, "eight hexadecimal digits read as 32-bit two's complement");
    }
    for (std::size_t offset = 0; offset + sizeof(std::int64_t) <= size; offset += sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        FuzzCheck(IntToStr(value) == std::to_string(value), "IntToStr writes 64-bit values in plain decimal");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckWriting(data, size);
    return 0;
}
