#include "fonts.h"

#include <QStringList>

namespace korvane {

namespace {

QStringList songFaces() {
    return {QString::fromUtf16(u"宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC")};
}

QStringList kaiFaces() {
    return QStringList{QString::fromUtf16(u"楷体_GB2312"), QStringLiteral("KaiTi"),
                       QStringLiteral("AR PL UKai CN")} +
           songFaces();
}

} // namespace

QFont windowFont(layout::Face face, double points) {
    QFont font;
    font.setFamilies(face == layout::Face::Kai ? kaiFaces() : songFaces());
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace korvane
