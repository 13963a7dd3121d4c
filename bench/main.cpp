/*
 * Acts as both driver and measured process, depending on whether --part is given. Without it, the
 * program starts itself twice, first for the bare scene and then for the application, reads the
 * figures from each child's standard output and prints one table. With it, the process runs that
 * single part and returns its result as the exit code. The start time travels on the command line,
 * so the child can count from before it existed.
 */
#include "apprun.h"
#include "baselinerun.h"
#include "benchoptions.h"
#include "benchreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>

namespace {

// Runs one part in a process of its own, so that neither part's memory counts in the other's.
BenchReport runPart(const QString &part, const QStringList &arguments, bool *ok)
{
    QProcess process;
    // The child's messages go straight to the terminal, while its standard output stays captured
    // for parse().
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before start(), so creating the process and loading its libraries count as start-up
    // time. The child rebuilds the instant from the nanoseconds, which works because both read the
    // same steady clock.
    const auto spawned = std::chrono::steady_clock::now().time_since_epoch();
    QStringList args = arguments;
    args << QStringLiteral("--part") << part << QStringLiteral("--spawned")
         << QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(spawned).count());
    std::fprintf(stderr, "bench: running the %s...\n", part == QLatin1String("app") ? "application" : "bare scene");
    process.start(QCoreApplication::applicationFilePath(), args);
    // No time limit: many rounds may take long, and a child that hangs holds the driver here.
    process.waitForFinished(-1);
    *ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        std::fprintf(stderr, "bench: the %s part failed\n", qPrintable(part));
    // Parsed after a failure too, so the figures put before it still reach the table.
    return BenchReport::parse(process.readAllStandardOutput());
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application object is made, so that its construction counts when a part is
    // started by hand without --spawned.
    const auto started = std::chrono::steady_clock::now();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Start-up, frame pace, idle cost, page opening and memory of the "
                                                    "application, against a bare view of the same scene."));
    parser.addHelpOption();
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, WxH."), QStringLiteral("size"),
                                  QStringLiteral("1024x768"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds of every page after the first."),
                                    QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption shots(QStringLiteral("shots"),
                                   QStringLiteral("Save what the window shows at each stage (PNG) into a folder."),
                                   QStringLiteral("folder"));
    const QCommandLineOption part(QStringLiteral("part"), QStringLiteral("Internal: app or bare."), QStringLiteral("part"));
    const QCommandLineOption spawned(QStringLiteral("spawned"), QStringLiteral("Internal."), QStringLiteral("ns"));
    parser.addOptions({size, rounds, shots, part, spawned});
    parser.process(app);

    BenchOptions options;
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    // Anything but two positive numbers keeps the default size: "800x600" is taken, "800" or
    // "0x600" is not.
    if (wh.size() == 2 && wh.at(0).toInt() > 0 && wh.at(1).toInt() > 0)
        options.windowSize = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    // Text that is not a number reads as 0 and so becomes one round.
    options.rounds = qMax(1, parser.value(rounds).toInt());
    options.shotsDir = parser.value(shots);
    options.spawned = started;
    if (parser.isSet(spawned))
        options.spawned = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(parser.value(spawned).toLongLong()));

    if (parser.isSet(part)) {
        BenchReport report;
        // Any part name other than "bare" runs the application.
        if (parser.value(part) == QLatin1String("bare"))
            return runBaseline(options, report);
        AppRun run(options, report);
        return run.run();
    }

    // The size goes on as typed and each child parses it by the same rule, so all three processes
    // agree on it.
    QStringList forwarded{QStringLiteral("--size"), parser.value(size), QStringLiteral("--rounds"),
                          QString::number(options.rounds)};
    if (!options.shotsDir.isEmpty())
        forwarded << QStringLiteral("--shots") << options.shotsDir;
    bool bareOk = false;
    bool appOk = false;
    // The parts run one after the other, since runPart() returns only when its child has ended;
    // side by side they would compete for the processor.
    const BenchReport bare = runPart(QStringLiteral("bare"), forwarded, &bareOk);
    const BenchReport application = runPart(QStringLiteral("app"), forwarded, &appOk);
    QTextStream out(stdout);
    out << "Window " << options.windowSize.width() << " x " << options.windowSize.height() << ", "
        << options.rounds << " rounds of every page\n\n";
    BenchReport::printTable(out, application, bare);
    // The table is printed even when a part failed; only the exit code tells a script of it.
    return bareOk && appOk ? 0 : 1;
}
