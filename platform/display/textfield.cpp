#include "textfield.h"

#include "debuglog.h"
#include "displaylist.h"
#include "htmlresources.h"
#include "localonlynetwork.h"
#include "textbackground.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQmlEngine>

namespace {
// Values of the Text item's enums (QQuickText is not public API).
constexpr int PlainText = 0;
constexpr int RichText = 1;
constexpr int FixedHeight = 1;
constexpr int NoWrap = 0;
constexpr int WordWrap = 1;
} // namespace

TextField *TextField::of(QQuickItem *textItem)
{
    if (!DisplayList::isText(textItem)) {
        qCDebug(lcDisplay) << "text field wanted on an item that is no text:" << textItem;
        return nullptr;
    }
    if (auto *existing = textItem->findChild<TextField *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // Whatever markup reaches the field, its engine fetches nothing from the network.
    LocalOnlyNetwork::install(qmlEngine(textItem));
    return new TextField(textItem);
}

TextField::TextField(QQuickItem *textItem)
    : QObject(textItem)
    , m_item(textItem)
{
    // The format as the artwork drew it is where both formats start.
    const QFont font = textItem->property("font").value<QFont>();
    m_default.size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    m_default.bold = font.bold();
    m_default.font = font.family();
    m_default.color = textItem->property("color").value<QColor>();
    m_default.align = Qt::Alignment(textItem->property("horizontalAlignment").toInt());
    m_format = m_default;
    m_drawnLineHeightMode = textItem->property("lineHeightMode").toInt();
    m_drawnLineHeight = textItem->property("lineHeight").toReal();
    m_boxLines = textItem->property("boxLines").toInt();
    if (m_boxLines > 0) {
        connect(textItem, &QQuickItem::heightChanged, this, [this] {
            if (!m_format.leading)
                applyDrawnLineHeight();
        });
        applyDrawnLineHeight();
    }
    m_source = textItem->property("text").toString();
    m_html = textItem->property("textFormat").toInt() == RichText;
}

void TextField::setText(const QString &text)
{
    show(text, false);
}

QString TextField::text() const
{
    if (!m_html)
        return m_source;
    return HtmlResources::plainText(m_source);
}

void TextField::setHtmlText(const QString &html)
{
    show(html, true);
}

void TextField::show(const QString &source, bool html)
{
    if (!m_item)
        return;
    // A new text takes the default format as a whole.
    m_html = html;
    m_source = source;
    m_format = m_default;
    apply(m_format);
    // HTML that names a picture from elsewhere than "ressources/" is shown as the text it holds,
    // so that the field loads nothing at all.
    const QStringList refused = html ? HtmlResources::refused(source) : QStringList();
    if (!refused.isEmpty())
        qCDebug(lcVantrel).noquote() << "text field" << m_item->objectName() << "shown as plain text; it names"
                                     << refused.join(QLatin1String(", "));
    const bool rich = html && refused.isEmpty();
    m_item->setProperty("textFormat", rich ? RichText : PlainText);
    m_item->setProperty("text", rich || !html ? source : HtmlResources::plainText(source));
}

QString TextField::htmlText() const
{
    return m_source;
}

void TextField::setDefaultFormat(const TextFormat &format)
{
    // Only stored; the item sees it when show() next copies the default into the current format.
    m_default.merge(format);
}

void TextField::setFormat(const TextFormat &format)
{
    m_format.merge(format);
    apply(m_format);
}

void TextField::setBoth(const TextFormat &format)
{
    setDefaultFormat(format);
    setFormat(format);
}

void TextField::setSize(qreal pixels)
{
    // Only the size is given, so merging leaves the other values of both formats alone. The
    // setters below work the same way.
    TextFormat f;
    f.size = pixels;
    setBoth(f);
}

void TextField::setLeading(qreal pixels)
{
    TextFormat f;
    f.leading = pixels;
    setBoth(f);
}

void TextField::setAlign(Qt::Alignment align)
{
    TextFormat f;
    f.align = align;
    setBoth(f);
}

void TextField::setBold(bool bold)
{
    TextFormat f;
    f.bold = bold;
    setBoth(f);
}

void TextField::setColor(const QColor &color)
{
    TextFormat f;
    f.color = color;
    setBoth(f);
}

void TextField::setFont(const QString &family)
{
    TextFormat f;
    f.font = family;
    setBoth(f);
}

void TextField::apply(const TextFormat &format)
{
    if (!m_item)
        return;
    QFont font = m_item->property("font").value<QFont>();
    if (format.size && *format.size > 0)
        font.setPixelSize(qMax(1, qRound(*format.size)));
    if (format.bold)
        font.setBold(*format.bold);
    if (format.font)
        font.setFamily(*format.font);
    m_item->setProperty("font", font);
    if (format.color)
        m_item->setProperty("color", *format.color);
    if (format.align)
        m_item->setProperty("horizontalAlignment", int(*format.align & Qt::AlignHorizontal_Mask));
    if (format.leading) {
        // Leading is added to the font's natural line height, as a text field counts it.
        const qreal line = QFontMetricsF(font).height() + *format.leading;
        m_item->setProperty("lineHeightMode", FixedHeight);
        m_item->setProperty("lineHeight", qMax<qreal>(1, line));
    } else {
        applyDrawnLineHeight();
    }
}

void TextField::applyDrawnLineHeight()
{
    if (!m_item)
        return;
    if (m_boxLines > 0) {
        QFont font = m_item->property("font").value<QFont>();
        if (m_format.size && *m_format.size > 0)
            font.setPixelSize(qMax(1, qRound(*m_format.size)));
        // Lines never come closer than the text's size, or they would run into each other: a box too
        // low for its lines at the format's size draws the text smaller (the format keeps its size).
        const qreal ratio = QFontMetricsF(font).height() / font.pixelSize();
        const int fitting = int(m_item->height() / (m_boxLines - 1 + ratio));
        if (fitting >= 1 && fitting < font.pixelSize())
            font.setPixelSize(fitting);
        m_item->setProperty("font", font);
        // The last line takes the font's whole height, the others share what is left of the box.
        const qreal natural = QFontMetricsF(font).height();
        const qreal line = m_boxLines > 1 ? (m_item->height() - natural) / (m_boxLines - 1) : m_item->height();
        m_item->setProperty("lineHeightMode", FixedHeight);
        m_item->setProperty("lineHeight", qMax<qreal>(1, line));
        return;
    }
    m_item->setProperty("lineHeightMode", m_drawnLineHeightMode);
    m_item->setProperty("lineHeight", m_drawnLineHeight);
}

void TextField::setBackground(bool on)
{
    m_backgroundOn = on;
    // Made when first switched on, then only shown or hidden, so it keeps its place and colour.
    if (on && !m_background && m_item) {
        m_background = new TextBackground(m_item);
        m_background->setColor(m_backgroundColor);
    }
    if (m_background)
        m_background->setVisible(on);
}

void TextField::setBackgroundColor(const QColor &color)
{
    // Remembered even without a rectangle, because setBackground() gives it to the one it creates.
    m_backgroundColor = color;
    if (m_background)
        m_background->setColor(color);
}

bool TextField::wordWrap() const
{
    // Any wrap mode other than none counts as wrapping, including modes that setWordWrap() does
    // not set.
    return m_item && m_item->property("wrapMode").toInt() != NoWrap;
}

void TextField::setWordWrap(bool wrap)
{
    if (m_item)
        m_item->setProperty("wrapMode", wrap ? WordWrap : NoWrap);
}

qreal TextField::textWidth() const
{
    return m_item ? m_item->property("contentWidth").toReal() : 0;
}

qreal TextField::textHeight() const
{
    return m_item ? m_item->property("contentHeight").toReal() : 0;
}
