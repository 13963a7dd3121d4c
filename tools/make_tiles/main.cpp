/*
 * Turns one world picture into a full square grid of JPEG tiles from the command line. The options
 * are read first, then the source is loaded and the output folder created, so either failing ends
 * the run before a tile is computed. One MercatorTiler then serves the whole grid, supplying both
 * the pixels and the key in each file name. The first failed save stops the run with exit code 1,
 * leaving earlier tiles on disk.
 */
#include "mercatortiler.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// Writes the offline map tiles of one zoom level: <out>/h<quadkey>.jpg.
int main(int argc, char *argv[])
{
    // Must precede the QGuiApplication constructor, which picks the platform plugin; offscreen
    // lets the tool run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Reprojects an equirectangular world picture into Mercator tiles.");
    parser.addHelpOption();
    QCommandLineOption sourceOption("source", "Equirectangular world picture.", "file",
                                    "/usr/share/marble/data/maps/earth/bluemarble/bluemarble.jpg");
    QCommandLineOption outOption("out", "Folder for the tiles.", "folder", "ressources/map");
    QCommandLineOption zoomOption("zoom", "Zoom level.", "level", "3");
    QCommandLineOption qualityOption("quality", "JPEG quality.", "0-100", "85");
    parser.addOptions({sourceOption, outOption, zoomOption, qualityOption});
    parser.process(app);

    QTextStream err(stderr);
    const QImage source(parser.value(sourceOption));
    if (source.isNull()) {
        err << "make_tiles: cannot read " << parser.value(sourceOption) << "\n";
        return 1;
    }
    // Text that is not a number becomes 0, hence a single tile; the cap of 8 means at most 256 x
    // 256 tiles.
    const int zoom = qBound(0, parser.value(zoomOption).toInt(), 8);
    const int quality = qBound(0, parser.value(qualityOption).toInt(), 100);
    const QString outDir = parser.value(outOption);
    if (!QDir().mkpath(outDir)) {
        err << "make_tiles: cannot create " << outDir << "\n";
        return 1;
    }

    const MercatorTiler tiler(source);
    const int count = 1 << zoom;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const QString path = QDir(outDir).filePath("h" + MercatorTiler::quadKey(zoom, row, column) + ".jpg");
            if (!tiler.tile(zoom, row, column).save(path, "JPG", quality)) {
                err << "make_tiles: cannot write " << path << "\n";
                return 1;
            }
        }
    }
    err << "make_tiles: " << count * count << " tiles written to " << outDir << "\n";
    return 0;
}
