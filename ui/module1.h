// The state and small operations that all windows of one run share.
#pragma once

#include "core/accentkeys.h"

#include <QString>
#include <QtGlobal>

class QAction;
class QMenu;
class QWidget;

class Module1 {
public:
    QString MsgWrong;
    QString TitleText;
    QString MsgCapitals;
    QString MsgFullStop;
    QString MsgDone;
    const QString CrLf = QStringLiteral("\r\n");
    int AboutSeen = 0;
    qint16 ConjMode = 0;  // 2 = exercise 2/a, 3 = exercise 2/b

    // Resets every text, TitleText included, to its base value.
    void InitMessages();

    // Replaces an English-keyboard key by the Hungarian letter it stands for.
    static void MapAccentKey(char16_t &key);

    static void CenterForm(QWidget *window);
    static void ToggleOnTop(QWidget *window, QAction *mnuOntop);
};

// Adds a window's Options > OnTop item (mnuOntop), unmarked, wired to ToggleOnTop.
QAction *addOnTopItem(QMenu *menu, const QString &caption, QWidget *window);
