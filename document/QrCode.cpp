#include "QrCode.h"

#include <string>

#if defined(ATAMA_QR_FROM_PAGE)
#include <emscripten/emscripten.h>

#include <vector>
#elif !defined(ATAMA_NO_QR)
#include <qrencode.h>
#endif

std::string MillimetresText(std::size_t micrometres)
{
    const std::string fraction = std::to_string(1000 + micrometres % 1000).substr(1);
    return std::to_string(micrometres / 1000) + "." + fraction + "mm";
}

#ifdef ATAMA_QR_FROM_PAGE
// The page's module is made with an encoder of the page's own
// (atamaQrModules: the text's bytes in, its matrix at level M out as
// { size, modules }, a module a byte, row by row, or null when the text is
// too long): the library of the native build is not built for WebAssembly.
// A module made without one (the console tool for Node) makes no codes.
EM_JS(int, AtamaPageHasQr, (), { return typeof Module['atamaQrModules'] === 'function' ? 1 : 0; });
EM_JS(int, AtamaPageQr, (const char* text, std::size_t size, unsigned char* modules, std::size_t capacity), {
    var code = Module['atamaQrModules'](HEAPU8.slice(text, text + size));
    if (!code || code.size < 21 || code.size * code.size > capacity || code.modules.length !== code.size * code.size) {
        return 0;
    }
    HEAPU8.set(code.modules, modules);
    return code.size;
});
#endif

bool QrCodesAvailable()
{
#if defined(ATAMA_QR_FROM_PAGE)
    return AtamaPageHasQr() != 0;
#elif defined(ATAMA_NO_QR)
    return false;
#else
    return true;
#endif
}

std::optional<QrCode> EncodeQr([[maybe_unused]] std::string_view text)
{
#if defined(ATAMA_QR_FROM_PAGE)
    if (AtamaPageHasQr() == 0) return std::nullopt;
    // Version 40 is the largest: 177 modules a side.
    std::vector<unsigned char> modules(177 * 177);
    const int side = AtamaPageQr(text.data(), text.size(), modules.data(), modules.size());
    if (side <= 0) return std::nullopt;
    QrCode code;
    code.size = static_cast<std::size_t>(side);
    code.modules.resize(code.size * code.size);
    for (std::size_t i = 0; i < code.modules.size(); ++i) code.modules[i] = modules[i] != 0;
    return code;
#elif defined(ATAMA_NO_QR)
    return std::nullopt;
#else
    // The library reads a C string: a text with a NUL in it would be cut short.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string terminated(text);
    QRcode* encoded = QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (encoded == nullptr) return std::nullopt;
    QrCode code;
    code.size = static_cast<std::size_t>(encoded->width);
    code.modules.resize(code.size * code.size);
    // Bit 0 of each byte is the module's colour; the others say what the
    // module is part of.
    for (std::size_t i = 0; i < code.modules.size(); ++i) code.modules[i] = (encoded->data[i] & 1) != 0;
    QRcode_free(encoded);
    return code;
#endif
}
