#include "ui/accentkeyfilter.h"

#include "ui/module1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

AccentKeyFilter::AccentKeyFilter(QObject *parent)
    : QObject(parent)
{
}

void AccentKeyFilter::install(QWidget *box)
{
    box->installEventFilter(new AccentKeyFilter(box));
}

bool AccentKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A key held with Ctrl, Alt or Meta is a command, not a letter: the box gets it as it came.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = key->text();
    // The typed character decides, whatever keys made it (AltGr layouts included).
    if (typed.size() != 1)
        return false;
    char16_t code = typed.at(0).unicode();
    Module1::MapAccentKey(code);
    if (code == typed.at(0).unicode())
        return false;
    // The box must receive the letter itself, as if a Hungarian keyboard had typed it;
    // the letter is not in the table, so this filter lets the new event through.
    const QChar letter(code);
    QKeyEvent replaced(QEvent::KeyPress, letter.toUpper().unicode(),
                       key->modifiers() & Qt::ShiftModifier,
                       QString(letter), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}
