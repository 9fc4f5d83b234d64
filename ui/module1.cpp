#include "ui/module1.h"

#include "platform/setwindowpos.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <cmath>

void Module1::InitMessages()
{
    MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    TitleText = QStringLiteral("  Vidoma!  ---  2. lecke:");
    MsgCapitals = QStringLiteral("Attention to capital letters!");
    MsgDone = QStringLiteral("This exercise has been accomplished. If you want to restart it, "
                             "click on the \"Restart\" button.");
    MsgFullStop = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
}

void Module1::MapAccentKey(char16_t &key)
{
    mapAccentKey(key);
}

namespace {

void centre(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // Computed in single precision and rounded as an assignment to a whole number rounds.
    const float left = (float(area.width()) - float(outer.width())) / 2.0f;
    const float top = (float(area.height()) - float(outer.height())) / 2.0f;
    window->move(area.x() + int(std::nearbyint(left)), area.y() + int(std::nearbyint(top)));
}

// The title bar and borders are known only once the window is on screen; until then the
// outer rectangle is the inner one, so the window is centred again as it appears.
class CentreOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            centre(static_cast<QWidget *>(watched));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void Module1::CenterForm(QWidget *window)
{
    if (!window->isVisible()) {
        // Before the window is shown its size may still be pending in the layout.
        window->adjustSize();
        window->installEventFilter(new CentreOnShow(window));
    }
    centre(window);
}

void Module1::ToggleOnTop(QWidget *window, QAction *mnuOntop)
{
    if (!mnuOntop->isChecked()) {
        winpos::SetWindowPos(window, winpos::InsertAfter::TopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize);
        mnuOntop->setChecked(true);
    } else {
        winpos::SetWindowPos(window, winpos::InsertAfter::NoTopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize);
        mnuOntop->setChecked(false);
    }
}

QAction *addOnTopItem(QMenu *menu, const QString &caption, QWidget *window)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("mnuOntop"));
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, window, [item, window] {
        // Qt has already flipped the mark; the toggle decides from the mark as it was.
        item->setChecked(!item->isChecked());
        Module1::ToggleOnTop(window, item);
    });
    if (!winpos::topMostAvailable()) {
        // A mark that changes nothing would mislead; the learner is told why it is grey.
        item->setEnabled(false);
        item->setToolTip(QStringLiteral("Not available on Wayland: there the desktop alone decides which windows "
                                        "stay on top. Start Vidoma! with QT_QPA_PLATFORM=xcb to use it."));
        menu->setToolTipsVisible(true);
    }
    return item;
}
