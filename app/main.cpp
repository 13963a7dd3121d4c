/*
 * Creates the application object first, as Qt windows need it, then runs Main on one window.
 */
#include "Main.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle(QStringLiteral("Vantrel"));
    Main application(&window);
    application.showFullWindow();
    return app.exec();
}
