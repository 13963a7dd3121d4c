/*
 * Fills the overlay's news page, makes its rows and its channel button clickable and fades it in;
 * a release on a part of a row is traced back to that row, whose link is then opened.
 */
#include "Main.h"

#include "GUI.h"
#include "GUI_PageEvents.h"
#include "Page_Events.h"
#include "debuglog.h"
#include "displayevents.h"
#include "page_news.h"

void Main::AffichePageEvent()
{
    // Each link of this chain may be null; without a news page the overlay stays as it is.
    GUI_PageEvents *page = gui ? gui->page_event_instance() : nullptr;
    page_news *news = page ? page->news_instance : nullptr;
    if (!news) {
        qCDebug(lcVantrel) << "no news page in the overlay";
        return;
    }
    // Rows after the last item are blanked and get no handler; attaching again changes nothing.
    const int filled = PageEvent ? PageEvent->setRows(news) : 0;
    for (int i = 0; i < filled; ++i) {
        for (QQuickItem *part : news->rowParts(i))
            DisplayEvents::addListener(part, PointerEvent::Release, this, &Main::navigateURL);
    }
    if (QQuickItem *channel = news->youtube_channel_instance())
        DisplayEvents::addListener(channel, PointerEvent::Release, this, &Main::navigateURLyoutube);
    u.FadeIn(page, 1);
}

void Main::navigateURL(PointerEvent &e)
{
    if (PageEvent)
        PageEvent->openLink(Page_Events::rowOf(e.currentItem()));
}

void Main::navigateURLyoutube()
{
    Page_Events::openChannel();
}
