/*
 * Carries figures from a measuring process to the one that prints them. put() stores a value and
 * writes it as a marked line of text, parse() rebuilds a report from such output, and printTable()
 * walks a fixed list of rows, looking each key up in both reports. A key that is not in that list
 * is carried across but not printed. The text format is thus a contract between put() and parse(),
 * and both must change together.
 */
#include "benchreport.h"

#include <cstdio>

namespace {

// Tells figures from anything else on the same output; put() writes it and parse() demands it as
// the first field.
const char Marker[] = "bench:";

// One line of the table, tied to the figures by its key alone.
struct Row
{
    const char *label;
    // Must match the text given to put() exactly, or the row is silently left out.
    const char *key;
    const char *unit;
    // Printed as it stands; no figure is checked against it.
    const char *goal;
};

// The rows of the table, in order. A row whose key neither run reported is left out.
const Row Rows[] = {
    {"start-up: process start to first frame", "start.firstFrame", "ms", ""},
    {"start-up: process start to scene loaded", "start.sceneLoaded", "ms", ""},
    {"start-up: process start to intro playing", "start.introPlaying", "ms", ""},
    {"start-up: intro end (tap) handled", "start.introRelease", "ms", ""},
    {"start-up: intro end (tap) to first frame of the menu", "start.menuFrame", "ms", ""},
    {"menu moving (fling, levelling): frames a second", "moving.fps", "/s", "60 +- 2"},
    {"menu moving: median frame interval", "moving.median", "ms", ""},
    {"menu moving: 99th percentile frame interval", "moving.p99", "ms", ""},
    {"menu moving: frames over 25 ms", "moving.over25", "", ""},
    {"menu moving: CPU per frame", "moving.cpuPerFrame", "ms", "<= 1.1 x bare"},
    {"menu moving: CPU", "moving.cpu", "%", ""},
    {"menu at rest: frames a second", "rest.fps", "/s", "0"},
    {"menu at rest: CPU", "rest.cpu", "%", "< 2"},
    {"page open, nothing moving: frames a second", "idle.fps", "/s", "0"},
    {"page open, nothing moving: CPU", "idle.cpu", "%", "< 2"},
    {"tap to first fade frame: text page, first", "tap.text.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: text page, second", "tap.text.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: image page, first", "tap.image.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: image page, second", "tap.image.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: news page, first", "tap.news.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: news page, second", "tap.news.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: range page, first", "tap.range.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: range page, second", "tap.range.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: product page, first", "tap.product.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: product page, second", "tap.product.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: configurator, first", "tap.configurator.1", "ms", "<= 1 frame"},
    {"tap to first fade frame: configurator, second", "tap.configurator.2", "ms", "<= 1 frame"},
    {"tap to first fade frame: most frames drawn in between", "tap.framesBefore", "", "0"},
    // Map rows go here once the station map exists: frame interval while panning and wheel-zooming
    // over cached tiles ("map.pan.median", "map.pan.p99", "map.zoom.median") and the time to fill the
    // view from local tiles ("map.fill").
    {"resident memory: before the intro (scene loaded)", "mem.beforeIntro", "MB", ""},
    {"resident memory: after the intro", "mem.afterIntro", "MB", ""},
    {"resident memory: after every page once", "mem.afterPages", "MB", "<= 1.5 x bare"},
    {"resident memory: after the rounds of every page", "mem.afterRounds", "MB", ""},
    {"resident memory: growth per round", "mem.perRound", "MB", "< 1"},
};

// The bare scene's figure to compare a row with, where it has one.
QString bareKeyOf(const QString &key)
{
    // The bare run opens no pages, so its memory with the floor turning stands in. Without this,
    // the row would have no ratio for its goal, which is a multiple of the bare figure.
    if (key.startsWith(QLatin1String("mem.afterPages")))
        return QStringLiteral("mem.spinning");
    return key;
}

QString number(double value)
{
    // Keeps about three digits: 123.4 becomes 123, 59.94 becomes 59.9 and 1.5 becomes 1.50. The
    // choice is made before rounding, so 99.96 comes out as 100.0.
    return QString::number(value, 'f', std::abs(value) >= 100 ? 0 : (std::abs(value) >= 10 ? 1 : 2));
}

} // namespace

void BenchReport::put(const QString &key, double value)
{
    // A key put twice keeps its last value, here and in parse().
    m_values.insert(key, value);
    // The key must hold no space, since parse() accepts exactly three fields. Four decimals are
    // all that reaches the table: 0.00004 is read back as 0.
    std::printf("%s %s %.4f\n", Marker, qPrintable(key), value);
    // Standard output is a pipe when the driver runs a part, and would be held back in a buffer.
    // Flushing each line keeps the figures already taken if the process dies later.
    std::fflush(stdout);
}

BenchReport BenchReport::parse(const QByteArray &output)
{
    BenchReport report;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        // The line "bench: rest.fps 0.3333" passes; a message with a different number of words or
        // another first word does not.
        if (fields.size() != 3 || fields.at(0) != Marker)
            continue;
        bool ok = false;
        const double value = fields.at(2).toDouble(&ok);
        // Stored directly, because put() would print the line a second time.
        if (ok)
            report.m_values.insert(QString::fromUtf8(fields.at(1)), value);
    }
    return report;
}

void BenchReport::printTable(QTextStream &out, const BenchReport &app, const BenchReport &bare)
{
    out << "| measure | application | bare scene | ratio | goal |\n";
    out << "|---|---|---|---|---|\n";
    for (const Row &row : Rows) {
        const QString key = QLatin1String(row.key);
        const QString bareKey = bareKeyOf(key);
        // One side is enough to keep the row; the other then shows a dash.
        if (!app.has(key) && !bare.has(bareKey))
            continue;
        const QString unit = QLatin1String(row.unit);
        // value() gives 0 for an unknown key, so has() must decide between a real 0 and a dash.
        const QString appText = app.has(key) ? number(app.value(key)) + QLatin1Char(' ') + unit : QStringLiteral("-");
        const QString bareText
            = bare.has(bareKey) ? number(bare.value(bareKey)) + QLatin1Char(' ') + unit : QStringLiteral("-");
        QString ratio = QStringLiteral("-");
        // A bare figure of 0 gives no ratio, which avoids the division. With 3.3 against 3.0 the
        // cell reads "1.10 x".
        if (app.has(key) && bare.has(bareKey) && bare.value(bareKey) > 0)
            ratio = QString::number(app.value(key) / bare.value(bareKey), 'f', 2) + QStringLiteral(" x");
        // Rows without a unit end in a space after the number, which trimmed() takes off.
        out << "| " << row.label << " | " << appText.trimmed() << " | " << bareText.trimmed() << " | " << ratio
            << " | " << row.goal << " |\n";
    }
    out.flush();
}
