#include "calc/numbers/locale.h"

#include <clocale>
#include <cstddef>
#include <cstring>
#include <cwchar>

// The web build's libc++ has no <cuchar>; its C library has the C header.
#if __has_include(<cuchar>)
#include <cuchar>
#else
#include <uchar.h>
#endif

namespace korvane {

char16_t LocaleDecimalSeparator() {
    const std::lconv *conventions = std::localeconv();
    const bool comma = conventions != nullptr && conventions->decimal_point != nullptr &&
                       std::strcmp(conventions->decimal_point, ",") == 0;
    return comma ? u',' : u'.';
}

char16_t LocaleGroupSeparator() {
    const std::lconv *conventions = std::localeconv();
    if (conventions == nullptr || conventions->thousands_sep == nullptr)
        return 0;
    // One character in the locale's own encoding (the narrow no-break space takes three bytes
    // in UTF-8), decoded by the C library as that locale says.
    const char *separator = conventions->thousands_sep;
    const std::size_t length = std::strlen(separator);
    std::mbstate_t state{};
    char16_t character = 0;
    const std::size_t used = mbrtoc16(&character, separator, length, &state);
    return used >= 1 && used <= length ? character : 0;
}

} // namespace korvane
