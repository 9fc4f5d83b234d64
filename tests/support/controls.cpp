#include "controls.h"

#include "testapp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void addControlRows(std::span<const ControlSpec> controls, const char *prefix)
{
    QTest::addColumn<ControlSpec>("control");
    for (const ControlSpec &c : controls) {
        if (prefix)
            QTest::addRow("%s_%s", prefix, c.name) << c;
        else
            QTest::addRow("%s", c.name) << c;
    }
}

namespace {

bool isBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

QPalette::ColorRole backgroundRole(const QWidget *w)
{
    return isBox(w) ? QPalette::Base : QPalette::Window;
}

QPalette::ColorRole foregroundRole(const QWidget *w)
{
    if (isBox(w))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

Qt::Alignment alignmentOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->alignment();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->alignment();
    return {};
}

bool near(const QRect &a, const QRect &b, int slack)
{
    return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack && qAbs(a.width() - b.width()) <= slack
        && qAbs(a.height() - b.height()) <= slack;
}

} // namespace

void checkControl(const QWidget *client, const ControlSpec &spec)
{
    const QString name = QString::fromUtf8(spec.name);
    const auto *control = client->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, spec.name);
    const QRect place = control->geometry();
    if (spec.slack == 0)
        QCOMPARE(place, spec.place);
    else
        QVERIFY2(near(place, spec.place, spec.slack),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(name)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    QCOMPARE(shownText(control), spec.text);
    if (!spec.family.isEmpty()) {
        QCOMPARE(designFamily(control->font()), spec.family);
        QCOMPARE(control->font().pixelSize(), pixelsOfPoints(spec.points));
        QCOMPARE(control->font().bold(), spec.bold);
    }
    if (spec.shown)
        QCOMPARE(!control->isHidden(), *spec.shown);
    if (spec.enabled)
        QCOMPARE(control->isEnabled(), *spec.enabled);
    if (spec.alignment)
        QCOMPARE(alignmentOf(control) & Qt::AlignHorizontal_Mask, *spec.alignment);
    if (spec.background)
        QCOMPARE(control->palette().color(backgroundRole(control)), *spec.background);
    if (spec.foreground)
        QCOMPARE(control->palette().color(foregroundRole(control)), *spec.foreground);
    if (spec.frame) {
        auto *framed = qobject_cast<const QFrame *>(control);
        QVERIFY2(framed, spec.name);
        QCOMPARE(framed->frameShape(), *spec.frame);
    }
}

QStringList unlistedControls(const QWidget *client, std::span<const ControlSpec> controls)
{
    QStringList listed;
    for (const ControlSpec &c : controls)
        listed << QString::fromUtf8(c.name);
    QStringList unlisted;
    for (const QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool kind = qobject_cast<const QLabel *>(w) || isBox(w) || qobject_cast<const QAbstractButton *>(w);
        if (kind && !listed.contains(w->objectName()))
            unlisted << w->objectName();
    }
    unlisted.sort();
    return unlisted;
}
