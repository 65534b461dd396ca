#include "app/codepage.h"

#include <climits>
#include <initializer_list>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace korvane {

namespace {

// The code page that cmd, type and more show bytes in: the console's, which is the system's
// own (936 on a Chinese Windows) unless chcp changed it; the ANSI code page, which Notepad and
// Python read, where the program has no console.
UINT systemCodePage() {
    const UINT console = GetConsoleOutputCP();
    return console != 0 ? console : GetACP();
}

// UTF-8 and GB18030 hold every character, and Windows takes neither flags nor a default
// character for them.
bool holdsEverything(UINT page) {
    return page == CP_UTF8 || page == 54936;
}

// The text in the code page, or none when the code page lacks one of its characters; not
// strict, with Windows's default character for those.
std::optional<QByteArray> encoded(UINT page, QStringView text, bool strict = true) {
    if (text.isEmpty())
        return QByteArray();
    if (text.size() > INT_MAX)
        return std::nullopt;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int size = static_cast<int>(text.size());
    const bool whole = holdsEverything(page);
    // No best fit: "∞" must not quietly become "8", nor "µ" a "u".
    const DWORD flags = whole || !strict ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL missing = FALSE;
    const int length = WideCharToMultiByte(page, flags, wide, size, nullptr, 0, nullptr,
                                           whole || !strict ? nullptr : &missing);
    if (length <= 0 || missing)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(page, flags, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// The digit or sign of a superscript, or 0 for any other character.
char16_t superscriptOf(char32_t c) {
    switch (c) {
    case U'¹':
        return u'1';
    case U'²':
        return u'2';
    case U'³':
        return u'3';
    case U'⁺':
        return u'+';
    case U'⁻':
        return u'-';
    default:
        return c == U'⁰' || (c >= U'⁴' && c <= U'⁹') ? static_cast<char16_t>(u'0' + (c - U'⁰')) : 0;
    }
}

// A readable stand-in for a character that the code page lacks: the program's own marks
// spelt in characters every Chinese code page has (⚠ → ！, © → (C)), a control's picture in caret notation
// (␛ → ^[), else the character's compatibility form (µ → μ, ﬁ → fi) where the code page has
// that, else its code point.
QString standIn(UINT page, char32_t c) {
    const auto first = [page](std::initializer_list<QString> choices) {
        for (const QString &choice : choices)
            if (encoded(page, choice))
                return choice;
        return QString();
    };
    if (c == U'⚠')
        return first({QStringLiteral("！"), QStringLiteral("!")});
    if (c == U'−')
        return QStringLiteral("-");
    if (c == U'©')
        return QStringLiteral("(C)");
    if (c == U'®')
        return QStringLiteral("(R)");
    if (c == U'␡')
        return QStringLiteral("^?");
    if (c >= U'␀' && c <= U'␟')
        return QStringLiteral("^") + QChar(static_cast<char16_t>(u'@' + (c - U'␀')));
    const QString alone = QString::fromUcs4(&c, 1);
    const QString compatible = alone.normalized(QString::NormalizationForm_KC);
    if (compatible != alone && encoded(page, compatible))
        return compatible;
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The text with a stand-in for each character the code page lacks; a run of superscripts
// becomes one caret and its digits (10⁻⁴ → 10^-4).
QString withStandIns(UINT page, QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    bool inSuperscript = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = text.mid(i, length);
        i += length;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(one[0], one[1]) : one[0].unicode();
        const bool kept = encoded(page, one).has_value();
        const char16_t raised = kept ? 0 : superscriptOf(c);
        if (raised != 0) {
            if (!inSuperscript)
                out += u'^';
            out += QChar(raised);
        } else {
            out += kept ? one.toString() : standIn(page, c);
        }
        inSuperscript = raised != 0;
    }
    return out;
}

} // namespace

std::optional<QString> FromSystemCodePage(std::string_view bytes) {
    if (bytes.empty())
        return QString();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const UINT page = systemCodePage();
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size,
                        reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
}

QString NotTextReason() {
    return QStringLiteral("这一行既不是 UTF-8，也不是代码页 %1 的文字；请把输入存为 UTF-8")
        .arg(systemCodePage());
}

QByteArray ToSystemCodePage(QStringView text) {
    const UINT page = systemCodePage();
    if (std::optional<QByteArray> bytes = encoded(page, text))
        return *std::move(bytes);
    // Every stand-in is in the code page; Windows's default character is a last resort.
    return encoded(page, withStandIns(page, text), false).value_or(QByteArray());
}

} // namespace korvane
