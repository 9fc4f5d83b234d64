// The window of a gap-fill text: gaps that are checked, locked and counted in turn, laid
// out by the text's table (gapfilllayouts) and checked by its rules.
#pragma once

#include "core/diagnosis.h"
#include "kinds/gapfillrun.h"
#include "kinds/gapreading.h"
#include "kinds/gaprules.h"
#include "ui/frame/exerciseframe.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QLineEdit;
class QPushButton;
class QScrollArea;

// The alignments of the texts' pieces: a single line at the top of its box.
inline constexpr Qt::Alignment pieceLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment pieceCentre = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment pieceRight = Qt::AlignRight | Qt::AlignTop;

// One fixed text piece (or heading) of the window.
struct TextPiece {
    enum Kind {
        Piece,      // white, thin border, "MS Serif" 12 bold
        Heading,    // transparent, no border, "Arial" 12 bold
        SubHeading, // the window's background, no border, "Arial" 12 bold
    };
    const char *name = "";
    QRect place{};
    Qt::Alignment alignment = pieceLeft;
    Kind kind = Piece;
    QString text{}; // blanks exactly as shown
};

// The colours of one group of gaps; an invalid text colour leaves the style's own.
struct GapColours {
    QColor openBackground{};
    QColor openText{};
    QColor lockedBackground{};
    QColor lockedText{};
};

// Where one gap stands and how its text aligns; its group of colours is the gap's own.
struct GapPlace {
    QRect place{};
    Qt::Alignment alignment = Qt::AlignCenter;
    // The stem field in front of this gap, where a text has more than one; otherwise the
    // design's stemPlace.
    QRect stemPlace{};
};

// Where and how the gap-fill windows differ; what the gaps accept is the rules' matter.
struct GapFillDesign {
    const FrameDesign &frame;
    const char *solutionCaption = "";
    QRect nextPlace{};
    std::span<const TextPiece> pieces{};
    std::span<const GapPlace> gaps{};
    std::span<const GapColours> colours{}; // indexed by each gap's look
    const char *caption = "";              // after the title: " 3."
    QRect stemPlace{}; // the stem field's, where the rules have a stem
    // A text laid out to flow: its pieces, gaps and stem fields stand inside this part of the
    // window, on a page of textSize that scrolls where it is taller. Invalid: every piece
    // stands in the window itself at its place.
    QRect textArea{};
    QSize textSize{};
};

class GapFillWindow : public ExerciseFrame {
    Q_OBJECT
public:
    static const QString completedText;

    // exercises: the go-to row's, the whole catalogue but where a test gives its own.
    GapFillWindow(Host &app, const GapFillDesign &design, const gaprules::GapRules &rules,
                  std::span<const CatalogueEntry> exercises = catalogue::entries(),
                  std::optional<Exercise> own = std::nullopt);
    ~GapFillWindow() override;

    // The gap being worked on: the last one to take the focus, or the one dodo moved on to.
    int currentGap() const { return m_run.currentGap(); }
    // The right answers since the window opened or restarted: the locked gaps.
    int rightCount() const { return m_run.rightCount(); }
    int gapCount() const { return m_run.gapCount(); }
    const gapfill::Run &run() const { return m_run; }
    // What the gaps accept.
    const gaprules::GapRules &rules() const { return m_rules; }
    // Where a flowing text scrolls; null for a window laid out by its table.
    QScrollArea *textScroller() const { return m_scroller; }
    // Whether every piece, gap and stem field of the text is made: a flowing text makes what
    // is in sight first, the rest in steps once it is shown, or at once where something needs it.
    bool isTextMade() const;
    // Tests hold the rest back, to see it made where it is needed; on by default.
    static void setRestMadeOnceShown(bool made);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void dodo();
    void Hiba();
    void Oke();

    void startClicked();
    void nextClicked();
    void solutionClicked();
    void gapGotFocus(int gap, Qt::FocusReason reason);
    void gapLostFocus(Qt::FocusReason reason);

    // Each gap's name and sentence for a screen reader, as the gaps stand now.
    void describeGaps();
    gapreading::GapShows showsOf(int gap) const;
    void setOpenLook(int gap);
    void setLockedLook(int gap);

    void setUpFixedLayout(const QFont &headingFont);
    void setUpPage(const QFont &headingFont);
    QLineEdit *makeGap(QWidget *parent, int gap);
    QLineEdit *makeStem(QWidget *parent, int gap); // null for a gap without a stem
    QRect stemPlace(int gap) const;
    bool endsWord(int gap) const;

    // A flowing text's page is made in reading order: the pieces, gaps and stem fields up
    // to end, then all of them.
    struct PageItem {
        enum Kind { Piece, Gap, Stem } kind;
        int index; // of the design's piece, or the gap
        QRect place;
    };
    qsizetype firstGapItem() const;
    void makePageItems(qsizetype end);
    void makeRest();
    void makeNextStep();
    static bool restMadeOnceShown;

    const GapFillDesign &m_design;
    gaprules::GapRules m_rules;

    QPushButton *Command1; // Start/Restart
    QPushButton *Command2; // Next
    QPushButton *Command4; // Solution
    QList<QLineEdit *> Text1;
    // The stem field in front of each gap, null for a gap without one.
    QList<QLineEdit *> Text2;
    QString stemText(int gap) const;
    QScrollArea *m_scroller = nullptr;
    QWidget *m_page = nullptr;
    int m_stemCount = 0;
    std::vector<PageItem> m_pageItems; // in reading order
    qsizetype m_made = 0;              // how many of them
    QList<QWidget *> m_pageOrder;      // those made, in reading order
    bool m_making = false;
    bool m_restQueued = false;

    // The locked gaps, the current one, the tally: what happens next is decided there.
    gapfill::Run m_run;
    // A check runs to its end before another may start: the focus moves it makes itself
    // (Hiba's return, dodo, Oke's) are not the learner leaving a gap.
    bool m_checking = false;
    // The text in reading order, as its sentences are read.
    QList<gapreading::Element> m_reading;
};
