#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A QR code of a text: error correction level M, the smallest version that
// holds the text, its modules row by row (true: dark), without the quiet
// zone that the drawing leaves around it.
struct QrCode {
    std::size_t size = 0; // modules a side
    std::vector<bool> modules;

    bool Dark(std::size_t row, std::size_t column) const { return modules[row * size + column]; }
};

// Calls visit(row, column, length) for every run of dark modules along a
// row, left to right and top to bottom: a drawing needs a shape per run, not
// per module.
template <class Visit>
void ForEachDarkRun(const QrCode& code, Visit visit)
{
    for (std::size_t row = 0; row < code.size; ++row) {
        for (std::size_t column = 0; column < code.size;) {
            if (!code.Dark(row, column)) {
                ++column;
                continue;
            }
            std::size_t run = 0;
            while (column + run < code.size && code.Dark(row, column + run)) ++run;
            visit(row, column, run);
            column += run;
        }
    }
}

// The quiet zone a reader needs around the code, in modules a side.
inline constexpr std::size_t QrQuietZone = 4;

// The side of a module on paper, in micrometres: half a millimetre at
// least, and the code with its quiet zone at least 25 mm across, which a
// phone reads from a printed page at arm's length.
inline std::size_t QrModuleMicrometres(const QrCode& code)
{
    const std::size_t across = code.size + 2 * QrQuietZone;
    return across * 500 >= 25000 ? 500 : (25000 + across - 1) / across;
}

// A length in micrometres as millimetres, for a drawing: "0.625mm".
std::string MillimetresText(std::size_t micrometres);

// Whether this build can make QR codes: the WebAssembly build asks the page
// for them (ATAMA_QR_FROM_PAGE), and a module made without the page's
// encoder has none; a build without the library (ATAMA_NO_QR) has none.
bool QrCodesAvailable();

// The code of the text; nothing when it is too long for any version, or
// where QR codes are not available.
std::optional<QrCode> EncodeQr(std::string_view text);
