#include "ui/look/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cmath>

namespace look {

namespace {

struct LookAlikes {
    QString design;
    QStringList alikes; // metric-compatible faces, best first
};

const QList<LookAlikes> &lookAlikes()
{
#ifdef Q_OS_WIN
    // Windows has the design's families, and its own font mapper stands in for a missing one.
    // "MS Sans Serif" is a bitmap font there, in a few fixed sizes, but it is the one the
    // windows were drawn in, so it stays.
    static const QList<LookAlikes> none;
    return none;
#else
    static const QList<LookAlikes> table = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("Arial"), QStringLiteral("Helvetica")};
        const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Times New Roman"), QStringLiteral("Times")};
        return QList<LookAlikes>{
            {QStringLiteral("MS Sans Serif"), QStringList{QStringLiteral("Microsoft Sans Serif")} + sans},
            {QStringLiteral("MS Serif"), serif},
            {QStringLiteral("Arial"), sans},
            {QStringLiteral("Times New Roman"), serif},
        };
    }();
    return table;
#endif
}

// The one family a font of a design family asks for. A system that has the family itself
// keeps it; elsewhere it is the first installed look-alike: a family that is not installed
// would make every new size and style run the system's whole fallback search before the
// look-alike is tried. Only one family: every family after the first is a fallback, and a font
// with fallbacks runs that search for each new style as it is first drawn.
const QHash<QString, QString> &familyAskedFor()
{
    static const QHash<QString, QString> asked = [] {
        const QStringList installed = QFontDatabase::families();
        QHash<QString, QString> map;
        for (const LookAlikes &row : lookAlikes()) {
            QString family = row.design;
            if (!installed.contains(row.design, Qt::CaseInsensitive)) {
                for (const QString &alike : row.alikes) {
                    if (installed.contains(alike, Qt::CaseInsensitive)) {
                        family = alike;
                        break;
                    }
                }
            }
            map.insert(row.design, family);
        }
        return map;
    }();
    return asked;
}

} // namespace

QFont font(const QString &family, qreal points, bool bold, bool italic)
{
    QFont f;
    f.setFamilies(QStringList{familyAskedFor().value(family, family)});
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont outlineLookAlike(QFont font)
{
    font.setFamily(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace look
