/*
 * Command-line entry point that builds a RotorScene, writes it to the given or default path, and
 * reports the result through its output and exit code.
 */
#include "rotorscene.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

// Writes the rotor menu's scene file; run from the repository's root:
//   build/bin/make_scene ressources/turbine_mix_36.glb
int main(int argc, char *argv[])
{
    // Must run before QGuiApplication is created, which reads the variable. Offscreen needs no
    // display; a platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the 3D rotor menu (.glb)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("the .glb to write"));
    parser.process(app);
    const QString output = parser.positionalArguments().value(0, QStringLiteral("ressources/turbine_mix_36.glb"));

    RotorScene scene;
    QString error;
    if (!scene.write(output, &error)) {
        fprintf(stderr, "make_scene: %s\n", qPrintable(error));
        return 1;
    }
    printf("make_scene: wrote %s (%lld bytes)\n", qPrintable(output), QFileInfo(output).size());
    return 0;
}
