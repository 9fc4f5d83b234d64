// KVTML 2, the vocabulary files of KDE's language programs: entries with a translation per
// language, verbs with their conjugated forms. Real files often break the format's own DTD
// (elements missing, in another order or unknown), so nothing but the entries' texts is
// relied on.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"
#include "import/xmltree.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace import {

namespace {

using xml::Node;

struct Language {
    QString id;
    QString name;
    QString locale;

    // Used in messages: "Hungarian (hu)" with both name and locale, one of them alone if the other
    // is missing, and "#1" for a language known by its id 1 only.
    QString shown() const
    {
        if (name.isEmpty())
            return locale.isEmpty() ? u"#"_s + id : locale;
        return locale.isEmpty() ? name : u"%1 (%2)"_s.arg(name, locale);
    }
    // Case is ignored, and the locale also matches by its part before the first hyphen or
    // underscore: "en" finds "en_GB", but "en_US" does not.
    bool is(const QString &wanted) const
    {
        const auto same = [&](const QString &s) { return !s.isEmpty() && s.compare(wanted, Qt::CaseInsensitive) == 0; };
        return same(locale) || same(name) || same(id)
               || (!locale.isEmpty() && locale.section(QRegularExpression(u"[-_]"_s), 0, 0).compare(wanted, Qt::CaseInsensitive) == 0);
    }
};

// The <text> child is preferred, since the element may hold other children whose text does not
// belong to the word. Null gives an empty string, which the callers treat like a missing word.
QString textOf(const Node *n)
{
    if (!n)
        return {};
    if (const Node *t = n->child(u"text"_s))
        return plain::line(t->allText());
    return plain::line(n->allText());
}

// A person's form: the element's own text, or that of its first child that has one (the
// third person is given per gender in some files).
QString formOf(const Node *n)
{
    // The search goes depth first through the child elements. An element that has children, none
    // of them with a form, gives an empty string even if loose text stands between them; its own
    // text counts only when it has no child elements.
    if (!n)
        return {};
    bool elements = false;
    for (const Node &c : n->children) {
        if (c.isText())
            continue;
        elements = true;
        if (const QString f = formOf(&c); !f.isEmpty())
            return f;
    }
    return elements ? QString() : plain::line(n->allText());
}

// Matching by the start of the name takes in the variants per gender. An element without a usable
// form is passed over, so a filled one further on is still found; null means that there is none,
// and formOf accepts that.
const Node *thirdPerson(const Node &singular)
{
    for (const Node &c : singular.children) {
        if (c.name.startsWith(u"thirdperson"_s) && !formOf(&c).isEmpty())
            return &c;
    }
    return nullptr;
}

// "hu_HU" becomes "hu-HU". A locale that does not fit the pattern, such as "hungarian" with its
// nine letters, gives an empty string instead of a wrong tag.
QString bcp47(QString locale)
{
    locale.replace(u'_', u'-');
    // A primary language of two or three letters, as ISO 639 and the lesson format have it.
    static const QRegularExpression tag(u"^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"_s);
    return tag.match(locale).hasMatch() ? locale : QString();
}

} // namespace

FileResult readKvtml(const QByteArray &data, const QString &name, const Options &options)
{
    FileResult result;
    const std::optional<xml::Document> file = xmlFile(data, u"kvtml"_s, u"not a KVTML file"_s, result);
    if (!file)
        return result;
    const xml::Document &doc = *file;
    const Node *information = doc.root.child(u"information"_s);
    const QString title = information ? textOf(information->child(u"title"_s)) : QString();
    result.title = title.isEmpty() ? titleFromName(name) : title;

    QList<Language> languages;
    if (const Node *ids = doc.root.child(u"identifiers"_s)) {
        for (const Node *i : ids->childrenNamed(u"identifier"_s))
            languages.append({i->attribute(u"id"_s), textOf(i->child(u"name"_s)), textOf(i->child(u"locale"_s))});
    }
    QStringList known;
    for (const Language &l : languages)
        known << l.shown();
    // The first match in file order wins. `other` is the id already taken for the opposite side,
    // so that a word is not asked for in its own language. The pointer returned points into
    // `languages`, which must not change from here on.
    const auto pick = [&](const QString &wanted, const QString &other) -> const Language * {
        for (const Language &l : languages) {
            if (l.is(wanted) && l.id != other)
                return &l;
        }
        return nullptr;
    };
    // By default the learner types the lesson's language, Hungarian.
    const Language *to = pick(options.to.isEmpty() ? u"hu"_s : options.to, QString());
    // A language asked for by name must exist, or the file is refused. The default may be missing:
    // then the second language is taken, or the first if it is the only one. A file with English
    // and German, in that order, thus asks for the German word.
    if (!to && !options.to.isEmpty()) {
        result.refused = u"the file has no language \"%1\" (it has %2)"_s.arg(options.to, known.join(u", "_s));
        return result;
    }
    if (!to && languages.size() >= 2)
        to = &languages.at(1);
    if (!to && !languages.isEmpty())
        to = &languages.at(0);
    // Unless one is asked for, this is the first language whose id differs from that of `to`. It
    // stays null in a file with a single language, which is no reason to refuse it: verbs can
    // still be conjugated without a prompt.
    const Language *from = nullptr;
    if (!options.from.isEmpty()) {
        from = pick(options.from, to ? to->id : QString());
        if (!from) {
            result.refused = u"the file has no language \"%1\" (it has %2)"_s.arg(options.from, known.join(u", "_s));
            return result;
        }
    } else {
        for (const Language &l : languages) {
            if (!to || l.id != to->id) {
                from = &l;
                break;
            }
        }
    }
    // Past this check `to` is not null, and the code below uses it without testing again.
    if (!to) {
        result.refused = u"the file names no language (no <identifier>)"_s;
        return result;
    }
    result.language = bcp47(to->locale);

    // Synonyms kept as pairs of entries at the end of the file.
    QHash<QString, QStringList> synonymsOf; // "entry/translation" -> the other entries' ids
    // Each word of a pair is listed under every other one, keyed by entry and translation id: a
    // pair of entries 4 and 9, both in translation 1, gives "4/1" -> "9/1" and "9/1" -> "4/1". The
    // lists grow with the square of the number of words, hence the limit on a pair's size.
    if (const Node *synonyms = doc.root.child(u"synonym"_s)) {
        for (const Node *pair : synonyms->childrenNamed(u"pair"_s)) {
            QStringList members;
            const QList<const Node *> inPair = pair->childrenNamed(u"entry"_s);
            // A pair is two words, or a handful; no more are joined than a gap could list.
            if (inPair.size() > 20)
                continue;
            for (const Node *e : inPair) {
                for (const Node *t : e->childrenNamed(u"translation"_s))
                    members << e->attribute(u"id"_s) + u'/' + t->attribute(u"id"_s);
            }
            for (const QString &m : members) {
                for (const QString &other : members) {
                    if (other != m)
                        synonymsOf[m] << other;
                }
            }
        }
    }
    // Filled in a pass of its own before any question is made, because a synonym may point to an
    // entry further down the file.
    QHash<QString, QString> texts; // "entry/translation" -> text
    const Node *entries = doc.root.child(u"entries"_s);
    if (entries) {
        for (const Node *e : entries->childrenNamed(u"entry"_s)) {
            for (const Node *t : e->childrenNamed(u"translation"_s))
                texts.insert(e->attribute(u"id"_s) + u'/' + t->attribute(u"id"_s), textOf(t));
        }
    }

    // In the same order as `forms` below; the loop over the three persons uses one index for both.
    const QStringList persons = {u"én"_s, u"te"_s, u"ő"_s};
    if (entries) {
        for (const Node *e : entries->childrenNamed(u"entry"_s)) {
            Question q;
            q.where = QString::number(e->line);
            q.group = result.title;
            const Node *answer = nullptr;
            const Node *prompt = nullptr;
            for (const Node *t : e->childrenNamed(u"translation"_s)) {
                if (t->attribute(u"id"_s) == to->id)
                    answer = t;
                else if (from && t->attribute(u"id"_s) == from->id)
                    prompt = t;
            }
            // This comes before the test for a verb, since a conjugation needs the word too, as
            // its stem.
            if (!answer || textOf(answer).isEmpty()) {
                q.skipped = u"the entry has no %1 word"_s.arg(to->shown());
                result.questions << q;
                continue;
            }
            // A verb with its forms becomes items of a conjugation exercise.
            const QList<const Node *> conjugations = answer->childrenNamed(u"conjugation"_s);
            const Node *singular = nullptr;
            QString tense;
            for (const Node *c : conjugations) {
                // The first conjugation that has a singular is used, and the tense must come from
                // that same element to fit the forms.
                if (const Node *s = c->child(u"singular"_s)) {
                    singular = s;
                    tense = textOf(c->child(u"tense"_s));
                    break;
                }
            }
            if (singular) {
                q.kind = lesson::Kind::Conjugation;
                q.group = tense.isEmpty() ? u"Conjugate the verbs."_s : u"Conjugate the verbs: %1."_s.arg(tense);
                const QString stem = textOf(answer);
                const Node *forms[] = {singular->child(u"firstperson"_s), singular->child(u"secondperson"_s),
                                       thirdPerson(*singular)};
                // A missing form costs only its own item: the verb keeps the others, and a note
                // names the person left out.
                for (int p = 0; p < 3; ++p) {
                    const QString form = formOf(forms[p]);
                    if (form.isEmpty())
                        noteOnce(q, u"it has no form for %1"_s.arg(persons.at(p)));
                    else
                        q.items.append({persons.at(p), stem, form, {}});
                }
                if (conjugations.size() > 1)
                    noteOnce(q, u"only its first tense is imported"_s);
                // All the tenses are looked through here, not just the one used, so a plural in a
                // later tense is noted as well.
                for (const Node *c : conjugations) {
                    if (c->child(u"plural"_s) || c->child(u"dual"_s)) {
                        noteOnce(q, u"its plural forms are not imported"_s);
                        break;
                    }
                }
                result.questions << q;
                continue;
            }
            // The prompt is checked only after the verbs have been dealt with, as they do not need
            // one. With `from` null no translation can have matched, so the reason speaks of the
            // whole file instead of the entry.
            if (!prompt || textOf(prompt).isEmpty()) {
                q.skipped = from ? u"the entry has no %1 word"_s.arg(from->shown())
                                 : u"the file has a single language: there is nothing to translate from"_s;
                result.questions << q;
                continue;
            }
            // The entry's own word comes first, then the synonyms inside the translation, then
            // those from the pairs. Nothing is filtered here: gap() drops repeats and empty
            // strings, and an id that `texts` does not know gives an empty string.
            QStringList answers = {textOf(answer)};
            for (const Node *s : answer->childrenNamed(u"synonym"_s))
                answers << textOf(s);
            // The key must be built just as in the two tables above, or the lookup finds nothing.
            const QString self = e->attribute(u"id"_s) + u'/' + to->id;
            for (const QString &other : synonymsOf.value(self))
                answers << texts.value(other);
            QuestionText out(q);
            // The prompt "ház" is shown as "ház: " with the gap after it.
            out.text(textOf(prompt) + u": "_s);
            out.gap(answers);
            out.finish();
            result.questions << q;
        }
    }
    keepFault(result, doc);
    return result;
}

} // namespace import
