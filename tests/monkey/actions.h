// One step of the monkey and the line it is written as, so that a run can be replayed.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

struct Action {
    enum Kind {
        Click,    // a mouse click on a control of a window
        Key,      // one key stroke, with its modifiers, to the focused window
        Type,     // a text typed key by key
        Paste,    // a text put on the clipboard, then Ctrl+V
        Menu,     // a click on a menu's title in a window's menu bar
        Item,     // a click on an item of the open menu
        Box,      // an answer to the open message box
        CloseBox, // the close box of a window's title bar
        Wait,     // the event loop runs for a while before the next step
        Busy,     // the program is busy: the event loop is blocked for a while
    };
    // The ways a learner answers a message box.
    enum BoxWay { Enter, Escape, Space, ClickOk, TitleClose, CloseCall };

    Kind kind = Wait;
    QString window;  // Click, Menu, CloseBox: the window's objectName
    QString target;  // Click: the control's objectName; Menu, Item: the menu's or item's objectName
    QPoint at;       // Click: the point within the control
    int key = 0;     // Key
    Qt::KeyboardModifiers modifiers;
    QString text;    // Key: the key's text; Type, Paste: the text
    int table = -1;  // Paste: the entry of the bad-input table, or -1 for text
    BoxWay way = Enter;
    int ms = 0;      // Wait, Busy
    // When the step was taken, in ms from the start of the run; a replay keeps to it, so
    // that the program's own timers meet the steps as they did.
    qint64 time = -1;

    QString toLine() const;
    static std::optional<Action> fromLine(const QString &line);
    // A short readable form for reports; long texts are cut.
    QString describe() const;
};

// A recorded run: the seed of the program's random draws and the steps in order.
struct ActionList {
    quint64 seed = 0;
    QList<Action> actions;
    // From a run's own record: the steps that found nothing to act on, and the steps at
    // which the program had just started afresh.
    QList<bool> skipped;
    QList<int> starts;

    bool save(const QString &path) const;
    static std::optional<ActionList> load(const QString &path, QString *error = nullptr);
};

// The header of a list file, before its steps.
QString actionListHeader(quint64 seed);

// Tokens hold any UTF-16 text, lone surrogates included: unsafe units become %XXXX.
QString encodeToken(const QString &text);
QString decodeToken(const QString &token);
