#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setColor(Qt::black);
    view.showMaximized();
    return app.exec();
}
