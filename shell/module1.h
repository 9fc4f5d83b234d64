// The state and small operations that all windows of one run share.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class QAction;
class QMenu;
class QWidget;

// A key of an English keyboard and the Hungarian letter it types in an answer box.
struct AccentKey {
    char16_t typed;
    char16_t letter;
};

// Unshifted keys give the small letters, their US-keyboard Shift forms the capitals; the
// order is the one in which the keys are tried.
inline constexpr std::array<AccentKey, 18> AccentKeys{{
    {u'\'', u'\u00E1'}, {u';', u'\u00E9'}, {u'`', u'\u00ED'}, {u'\\', u'\u0171'},
    {u'[', u'\u0151'},  {u'-', u'\u00FC'}, {u'0', u'\u00F6'}, {u']', u'\u00FA'},
    {u'=', u'\u00F3'},  {u'"', u'\u00C1'}, {u':', u'\u00C9'}, {u'~', u'\u00CD'},
    {u'|', u'\u0170'},  {u'{', u'\u0150'}, {u'_', u'\u00DC'}, {u')', u'\u00D6'},
    {u'}', u'\u00DA'},  {u'+', u'\u00D3'},
}};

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
