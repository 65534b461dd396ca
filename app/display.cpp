/*
 * Walks the platforms listed for Qt and stops at the first display that answers, leaving answered
 * true. Each failure adds its reason to two parallel lists, Chinese and English, which become the
 * message once the walk runs out. In a Qt built without xcb the constructor does nothing, so
 * found() stays true.
 */
#include "app/display.h"

#include <QByteArray>
#include <QList>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include "app/display_unix.h"
#endif

namespace korvane {

namespace {

#if QT_CONFIG(xcb)
// The platforms Qt tries, in its order: those QT_QPA_PLATFORM names, or else Wayland where
// the session says so and then X11.
QList<QByteArray> toolkitPlatforms() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> names;
    if (!chosen.isEmpty()) {
        for (const QByteArray &entry : chosen.split(';'))
            names.append(entry.left(entry.indexOf(':'))); // without the plugin's own options
        return names;
    }
    // WAYLAND_DISPLAY counts here even when set but empty; X11 still follows as the fallback.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        names.append("wayland");
    names.append("xcb");
    return names;
}

QString assignment(const char *variable) {
    return QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
}
#endif

} // namespace

DisplayProbe::DisplayProbe() {
#if QT_CONFIG(xcb)
    QStringList zh, en;
    for (const QByteArray &platform : toolkitPlatforms()) {
        if (platform == "xcb") {
            if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
                held = unixdisplay::connectX11();
                // An answer ends the walk with this connection still open in held, where it stays
                // until release() or the probe's end.
                if (held)
                    return;
                zh.append(assignment("DISPLAY") + QStringLiteral(" 无应答"));
                en.append(assignment("DISPLAY") + QStringLiteral(" does not answer"));
            } else {
                zh.append(QStringLiteral("未设置 DISPLAY"));
                en.append(QStringLiteral("DISPLAY is not set"));
            }
        } else if (platform.startsWith("wayland")) {
            // Unlike X11, nothing is held for Wayland: the test socket is already closed by now.
            if (unixdisplay::waylandAnswers())
                return;
            const QString name = QString::fromStdString(unixdisplay::waylandDisplayName());
            zh.append(QStringLiteral("WAYLAND_DISPLAY=%1 无应答").arg(name));
            en.append(QStringLiteral("WAYLAND_DISPLAY=%1 does not answer").arg(name));
        } else {
            return; // offscreen, VNC, a framebuffer: none of them is for this check to judge
        }
    }
    answered = false;
    // With XDG_SESSION_TYPE=wayland alone, the lists would blame WAYLAND_DISPLAY=wayland-0, a
    // value the user never set, so one plain sentence replaces them.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        whyZh = QStringLiteral("未设置 DISPLAY 和 WAYLAND_DISPLAY");
        whyEn = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    } else {
        whyZh = zh.join(QStringLiteral("，"));
        whyEn = en.join(QStringLiteral(", "));
    }
#endif
}

QString DisplayProbe::noDisplayLine() const {
    // Both texts go into one arg() call, so a "%2" inside an environment value quoted in whyZh is
    // not taken for a placeholder.
    return QStringLiteral("korvane: 没有可用的显示，无法打开窗口（%1）/ "
                          "no display to open the window on (%2)\n")
        .arg(whyZh, whyEn);
}

} // namespace korvane
