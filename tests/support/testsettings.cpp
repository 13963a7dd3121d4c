#include "testsettings.h"

#include "Settings.h"
#include "loopbackhttpserver.h"

void TestSettings::installLoopback()
{
    Settings settings;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort());
    settings.pressFeedAddress = base + QStringLiteral("/press-releases/feed");
    settings.channelAddress = base + QStringLiteral("/channel");
    settings.tileHost = QStringLiteral("127.0.0.1");
    Settings::setCurrent(settings);
}
