#include "QrCode.h"

#include <string>

#ifndef ATAMA_NO_QR
#include <qrencode.h>
#endif

std::string MillimetresText(std::size_t micrometres)
{
    const std::string fraction = std::to_string(1000 + micrometres % 1000).substr(1);
    return std::to_string(micrometres / 1000) + "." + fraction + "mm";
}

bool QrCodesAvailable()
{
#ifdef ATAMA_NO_QR
    return false;
#else
    return true;
#endif
}

std::optional<QrCode> EncodeQr([[maybe_unused]] std::string_view text)
{
#ifdef ATAMA_NO_QR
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
