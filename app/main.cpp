/*
 * Answers the command-line modes that need no window, or else starts the windowed program. The
 * command line is parsed twice: first from the raw arguments, where a mode such as checking or
 * importing ends the process, and again after QApplication has removed its own options, when at
 * most one lesson file may be left. Between the two the environment is prepared, because
 * QApplication reads it while it is constructed, and StartUpMessages holds back toolkit messages
 * during that construction. The App and its window factories are set up before the event loop
 * runs.
 */
#include "app/app.h"
#include "app/checkcommand.h"
#include "app/clockrandom.h"
#include "app/exportcommand.h"
#include "app/importcommand.h"
#include "app/messageboxfeedback.h"
#include "content/exercises.h"
#include "platform/windowsystem.h"
#include "ui/look.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Shared by both parses. The option objects are members because they also serve as the keys for
// isSet and value; they are initialised before the constructor body registers them.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays the version and exits.")};
    QCommandLineOption exportBuiltin{QStringLiteral("export-builtin"),
                                     QStringLiteral("Writes the built-in lesson and its pictures into <dir> and exits."),
                                     QStringLiteral("dir")};
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Checks the lesson files given after it, prints their errors, and exits.")};
    QCommandLineOption importFiles{QStringLiteral("import"),
                                   QStringLiteral("Imports the exercise files given after it (GIFT, Moodle XML, "
                                                  "Hot Potatoes JCloze, H5P Fill in the Blanks, KVTML, Anki text) "
                                                  "into the lesson file -o names, prints what became of each "
                                                  "question, and exits.")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The lesson file --import writes."), QStringLiteral("file")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("With --import, the language of a vocabulary file's prompts."),
                            QStringLiteral("lang")};
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("With --import, the language the learner types (default: Hungarian)."),
                          QStringLiteral("lang")};

    CommandLine()
    {
        parser.setApplicationDescription(
            QStringLiteral("Exercises of lesson 2 of the Hungarian textbook Zumirka, for learners of Hungarian."));
        // "-reverse" and the toolkit's other one-dash options must not read as "-r -e -v ...".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(exportBuiltin);
        parser.addOption(check);
        parser.addOption(importFiles);
        parser.addOption(output);
        parser.addOption(from);
        parser.addOption(to);
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A lesson file, or an exercise file to import, to start with."),
                                     QStringLiteral("[file]"));
    }
};

// Built by hand because QCoreApplication::arguments() needs an application object, and none exists
// at the first parse. The program's name stays at index 0, which the parser skips.
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Help, version and checking lessons need no window system, so they are answered before the
// application object that would connect to one exists.
std::optional<int> answerHelpOrVersion(int &argc, char *argv[])
{
    CommandLine line;
    // The toolkit's own options are not known yet and are judged after it has taken them.
    const QStringList arguments = argumentsOf(argc, argv);
    // The result is kept rather than acted on: "-style fusion" fails here although QApplication
    // accepts it later. Options the parser knows are still recognised after such a failure.
    const bool parsed = line.parser.parse(arguments);
    if (line.parser.isSet(line.help)) {
        // The usage line takes the program's name from the application's arguments, so an
        // application object has to exist before helpText() is called.
        const QCoreApplication terminal(argc, argv);
        print(stdout, line.parser.helpText());
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                          + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (line.parser.isSet(line.check)) {
        // Help and version answer in spite of a failed parse, but the commands that do work refuse
        // to start on one.
        if (!parsed) {
            print(stderr, QStringLiteral("vidoma: %1\nTry 'vidoma --help' for the options.\n").arg(line.parser.errorText()));
            return 1;
        }
        // Without a window system still, but with the folders the picture decoders are found in.
        const QCoreApplication terminal(argc, argv);
        return checkLessonFiles(line.parser.positionalArguments(), stdout, stderr);
    }
    if (line.parser.isSet(line.importFiles)) {
        if (!parsed) {
            print(stderr, QStringLiteral("vidoma: %1\nTry 'vidoma --help' for the options.\n").arg(line.parser.errorText()));
            return 1;
        }
        const QCoreApplication terminal(argc, argv);
        // The braces fill Request in the order of its fields: files, output, from, to. An option
        // that was not given yields an empty value, so an absent -o is reported by run.
        const importcommand::Result result = importcommand::run(
            {line.parser.positionalArguments(), line.parser.value(line.output), line.parser.value(line.from),
             line.parser.value(line.to)});
        print(stdout, result.output);
        print(stderr, result.errors);
        return result.status;
    }
    // Exporting needs no window either; a mistake in its command line is told at once.
    const bool exporting = std::any_of(arguments.begin() + 1, arguments.end(), [](const QString &a) {
        // A prefix test on the raw text also matches "--export-builtin=DIR" and a misspelling such
        // as "--export-builtins", whose parse error is then told here without starting the window
        // system.
        return a.startsWith(QLatin1String("--export-builtin")) || a.startsWith(QLatin1String("-export-builtin"));
    });
    if (exporting) {
        const QCoreApplication terminal(argc, argv);
        QString problem;
        if (!parsed)
            problem = line.parser.errorText();
        else if (!line.parser.positionalArguments().isEmpty())
            problem = QStringLiteral("Unexpected argument '%1'.").arg(line.parser.positionalArguments().constFirst());
        if (!problem.isEmpty()) {
            print(stderr, QStringLiteral("vidoma: %1\nTry 'vidoma --help' for the options.\n").arg(problem));
            return 1;
        }
        const exportcommand::Result result = exportcommand::exportBuiltin(line.parser.value(line.exportBuiltin));
        print(stdout, result.output);
        print(stderr, result.errors);
        return result.status;
    }
    // No mode was asked for. A failed parse is passed over at this point and judged again in
    // refuseTheRest.
    return std::nullopt;
}

// What is left once the toolkit has taken its options is at most the lesson to start with.
std::optional<int> refuseTheRest(QString &lessonFile)
{
    CommandLine line;
    QString problem;
    // Only the first problem found is told: "a.toml b.toml -o c" complains of b.toml, not of -o.
    if (!line.parser.parse(QCoreApplication::arguments()))
        problem = line.parser.errorText();
    else if (line.parser.positionalArguments().size() > 1)
        problem = QStringLiteral("Unexpected argument '%1'.").arg(line.parser.positionalArguments().at(1));
    else if (line.parser.isSet(line.output) || line.parser.isSet(line.from) || line.parser.isSet(line.to))
        problem = QStringLiteral("-o, --from and --to go with --import.");
    if (problem.isEmpty()) {
        // Assigned only when nothing is wrong; with no file named it stays empty, and main then
        // keeps the built-in lesson.
        if (!line.parser.positionalArguments().isEmpty())
            lessonFile = line.parser.positionalArguments().constFirst();
        return std::nullopt;
    }
    print(stderr, QStringLiteral("vidoma: %1\nTry 'vidoma --help' for the options.\n").arg(problem));
    return 1;
}

// While the application object connects to the window system, the toolkit's messages are
// held back: when no platform plugin can be started it would print several lines and abort
// with a core dump, where one line of what is missing and exit status 1 are wanted. When the
// connection is made, the held messages go out as they would have.
class StartUpMessages {
public:
    explicit StartUpMessages(const windowsystem::Environment &environment)
        : m_environment(environment)
    {
        // Set before the handler is installed, because handle dereferences it at the first
        // message.
        m_current = this;
        m_previous = qInstallMessageHandler(&StartUpMessages::handle);
    }
    StartUpMessages(const StartUpMessages &) = delete;
    StartUpMessages &operator=(const StartUpMessages &) = delete;
    ~StartUpMessages()
    {
        // The previous handler goes back first, so no message can reach handle once m_current is
        // null, or add to m_held while it is being replayed.
        qInstallMessageHandler(m_previous);
        m_current = nullptr;
        for (const Held &m : m_held)
            m_previous(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    }

private:
    // The context's strings are the toolkit's static ones, so they can be kept.
    struct Held {
        // QMessageLogContext cannot be copied, so its parts are stored and a new one is built from
        // them for the replay.
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        const char *category;
        QString text;
    };

    // Ordinary messages are queued. A fatal one is judged together with the queued texts: if
    // failedPlatform returns a line, that line is printed and the process exits; otherwise the
    // queue and then the fatal message go to the previous handler in their original order.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        StartUpMessages &self = *m_current;
        if (type == QtFatalMsg) {
            QStringList texts;
            for (const Held &m : self.m_held)
                texts << m.text;
            texts << text;
            const QString line = windowsystem::failedPlatform(texts, self.m_environment);
            if (!line.isEmpty()) {
                print(stderr, line + QLatin1Char('\n'));
                std::fflush(stderr);
                // Returning from a fatal message would let the toolkit abort. _Exit runs no
                // destructors or exit handlers and need not flush streams, hence the fflush before
                // it.
                std::_Exit(1);
            }
            for (const Held &m : self.m_held)
                self.m_previous(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
            // Emptied so that the destructor does not send the same messages a second time, should
            // the previous handler return.
            self.m_held.clear();
            self.m_previous(type, context, text);
            return;
        }
        self.m_held.push_back({type, context.file, context.line, context.function, context.category, text});
    }

    // A message handler is a plain function with no argument for an object, so handle finds its
    // instance here. Only one instance may be in use at a time.
    static inline StartUpMessages *m_current = nullptr;
    windowsystem::Environment m_environment;
    // Qt hands back its default handler when none was installed, so this is called without a null
    // test.
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

} // namespace

int main(int argc, char *argv[])
{
    look::setUpIdentity();
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;

    // Taken while argc and argv still hold the toolkit's own options, such as -platform, which
    // QApplication removes.
    const windowsystem::Environment environment = windowsystem::Environment::current(argc, argv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (const QString missing = windowsystem::missingDisplay(environment); !missing.isEmpty()) {
        print(stderr, missing + QLatin1Char('\n'));
        return 1;
    }
    if (windowsystem::busMissing(environment))
        qputenv("DBUS_SESSION_BUS_ADDRESS", windowsystem::noBus);
#endif
    // Has to be set before QApplication is constructed, since that is when Qt chooses its platform
    // plugin.
    if (const QByteArray platform = windowsystem::platformFor(environment); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    // An optional, so that reset() can end the holding back straight after the construction
    // instead of at the end of main.
    std::optional<StartUpMessages> startUp(std::in_place, environment);
    QApplication application(argc, argv);
    startUp.reset();
    QString lessonFile;
    if (const std::optional<int> refused = refuseTheRest(lessonFile))
        return *refused;
    look::setUpApplication();

    // Both services are declared before app, which keeps references to them; destruction in
    // reverse order lets them outlive it.
    MessageBoxFeedback feedback;
    ClockRandom random;
    App app(feedback, random);
    // Until this has run, OpenExercise finds no factory and returns without opening a window.
    registerExerciseWindows(app);
    // A file that does not open leaves the built-in lesson, its errors said before the box.
    if (!lessonFile.isEmpty()) {
        // No menu exists yet, so openLesson only swaps the lesson and its catalogue; a menu made
        // later lists the new exercises.
        app.openLesson(lessonFile, nullptr, [](const QStringList &errors) {
            for (const QString &e : errors)
                print(stderr, e + QLatin1Char('\n'));
            // Flushed now because openLesson puts up its message box after this callback returns.
            std::fflush(stderr);
        });
    }
    app.start();
    const int status = QApplication::exec();
    // The windows left over go while app still exists, as windows are made with a reference to it.
    // If deleting one takes another with it, that QPointer turns null, and deleting null does
    // nothing.
    for (const QPointer<QWidget> &w : App::windows())
        delete w.data();
    return status;
}
