/*
 * Reads the folder, frame rate and width from the command line, then renders and saves the film
 * one frame at a time. It stops with exit code 1 at the first folder or file it cannot write,
 * leaving earlier frames in place.
 */
#include "introstoryboard.h"
#include "painterkit.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Writes the intro film's frames as frame_0000.png ... for ffmpeg to encode.
int main(int argc, char *argv[])
{
    // Must be set before the application object is created, which picks the platform; a value from
    // the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the frames of the intro video.");
    parser.addHelpOption();
    QCommandLineOption outOption("out", "Folder for the frames.", "folder", "intro_frames");
    QCommandLineOption fpsOption("fps", "Frames per second.", "rate", "25");
    QCommandLineOption widthOption("width", "Frame width (4:3).", "pixels", "1024");
    parser.addOptions({outOption, fpsOption, widthOption});
    parser.process(app);
    PainterKit::loadFonts();

    QTextStream err(stderr);
    const QDir out(parser.value(outOption));
    if (!QDir().mkpath(out.path())) {
        err << "make_intro_frames: cannot create " << out.path() << "\n";
        return 1;
    }
    // Text that is not a number reads as 0 and is raised to 1.
    const int fps = qBound(1, parser.value(fpsOption).toInt(), 60);
    // Rounded down to a multiple of 4 so that the height is exact: 1023 becomes 1020, giving 765
    // lines.
    const int width = qBound(64, parser.value(widthOption).toInt(), 4096) / 4 * 4;
    const IntroStoryboard board(QSize(width, width * 3 / 4));
    // At 25 frames per second this gives 200 files, 0000 to 0199, the last showing 7.96 s.
    const int frames = int(IntroStoryboard::Duration * fps);
    for (int i = 0; i < frames; ++i) {
        const QString path = out.filePath(QString("frame_%1.png").arg(i, 4, 10, QChar('0')));
        if (!board.frame(qreal(i) / fps).save(path, "PNG", 90)) {
            err << "make_intro_frames: cannot write " << path << "\n";
            return 1;
        }
    }
    err << "make_intro_frames: " << frames << " frames in " << out.path() << "\n";
    return 0;
}
