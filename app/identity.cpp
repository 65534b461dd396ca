/*
 * Sets Qt's process-wide application name and version.
 */
#include "app/identity.h"

#include <QCoreApplication>
#include <QString>

namespace korvane {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    // KORVANE_VERSION must expand to a string literal.
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
}

} // namespace korvane
