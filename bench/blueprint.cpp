/*
 * Records a live window as JSON and builds windows back from such a record. describe() walks the
 * widget tree depth first into one flat array, where each control names its parent by index. A
 * parent is appended before its children, and build() relies on that order to find the parent
 * already made. The kind names have to agree between kindOf() and control(), and the keys that
 * describe() writes are the ones that build() and census() read.
 */
#include "bench/blueprint.h"

#include <QFontInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace blueprint {

namespace {

// The plain Qt class a control is an instance of; a class of the program counts as its base.
QString kindOf(const QWidget *w)
{
    // QPlainTextEdit and QLabel derive from QFrame, so they are tested before it; with QFrame
    // first, both would be recorded as bare frames.
    if (qobject_cast<const QPlainTextEdit *>(w))
        return QStringLiteral("QPlainTextEdit");
    if (qobject_cast<const QLineEdit *>(w))
        return QStringLiteral("QLineEdit");
    // The cast is to the abstract base, so a check box or radio button is recorded as a push
    // button too.
    if (qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QLabel *>(w))
        return QStringLiteral("QLabel");
    if (qobject_cast<const QFrame *>(w))
        return QStringLiteral("QFrame");
    return QStringLiteral("QWidget");
}

// Access-key ampersands stay in the text, so that a rebuilt button or menu gets them back. Kinds
// without text give an empty string.
QString textOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

// Appends the child widgets of parent, each followed by its own descendants. parentIndex is the
// place of parent in controls, or -1 for the root. A frame with two labels, then a button beside
// the frame, gives the parents -1, 0, 0, -1.
void describeChildren(const QWidget *parent, int parentIndex, const QWidget *window, QJsonArray &controls)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // children() also holds layouts and other objects that are no widgets. A dialog owned by
        // the window is a window of its own and is left out with all it contains.
        if (!w || w->isWindow())
            continue;
        const QString kind = kindOf(w);
        // QFontInfo tells which font was really matched, and its size in pixels even where the
        // widget asked for points.
        const QFontInfo font(w->font());
        // x and y count from the parent, for nested controls; wx and wy count from the window, for
        // the flat labels of Floor::Texts.
        const QPoint inWindow = w->mapTo(window, QPoint(0, 0));
        // "hidden" is the control's own flag: a control inside a hidden parent may still say false
        // here. An empty "fill" means that the control does not fill its background itself.
        QJsonObject c{
            {"kind", kind},
            {"name", w->objectName()},
            {"parent", parentIndex},
            {"x", w->x()}, {"y", w->y()}, {"w", w->width()}, {"h", w->height()},
            {"wx", inWindow.x()}, {"wy", inWindow.y()},
            {"hidden", w->isHidden()},
            {"text", textOf(w)},
            {"family", font.family()},
            {"px", font.pixelSize()},
            {"bold", font.bold()},
            {"italic", font.italic()},
            {"fill", w->autoFillBackground() ? w->palette().color(QPalette::Window).name() : QString()},
        };
        // This holds for labels and multi-line boxes as well, since they are frames by
        // inheritance.
        if (auto *f = qobject_cast<const QFrame *>(w)) {
            c.insert("frame", f->frameStyle());
            c.insert("line", f->lineWidth());
        }
        if (auto *l = qobject_cast<const QLabel *>(w)) {
            c.insert("align", int(l->alignment()));
            c.insert("wrap", l->wordWrap());
        }
        if (auto *e = qobject_cast<const QLineEdit *>(w))
            c.insert("align", int(e->alignment()));
        // Taken before the append, the size is the index that this control gets, and its children
        // are recorded under it.
        const int index = int(controls.size());
        controls.append(c);
        // The inside of a composite control is its own business, as in the floor.
        if (kind == QLatin1String("QWidget") || kind == QLatin1String("QFrame"))
            describeChildren(w, index, window, controls);
    }
}

QFont fontOf(const QJsonObject &c)
{
    QFont f(c["family"].toString());
    f.setPixelSize(c["px"].toInt());
    f.setBold(c["bold"].toBool());
    f.setItalic(c["italic"].toBool());
    return f;
}

// A doubled ampersand stands for a visible one, so it is set aside as \x01 while the single ones
// are removed: "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01 Exit", then "Save &
// Exit".
QString withoutAccessKeys(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Without a recorded colour the widget keeps its palette and its way of painting the background.
void fill(QWidget *w, const QJsonObject &c)
{
    const QString colour = c["fill"].toString();
    if (colour.isEmpty())
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(colour));
    // Text boxes paint their background with Base, other widgets with Window, so both get the
    // colour.
    p.setColor(QPalette::Base, QColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Makes one control from its record; the parent owns it. An unknown or missing kind gives a plain
// QWidget.
QWidget *control(const QJsonObject &c, QWidget *parent)
{
    const QString kind = c["kind"].toString();
    const QString text = c["text"].toString();
    QWidget *w = nullptr;
    if (kind == QLatin1String("QPlainTextEdit")) {
        w = new QPlainTextEdit(text, parent);
    } else if (kind == QLatin1String("QLineEdit")) {
        auto *e = new QLineEdit(text, parent);
        e->setAlignment(Qt::Alignment(c["align"].toInt()));
        w = e;
    } else if (kind == QLatin1String("QPushButton")) {
        w = new QPushButton(text, parent);
    } else if (kind == QLatin1String("QLabel")) {
        auto *l = new QLabel(text, parent);
        l->setAlignment(Qt::Alignment(c["align"].toInt()));
        l->setWordWrap(c["wrap"].toBool());
        w = l;
    } else if (kind == QLatin1String("QFrame")) {
        w = new QFrame(parent);
    } else {
        w = new QWidget(parent);
    }
    if (auto *f = qobject_cast<QFrame *>(w); f && c.contains("frame")) {
        f->setFrameStyle(c["frame"].toInt());
        f->setLineWidth(c["line"].toInt());
    }
    w->setGeometry(c["x"].toInt(), c["y"].toInt(), c["w"].toInt(), c["h"].toInt());
    w->setFont(fontOf(c));
    fill(w, c);
    // An explicit hide() keeps the control hidden when its window is shown later; the others
    // appear together with the window.
    if (c["hidden"].toBool())
        w->hide();
    return w;
}

} // namespace

QJsonObject describe(const QWidget *window)
{
    QJsonObject print{
        {"name", window->objectName()},
        {"title", window->windowTitle()},
        {"width", window->width()},
        {"height", window->height()},
        {"fill", window->autoFillBackground() ? window->palette().color(QPalette::Window).name() : QString()},
    };
    // In a main window the walk starts at the central widget, so the menu bar does not turn up
    // among the controls. The window itself is still passed on, as the origin of wx and wy.
    const QWidget *root = window;
    if (auto *main = qobject_cast<const QMainWindow *>(window)) {
        QJsonArray menus;
        // menuBar() creates an empty bar if the window has none, so the record of a main window
        // has "menus" in any case, perhaps as an empty list. build() tells the two sorts of window
        // apart by that key.
        for (QAction *menuAction : main->menuBar()->actions()) {
            QJsonArray items;
            // An entry of the bar without a menu is kept with an empty item list. Submenus are not
            // followed: just the text of their entry is recorded.
            if (QMenu *menu = menuAction->menu()) {
                for (QAction *item : menu->actions())
                    items.append(item->text());
            }
            menus.append(QJsonObject{{"title", menuAction->text()}, {"items", items}});
        }
        print.insert("menus", menus);
        root = main->centralWidget();
        print.insert("clientWidth", root->width());
        print.insert("clientHeight", root->height());
        print.insert("clientFill",
                     root->autoFillBackground() ? root->palette().color(QPalette::Window).name() : QString());
        print.insert("menuHeight", main->menuBar()->height());
    }
    QJsonArray controls;
    describeChildren(root, -1, window, controls);
    print.insert("controls", controls);
    return print;
}

// The window returned has no parent, so the caller owns it.
QWidget *build(const QJsonObject &print, Floor floor)
{
    const QJsonArray controls = print["controls"].toArray();
    const QSize size(print["width"].toInt(), print["height"].toInt());

    // Bare and Texts use a plain widget even for a window with menus; only Controls with recorded
    // menus needs the QMainWindow further down.
    if (floor != Floor::Controls || !print.contains("menus")) {
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("floor"));
        window->setWindowTitle(print["title"].toString());
        window->setFixedSize(size);
        if (floor == Floor::Bare)
            return window;
        if (floor == Floor::Texts) {
            // Menu titles stand in a row with 16 pixels between them. Widths of 30 and 40 put the
            // labels at 8 and 54: x goes from 0 to 46, and 8 is added.
            int x = 0;
            for (const QJsonValue &m : print["menus"].toArray()) {
                auto *l = new QLabel(withoutAccessKeys(m["title"].toString()), window);
                l->move(x + 8, 4);
                x += l->sizeHint().width() + 16;
            }
            for (const QJsonValue &v : controls) {
                const QJsonObject c = v.toObject();
                const QString text = withoutAccessKeys(c["text"].toString());
                bool shown = !c["hidden"].toBool();
                // Goes up the chain of parents until a hidden one is found or the root, -1, is
                // reached, because a hidden parent hides a control whose own flag is false.
                for (int p = c["parent"].toInt(); shown && p >= 0; p = controls[p]["parent"].toInt())
                    shown = !controls[p]["hidden"].toBool();
                if (text.isEmpty() || !shown)
                    continue;
                auto *l = new QLabel(text, window);
                // All labels are direct children of the window, hence the window coordinates.
                l->setGeometry(c["wx"].toInt(), c["wy"].toInt(), c["w"].toInt(), c["h"].toInt());
                l->setFont(fontOf(c));
                l->setWordWrap(c["wrap"].toBool());
            }
            return window;
        }
        // Controls of a plain window.
        QList<QWidget *> made;
        // made runs parallel to controls, hidden ones included, so a parent index can be used in
        // it directly.
        for (const QJsonValue &v : controls) {
            const QJsonObject c = v.toObject();
            const int p = c["parent"].toInt();
            made << control(c, p < 0 ? window : made.at(p));
        }
        return window;
    }

    auto *window = new QMainWindow;
    window->setObjectName(QStringLiteral("floor"));
    window->setWindowTitle(print["title"].toString());
    for (const QJsonValue &m : print["menus"].toArray()) {
        QMenu *menu = window->menuBar()->addMenu(m["title"].toString());
        for (const QJsonValue &item : m["items"].toArray())
            menu->addAction(item.toString());
    }
    auto *client = new QWidget;
    client->setFixedSize(print["clientWidth"].toInt(), print["clientHeight"].toInt());
    // fill() reads the key "fill", so the client's colour is wrapped in an object of that shape.
    const QJsonObject clientFill{{"fill", print["clientFill"]}};
    fill(client, clientFill);
    window->setCentralWidget(client);
    QList<QWidget *> made;
    for (const QJsonValue &v : controls) {
        const QJsonObject c = v.toObject();
        const int p = c["parent"].toInt();
        made << control(c, p < 0 ? client : made.at(p));
    }
    window->setFixedSize(size);
    return window;
}

// QMap keeps its keys sorted, so the kinds come out in alphabetical order whatever the order of
// the controls: two labels and a frame give "QFrame 1, QLabel 2".
QString census(const QJsonObject &print)
{
    QMap<QString, int> counts;
    for (const QJsonValue &v : print["controls"].toArray())
        ++counts[v["kind"].toString()];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

} // namespace blueprint
