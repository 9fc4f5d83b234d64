/*
 * Turns tables of expected controls into test rows and holds live widgets against them.
 * addControlRows feeds a table to Qt Test, and checkControl compares one row with the widget it
 * names. unlistedControls goes the other way, from the widgets to the table, so together they
 * catch both a missing control and one that no row mentions.
 */
#include "controls.h"

#include "testapp.h"

#include "ui/look.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void addControlRows(std::span<const ControlDesign> controls, const char *prefix)
{
    QTest::addColumn<ControlDesign>("control");
    for (const ControlDesign &c : controls) {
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

// Each of the four numbers has its own slack, so the far edges may drift twice as far: with slack
// 1, 10,10 80x20 matches 11,11 81x21, whose right edge lies 2 further out.
bool near(const QRect &a, const QRect &b, int slack)
{
    return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack && qAbs(a.width() - b.width()) <= slack
        && qAbs(a.height() - b.height()) <= slack;
}

} // namespace

// A failing check returns from this function only; the test that called it runs on, with the
// failure already recorded. The checks after the first failing one are skipped.
void checkControl(const QWidget *client, const ControlDesign &want)
{
    const QString name = QString::fromUtf8(want.name);
    const auto *control = client->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, want.name);
    const QRect place = control->geometry();
    if (want.slack == 0)
        QCOMPARE(place, want.place);
    else
        QVERIFY2(near(place, want.place, want.slack),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(name)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    // Compared for every row, so an empty text demands that the control shows none.
    QCOMPARE(shownText(control), want.text);
    if (!want.family.isEmpty()) {
        // The design's family, or on a system without it the look-alike it stands for.
        QCOMPARE(control->font().families(), look::font(want.family, want.points).families());
        QCOMPARE(control->font().pixelSize(), pixelsOfPoints(want.points));
        QCOMPARE(control->font().bold(), want.bold);
    }
    if (want.shown)
        QCOMPARE(!control->isHidden(), *want.shown);
    if (want.enabled)
        QCOMPARE(control->isEnabled(), *want.enabled);
    // The mask drops the vertical bits. A control that is neither label nor line edit yields no
    // alignment at all, so a row asking for one fails there.
    if (want.alignment)
        QCOMPARE(alignmentOf(control) & Qt::AlignHorizontal_Mask, *want.alignment);
    if (want.background)
        QCOMPARE(control->palette().color(backgroundRole(control)), *want.background);
    if (want.foreground)
        QCOMPARE(control->palette().color(foregroundRole(control)), *want.foreground);
    if (want.frame) {
        auto *framed = qobject_cast<const QFrame *>(control);
        QVERIFY2(framed, want.name);
        QCOMPARE(framed->frameShape(), *want.frame);
    }
}

QStringList unlistedControls(const QWidget *client, std::span<const ControlDesign> controls)
{
    QStringList listed;
    for (const ControlDesign &c : controls)
        listed << QString::fromUtf8(c.name);
    QStringList unlisted;
    for (const QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A control of these kinds without an object name is reported as an empty string.
        const bool kind = qobject_cast<const QLabel *>(w) || isBox(w) || qobject_cast<const QAbstractButton *>(w);
        if (kind && !listed.contains(w->objectName()))
            unlisted << w->objectName();
    }
    unlisted.sort();
    return unlisted;
}
