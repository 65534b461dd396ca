// The separators of the C library's current locale (localeconv()), which the program's start
// has set from the user's with setlocale(LC_ALL, ""); the calculation itself never calls
// setlocale and takes the separators as arguments.
#pragma once

namespace korvane {

// The decimal separator: ',' where the locale says so, else '.'.
char16_t LocaleDecimalSeparator();

// The digit-group separator: '.', ',', a space, or 0 where the locale groups no digits.
char16_t LocaleGroupSeparator();

} // namespace korvane
