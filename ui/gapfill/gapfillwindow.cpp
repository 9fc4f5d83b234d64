#include "ui/gapfill/gapfillwindow.h"

#include "core/diagnosis.h"
#include "kinds/gapreading.h"
#include "ui/accessibility.h"
#include "ui/answerbox.h"
#include "ui/host.h"
#include "ui/look.h"
#include "ui/module1.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

const QString GapFillWindow::completedText = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

namespace {

const QString restartCaption = QStringLiteral("&Restart");

// Lines from the top, pieces on a line from the left: the order in which the text reads.
bool readsBefore(const QPoint &a, const QPoint &b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

QFont textFont()
{
    return look::font(QStringLiteral("MS Serif"), 12, true);
}

} // namespace

GapFillWindow::GapFillWindow(Host &app, const GapFillDesign &design, const gaprules::GapRules &rules,
                             std::span<const CatalogueEntry> exercises, std::optional<Exercise> own)
    : ExerciseFrame(app, design.frame, exercises, own)
    , m_design(design)
    , m_rules(rules)
    , m_run(int(design.gaps.size()))
{
    // The layout places every gap of the content, and no other.
    Q_ASSERT(m_rules.gapCount() == int(design.gaps.size()));
    QWidget *c = client();
    // A flowing text is a white page of its own, which scrolls; the headings stay above it.
    if (design.textArea.isValid()) {
        m_scroller = new QScrollArea(c);
        m_scroller->setObjectName(QStringLiteral("textScroller"));
        m_scroller->setGeometry(design.textArea);
        m_scroller->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_scroller->setLineWidth(1);
        m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The gaps take the focus, not the page around them.
        m_scroller->setFocusPolicy(Qt::NoFocus);
        m_page = new QWidget;
        m_page->setObjectName(QStringLiteral("textPage"));
        m_page->resize(design.textSize);
        look::setBackground(m_page, QColor(0xFF, 0xFF, 0xFF));
        m_scroller->setWidget(m_page);
        accessibility::listShownChildrenOnly(m_page, [this] { makeRest(); });
    }
    const QFont buttonFont = look::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont headingFont = look::font(QStringLiteral("Arial"), 12, true);

    Text1.resize(gapCount());
    Text2.resize(gapCount());
    m_stemCount = int(std::count_if(m_rules.gaps().cbegin(), m_rules.gaps().cend(),
                                    [](const gaprules::Gap &g) { return g.stem.has_value(); }));
    if (m_page)
        setUpPage(headingFont);
    else
        setUpFixedLayout(headingFont);

    Command1 = look::button(c, QStringLiteral("Command1"), QStringLiteral("&Start"), QRect(0, 0, 73, 33), buttonFont);
    Command4 = look::button(c, QStringLiteral("Command4"), QLatin1String(design.solutionCaption),
                            QRect(72, 0, 73, 33), buttonFont);
    Command2 = look::button(c, QStringLiteral("Command2"), QStringLiteral("&Next"), design.nextPlace, buttonFont);
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    // A click on these leaves the focus in the gap, so only the button's own action runs,
    // as with Enter; otherwise the click would first check the gap it takes the focus from.
    for (QPushButton *b : {Command1, Command4, Command2})
        b->setFocusPolicy(Qt::TabFocus);
    setDefaultButton(Command2);

    // The gaps first, in reading order, the stem field just before its gap, then the
    // engine's buttons. Gaps made later take their places after the last one made.
    QList<QWidget *> order;
    for (int k = 0; k < gapCount(); ++k) {
        if (Text2[k])
            order << Text2[k];
        if (Text1[k])
            order << Text1[k];
    }
    order << Command1 << Command4 << Command2;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, &GapFillWindow::startClicked);
    connect(Command2, &QPushButton::clicked, this, &GapFillWindow::nextClicked);
    connect(Command4, &QPushButton::clicked, this, &GapFillWindow::solutionClicked);
    describeGaps();
    if (!Text1.isEmpty())
        Text1.first()->setFocus();

    // The load's own steps. RightCount starts at 0 by itself: it counts the locked gaps, and
    // none is locked yet.
    centre();
    toggleOnTop();
    setCaption(QString::fromUtf8(design.caption));
    disableOwnButton();
}

GapFillWindow::~GapFillWindow()
{
    // The page outlives this part of the window by a little; nothing is made for it then.
    if (m_page)
        accessibility::listShownChildrenOnly(m_page, {});
}

void GapFillWindow::setUpFixedLayout(const QFont &headingFont)
{
    QWidget *c = client();
    // Every piece of the text with what a screen reader reads of it, to be put in reading order.
    struct Placed {
        QWidget *widget;
        gapreading::Element element;
        bool inSentence;
    };
    QList<Placed> text;
    for (const TextPiece &p : m_design.pieces) {
        const QString name = QLatin1String(p.name);
        QLabel *l = nullptr;
        switch (p.kind) {
        case TextPiece::Piece:
            l = look::boxedLabel(c, name, p.text, p.place, textFont(), p.alignment, QColor(0xFF, 0xFF, 0xFF));
            accessibility::setLanguage(l, QStringLiteral("hu"));
            break;
        case TextPiece::Heading:
            l = look::label(c, name, p.text, p.place, headingFont, p.alignment);
            break;
        case TextPiece::SubHeading:
            l = look::label(c, name, p.text, p.place, headingFont, p.alignment);
            look::setBackground(l, m_design.frame.background);
            break;
        }
        text.append({l, {gapreading::Element::Text, p.text}, p.kind == TextPiece::Piece});
    }
    for (int k = 0; k < gapCount(); ++k) {
        QLineEdit *gap = makeGap(c, k);
        text.append({gap, {gapreading::Element::Gap, {}, endsWord(k)}, true});
    }
    for (int k = 0; k < gapCount(); ++k) {
        if (QLineEdit *field = makeStem(c, k))
            text.append({field, {gapreading::Element::Stem, field->text()}, true});
    }
    std::stable_sort(text.begin(), text.end(),
                     [](const Placed &a, const Placed &b) { return readsBefore(a.widget->pos(), b.widget->pos()); });
    QList<QWidget *> readingOrder;
    for (const Placed &p : text) {
        readingOrder << p.widget;
        if (p.inSentence)
            m_reading << p.element;
    }
    accessibility::setReadingOrder(c, readingOrder);
}

void GapFillWindow::setUpPage(const QFont &headingFont)
{
    QWidget *c = client();
    // The headings stand above the page, which reads as one piece after them.
    QList<QWidget *> readingOrder;
    for (qsizetype i = 0; i < qsizetype(m_design.pieces.size()); ++i) {
        const TextPiece &p = m_design.pieces[std::size_t(i)];
        switch (p.kind) {
        case TextPiece::Piece:
            m_pageItems.push_back({PageItem::Piece, int(i), p.place});
            break;
        case TextPiece::Heading:
            readingOrder << look::label(c, QLatin1String(p.name), p.text, p.place, headingFont, p.alignment);
            break;
        case TextPiece::SubHeading: {
            QLabel *l = look::label(c, QLatin1String(p.name), p.text, p.place, headingFont, p.alignment);
            look::setBackground(l, m_design.frame.background);
            readingOrder << l;
            break;
        }
        }
    }
    for (int k = 0; k < gapCount(); ++k) {
        m_pageItems.push_back({PageItem::Gap, k, m_design.gaps[std::size_t(k)].place});
        if (m_rules.gap(k).stem)
            m_pageItems.push_back({PageItem::Stem, k, stemPlace(k)});
    }
    std::stable_sort(m_pageItems.begin(), m_pageItems.end(), [](const PageItem &a, const PageItem &b) {
        return readsBefore(a.place.topLeft(), b.place.topLeft());
    });
    for (const PageItem &item : m_pageItems) {
        switch (item.kind) {
        case PageItem::Piece:
            m_reading << gapreading::Element{gapreading::Element::Text, m_design.pieces[std::size_t(item.index)].text};
            break;
        case PageItem::Gap:
            m_reading << gapreading::Element{gapreading::Element::Gap, {}, endsWord(item.index)};
            break;
        case PageItem::Stem:
            m_reading << gapreading::Element{gapreading::Element::Stem, m_rules.gap(item.index).stem->text};
            break;
        }
    }
    readingOrder << m_scroller;
    accessibility::setReadingOrder(c, readingOrder);

    // What is in sight when the window opens is made now, the first gap with it; the rest in
    // steps once the window has first been painted, or at once where something needs it.
    const int inSight = m_design.textArea.height();
    qsizetype shown = 0;
    while (shown < qsizetype(m_pageItems.size()) && m_pageItems[std::size_t(shown)].place.top() < inSight)
        ++shown;
    makePageItems(std::max(shown, firstGapItem() + 1));
    m_page->installEventFilter(this);
    connect(m_scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, &GapFillWindow::makeRest);
}

qsizetype GapFillWindow::firstGapItem() const
{
    for (qsizetype i = 0; i < qsizetype(m_pageItems.size()); ++i) {
        if (m_pageItems[std::size_t(i)].kind == PageItem::Gap)
            return i;
    }
    return qsizetype(m_pageItems.size()) - 1;
}

void GapFillWindow::makePageItems(qsizetype end)
{
    end = std::min(end, qsizetype(m_pageItems.size()));
    if (m_making || m_made >= end)
        return;
    const QScopedValueRollback making(m_making, true);
    // The focus chain: a new field comes after the last one made, before the buttons.
    QWidget *last = nullptr;
    for (qsizetype i = m_made - 1; i >= 0 && !last; --i) {
        const PageItem &item = m_pageItems[std::size_t(i)];
        if (item.kind == PageItem::Gap)
            last = Text1[item.index];
        else if (item.kind == PageItem::Stem)
            last = Text2[item.index];
    }
    for (; m_made < end; ++m_made) {
        const PageItem &item = m_pageItems[std::size_t(m_made)];
        QWidget *made = nullptr;
        QWidget *field = nullptr;
        switch (item.kind) {
        case PageItem::Piece: {
            const TextPiece &p = m_design.pieces[std::size_t(item.index)];
            made = look::label(m_page, QLatin1String(p.name), p.text, p.place, textFont(), p.alignment);
            accessibility::setLanguage(made, QStringLiteral("hu"));
            break;
        }
        case PageItem::Gap:
            made = field = makeGap(m_page, item.index);
            break;
        case PageItem::Stem:
            made = field = makeStem(m_page, item.index);
            break;
        }
        if (m_page->isVisible())
            made->show();
        m_pageOrder << made;
        if (field) {
            if (last)
                QWidget::setTabOrder(last, field);
            last = field;
        }
    }
    accessibility::setReadingOrder(m_page, m_pageOrder);
    if (m_made == qsizetype(m_pageItems.size()))
        m_page->removeEventFilter(this);
}

void GapFillWindow::makeRest()
{
    if (m_page && m_made < qsizetype(m_pageItems.size())) {
        makePageItems(qsizetype(m_pageItems.size()));
        describeGaps();
    }
}

void GapFillWindow::makeNextStep()
{
    // A few milliseconds at a time, so that keys typed meanwhile are answered between steps.
    constexpr qsizetype step = 160;
    if (!m_page || m_made >= qsizetype(m_pageItems.size()))
        return;
    makePageItems(m_made + step);
    describeGaps();
    if (m_made < qsizetype(m_pageItems.size()))
        QMetaObject::invokeMethod(this, &GapFillWindow::makeNextStep, Qt::QueuedConnection);
}

bool GapFillWindow::restMadeOnceShown = true;

void GapFillWindow::setRestMadeOnceShown(bool made)
{
    restMadeOnceShown = made;
}

bool GapFillWindow::isTextMade() const
{
    return !m_page || m_made == qsizetype(m_pageItems.size());
}

bool GapFillWindow::focusNextPrevChild(bool next)
{
    // Tab goes through every gap of the text, those not made yet too.
    makeRest();
    return ExerciseFrame::focusNextPrevChild(next);
}

QRect GapFillWindow::stemPlace(int gap) const
{
    const QRect place = m_design.gaps[std::size_t(gap)].stemPlace;
    return place.isValid() ? place : m_design.stemPlace;
}

bool GapFillWindow::endsWord(int gap) const
{
    // A left-aligned gap takes an ending, which joins the word before it.
    return (m_design.gaps[std::size_t(gap)].alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

QLineEdit *GapFillWindow::makeGap(QWidget *parent, int k)
{
    const GapPlace &g = m_design.gaps[std::size_t(k)];
    auto *gap = new QLineEdit(parent);
    gap->setObjectName(QStringLiteral("Text1(%1)").arg(k));
    gap->setGeometry(g.place);
    gap->setFont(textFont());
    gap->setAlignment(g.alignment);
    answerbox::setUp(gap);
    gap->installEventFilter(this);
    Text1[k] = gap;
    setOpenLook(k);
    return gap;
}

QLineEdit *GapFillWindow::makeStem(QWidget *parent, int k)
{
    const std::optional<gaprules::Stem> &stem = m_rules.gap(k).stem;
    if (!stem)
        return nullptr;
    auto *field = new QLineEdit(stem->text, parent);
    Text2[k] = field;
    // One stem field is Text2, as it has always been; several are told apart by their gap.
    field->setObjectName(m_stemCount == 1 ? QStringLiteral("Text2") : QStringLiteral("Text2(%1)").arg(k));
    field->setGeometry(stemPlace(k));
    field->setFont(textFont());
    field->setAlignment(Qt::AlignRight);
    // A plain white field, not the window's grey that it would inherit.
    look::setBackground(field, QColor(0xFF, 0xFF, 0xFF));
    answerbox::setUp(field);
    const int gap = k + 1;
    accessibility::describe(field, QStringLiteral("stem of gap %1 of %2").arg(gap).arg(gapCount()),
                            QStringLiteral("The word that gap %1 completes, read together with it; "
                                           "change it where the ending needs it.")
                                .arg(gap));
    connect(field, &QLineEdit::textChanged, this, &GapFillWindow::describeGaps);
    return field;
}

QString GapFillWindow::stemText(int gap) const
{
    if (Text2[gap])
        return Text2[gap]->text();
    const std::optional<gaprules::Stem> &stem = m_rules.gap(gap).stem;
    return stem ? stem->text : QString();
}

gapreading::GapShows GapFillWindow::showsOf(int gap) const
{
    // A gap not made yet is as every gap starts: open and empty.
    return {m_run.isLocked(gap), Text1[gap] ? Text1[gap]->text() : QString()};
}

void GapFillWindow::describeGaps()
{
    // The stem fields read as they stand now; they come in the order of their gaps.
    int stemGap = -1;
    for (gapreading::Element &e : m_reading) {
        if (e.kind != gapreading::Element::Stem)
            continue;
        do
            ++stemGap;
        while (stemGap < gapCount() && !m_rules.gap(stemGap).stem);
        if (stemGap < gapCount())
            e.text = stemText(stemGap);
    }
    QList<gapreading::GapShows> shows;
    for (int k = 0; k < gapCount(); ++k)
        shows << showsOf(k);
    const QStringList sentences = gapreading::sentencesAround(m_reading, gapCount(), shows);
    for (int k = 0; k < gapCount(); ++k) {
        QString description = sentences[k];
        // The focus comes to this gap from the one before, past the stem field.
        if (m_rules.gap(k).stem)
            description += QStringLiteral(" The word before the gap changes too: it is in the field just before "
                                          "the gap, Shift+Tab.");
        // A gap not made yet is described as it is made.
        if (Text1[k])
            accessibility::describe(Text1[k], gapreading::gapName(k, gapCount(), shows[k]), description);
    }
}

bool GapFillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Paint && restMadeOnceShown && !m_restQueued) {
        // After this paint, with the window on the screen.
        m_restQueued = true;
        QMetaObject::invokeMethod(this, &GapFillWindow::makeNextStep, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const qsizetype gap = Text1.indexOf(qobject_cast<QLineEdit *>(watched));
        if (gap >= 0) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (event->type() == QEvent::FocusIn)
                gapGotFocus(int(gap), reason);
            else
                gapLostFocus(reason);
        }
    }
    return ExerciseFrame::eventFilter(watched, event);
}

namespace {

// A message box, another window, a menu (by mouse, Alt or an access key) or an access key
// shared by two controls moves the focus without the learner going to another gap.
bool isPassingFocus(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

void GapFillWindow::gapGotFocus(int gap, Qt::FocusReason reason)
{
    // The focus coming back that way may return to a gap that the check is about to leave.
    if (isPassingFocus(reason))
        return;
    m_run.setCurrentGap(gap);
    if (m_scroller)
        m_scroller->ensureWidgetVisible(Text1[gap], 8, 8);
}

void GapFillWindow::gapLostFocus(Qt::FocusReason reason)
{
    // Checking then would open box after box for one wrong answer, or lock a gap unasked.
    if (isPassingFocus(reason))
        return;
    if (m_rules.gap(currentGap()).isCheckedOnLeaving(Text1[currentGap()]->text()))
        nextClicked();
}

void GapFillWindow::startClicked()
{
    makeRest();
    if (m_run.start()) {
        for (int k = 0; k < gapCount(); ++k) {
            Text1[k]->setEnabled(true);
            Text1[k]->clear();
            setOpenLook(k);
        }
        accessibility::describe(client(), QString(), QString());
        describeGaps();
    }
    Command2->setEnabled(true);
    Command4->setEnabled(true);
    for (int k = 0; k < gapCount(); ++k) {
        if (Text2[k])
            Text2[k]->setText(m_rules.gap(k).stem->text);
    }
    // A locked gap 0 cannot take the focus, which then stays where it was.
    const bool focusStays = Text1.first()->hasFocus();
    Text1.first()->setFocus();
    // Started from the gap itself, nothing moves; a screen reader hears where the text begins.
    if (focusStays)
        accessibility::announce(client(), Text1.first()->accessibleName() + QStringLiteral(". ")
                                              + Text1.first()->accessibleDescription());
}

void GapFillWindow::nextClicked()
{
    // A check in progress is not entered again from its own focus moves.
    if (m_checking)
        return;
    // dodo may move on to a gap that is not made yet.
    makeRest();
    const QScopedValueRollback checking(m_checking, true);
    const int gap = currentGap();
    switch (m_run.check(m_rules, Text1[gap]->text(), stemText(gap))) {
    case gapfill::Run::Outcome::Ignored:
        break;
    case gapfill::Run::Outcome::Wrong:
        Hiba();
        break;
    case gapfill::Run::Outcome::Right:
    case gapfill::Run::Outcome::Completed:
        Oke();
        break;
    }
}

void GapFillWindow::Hiba()
{
    const int gap = currentGap();
    const QString stem = stemText(gap);
    const gaprules::Compared c = m_rules.gap(gap).compared(Text1[gap]->text(), stem);
    // A gap stays open through any number of tries; what was typed before this one is done with.
    answerbox::forgetEdits(Text1[gap]);
    if (Text2[gap])
        answerbox::forgetEdits(Text2[gap]);
    beep();
    message(QMessageBox::Warning, m().MsgWrong, diagnosis::diagnose(c.answer, c.accepted, m_rules.context(gap)).text);
    Text1[gap]->setFocus();
}

void GapFillWindow::Oke()
{
    // The run has locked the gap already; the field follows once the focus has left it.
    const int gap = currentGap();
    const bool completed = m_run.isCompleted();
    setLockedLook(gap);
    // Renamed while it still has the focus, so that a screen reader says that it is done,
    // and then where the focus goes.
    describeGaps();
    if (completed)
        accessibility::describe(client(), QStringLiteral("Exercise completed: %1 of %1 gaps right").arg(gapCount()),
                                completedText);
    // The focus leaves the gap before it is locked: locking the focused gap would make the
    // toolkit move the focus on by itself, to a gap or button that dodo did not choose.
    // Once the last gap is right the focus waits on the window, not on Restart, where one
    // more habitual Enter would wipe the finished text.
    if (completed)
        client()->setFocus(Qt::OtherFocusReason);
    else
        dodo();
    Text1[gap]->setEnabled(false);
    if (completed) {
        message(QMessageBox::Critical, completedText, m_run.tally().summary(gapCount(), diagnosis::Unit::Gaps));
        Command1->setText(restartCaption);
        Command2->setEnabled(false);
        Command4->setEnabled(false);
    }
}

void GapFillWindow::dodo()
{
    // The run names the new gap before the focus moves, so the focus-lost step of the gap the
    // focus leaves looks at the gap that receives it.
    m_run.moveToNextOpenGap();
    Text1[currentGap()]->setFocus();
}

void GapFillWindow::solutionClicked()
{
    makeRest();
    m_run.solutionShown();
    message(QMessageBox::Warning, m_rules.solution(currentGap()));
    Text1[currentGap()]->setFocus();
}

void GapFillWindow::setOpenLook(int gap)
{
    const GapColours &c = m_design.colours[std::size_t(m_rules.gap(gap).look)];
    look::setBackground(Text1[gap], c.openBackground);
    if (c.openText.isValid())
        look::setTextColour(Text1[gap], c.openText);
}

void GapFillWindow::setLockedLook(int gap)
{
    const GapColours &c = m_design.colours[std::size_t(m_rules.gap(gap).look)];
    look::setBackground(Text1[gap], c.lockedBackground);
    if (c.lockedText.isValid()) {
        look::setTextColour(Text1[gap], c.lockedText);
        return;
    }
    // Otherwise the grey text of a disabled field, dark enough to read on the light gap
    // colours (the style's own is barely visible there).
    QPalette p = Text1[gap]->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    Text1[gap]->setPalette(p);
}
