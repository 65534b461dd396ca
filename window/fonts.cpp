#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace korvane {

namespace {

QStringList songFaces() {
    return {QString::fromUtf16(u"宋体"), QStringLiteral("SimSun"), QStringLiteral("Songti SC"),
            QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
}

QStringList kaiFaces() {
    return QStringList{QString::fromUtf16(u"楷体_GB2312"), QStringLiteral("KaiTi"),
                       QStringLiteral("Kaiti SC"), QStringLiteral("AR PL UKai CN")} +
           songFaces();
}

// The faces of the list that this machine has, in the list's order. Asking Qt for a face it
// lacks makes it query fontconfig for substitutes, once for every size of every font, which
// costs more start-up time than the rest of the window; so does QFontDatabase::hasFamily for
// a missing face, hence the plain look-up in the list of families.
QStringList installed(const QStringList &faces) {
    const QStringList families = QFontDatabase::families();
    QStringList present;
    for (const QString &face : faces)
        if (families.contains(face, Qt::CaseInsensitive))
            present.append(face);
    return present;
}

} // namespace

QFont windowFont(controls::Face face, double points) {
    static const QStringList song = installed(songFaces());
    static const QStringList kai = installed(kaiFaces());
    const QStringList &present = face == controls::Face::Kai ? kai : song;
    QFont font;
    font.setPointSizeF(points);
    font.setBold(true);
    if (present.isEmpty()) {
        // None of the faces: whatever stands in may lack the Chinese characters, which Qt then
        // takes from other fonts.
        font.setFamilies(face == controls::Face::Kai ? kaiFaces() : songFaces());
        return font;
    }
    font.setFamilies(present);
    // Every character the window shows is in each of these faces, so Qt need not look for
    // fallback fonts (a fontconfig query for every size) for characters a face might lack.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace korvane
