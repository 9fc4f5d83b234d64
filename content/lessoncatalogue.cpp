#include "content/lessoncatalogue.h"

namespace {

ExerciseKind kindOf(lesson::Kind kind)
{
    switch (kind) {
    case lesson::Kind::Sentences: return ExerciseKind::Sentences;
    case lesson::Kind::Conjugation: return ExerciseKind::Conjugation;
    case lesson::Kind::GapFill: break;
    }
    return ExerciseKind::GapFill;
}

// The built-in exercise whose window shows a lesson's exercise of that kind: its help says
// how a window of that kind is worked, whichever lesson fills it.
const CatalogueEntry &likeOf(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Sentences: return catalogue::entry(Exercise::Ex1);
    case ExerciseKind::Conjugation: return catalogue::entry(Exercise::Ex2a);
    case ExerciseKind::GapFill: break;
    }
    return catalogue::entry(Exercise::Ex4);
}

} // namespace

const char *LessonCatalogue::keep(const QString &text)
{
    m_texts.push_back(text.toUtf8());
    return m_texts.back().constData();
}

LessonCatalogue LessonCatalogue::builtIn(const lesson::Lesson &loaded)
{
    LessonCatalogue c;
    for (CatalogueEntry row : catalogue::entries()) {
        for (const lesson::Exercise &e : loaded.exercises) {
            if (e.id == QLatin1String(row.id)) {
                row.heading = c.keep(e.title);
                row.subHeading = c.keep(e.subtitle);
            }
        }
        c.m_rows.push_back(row);
    }
    return c;
}

LessonCatalogue LessonCatalogue::of(const lesson::Lesson &file)
{
    LessonCatalogue c;
    for (qsizetype i = 0; i < file.exercises.size(); ++i) {
        const lesson::Exercise &e = file.exercises.at(i);
        CatalogueEntry row{};
        row.key = Exercise{int(i)};
        row.id = c.keep(e.id);
        row.kind = kindOf(e.kind);
        row.windowName = likeOf(row.kind).windowName;
        // An id is letters and digits only, so its first one can be the access key.
        row.goToCaption = c.keep(QLatin1Char('&') + e.id);
        row.spokenName = row.id;
        row.heading = c.keep(e.title);
        row.subHeading = c.keep(e.subtitle);
        row.help = likeOf(row.kind).help;
        row.content = "";
        c.m_rows.push_back(row);
    }
    return c;
}
