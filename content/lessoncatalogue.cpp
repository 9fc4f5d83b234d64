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

// The help of the built-in exercise of the same kind: it says how a window of that kind is
// worked, whichever lesson fills it.
std::array<const char *, 4> helpOf(ExerciseKind kind)
{
    for (const CatalogueEntry &e : catalogue::entries()) {
        if (e.kind == kind)
            return e.help;
    }
    return {nullptr, nullptr, nullptr, nullptr};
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
        row.windowName = "";
        // An id is letters and digits only, so its first one can be the access key.
        row.goToCaption = c.keep(QLatin1Char('&') + e.id);
        row.spokenName = row.id;
        row.heading = c.keep(e.title);
        row.subHeading = c.keep(e.subtitle);
        row.kind = kindOf(e.kind);
        row.help = helpOf(row.kind);
        row.content = "";
        c.m_rows.push_back(row);
    }
    return c;
}
