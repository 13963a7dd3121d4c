/*
 * Merges the pictures named in Content.xml with the factory's fixed list, then checks, lists or
 * draws them. PictureFactory turns each request into an image and PainterKit writes it below the
 * root folder. Listings go to standard output, while summaries and errors go to the error stream,
 * so the listing can be piped cleanly.
 */
#include "contentpaths.h"
#include "painterkit.h"
#include "picturefactory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

// Draws every picture under ressources/: the fixed ones and each one that Content.xml names.
int main(int argc, char *argv[])
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed. The
    // offscreen plugin needs no display, and a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the application's pictures.");
    parser.addHelpOption();
    QCommandLineOption rootOption("root", "Folder that holds ressources/.", "folder", ".");
    QCommandLineOption onlyOption("only", "Draw only the paths containing this text.", "text");
    QCommandLineOption listOption("list", "List the paths and roles without drawing.");
    QCommandLineOption checkOption("check", "Draw nothing; report every listed picture that is missing.");
    parser.addOptions({rootOption, onlyOption, listOption, checkOption});
    parser.process(app);
    // Font registration needs the application object, and it has to precede the first text drawn.
    PainterKit::loadFonts();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDir root(parser.value(rootOption));
    const QString contentFile = root.filePath("ressources/Content.xml");
    QString error;
    QList<PictureRequest> requests = ContentPaths::read(contentFile, &error);
    if (!error.isEmpty())
        err << "make_pictures: Content.xml not read (" << error << "), using the fixed list only\n";
    QSet<QString> named;
    for (const PictureRequest &r : requests)
        named.insert(r.path);
    // A path already named in Content.xml keeps the role given there; the fixed entry is added
    // only for a new path.
    for (const PictureRequest &r : PictureFactory::fixedRequests()) {
        if (!named.contains(r.path))
            requests.append(r);
    }

    // The check returns before the --only filter is looked at, so it covers the full list. Its
    // exit code is 1 as soon as one file is absent.
    if (parser.isSet(checkOption)) {
        int missing = 0;
        for (const PictureRequest &r : requests) {
            if (!QFileInfo::exists(root.filePath(r.path))) {
                out << "missing " << r.path << '\n';
                ++missing;
            }
        }
        err << "make_pictures: " << requests.size() << " pictures listed, " << missing << " missing\n";
        return missing == 0 ? 0 : 1;
    }

    int written = 0;
    int failed = 0;
    for (const PictureRequest &r : requests) {
        if (parser.isSet(onlyOption) && !r.path.contains(parser.value(onlyOption)))
            continue;
        // Listing comes after the filter, so --only narrows it. Nothing is drawn, and the summary
        // then reports 0 written.
        if (parser.isSet(listOption)) {
            out << r.role << ' ' << r.path << '\n';
            continue;
        }
        if (PainterKit::save(PictureFactory::render(r), root.filePath(r.path)))
            ++written;
        else
            ++failed;
    }
    err << "make_pictures: " << written << " pictures written, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
