#pragma once

#include "textformat.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class TextBackground;

// The one way code drives an artwork Text item. Like a text field, it has a default format, which
// text set later takes as a whole, and the format of the current text, changed by setFormat();
// both are kept as applied, so they can be read back. One wrapper per item, living as its child.
// Where no leading is applied, the text keeps the artwork's own line spacing; artwork that gives its
// Text a `boxLines` property asks for lines spaced so that that many lines fill its box's height, drawn
// smaller where the box is too low for them at the format's size.
class TextField : public QObject
{
    Q_OBJECT

public:
    // The item's wrapper, made on first use; nullptr when the item is not a Text.
    static TextField *of(QQuickItem *textItem);

    QQuickItem *item() const { return m_item; }

    // Plain text: the whole text takes the default format.
    void setText(const QString &text);
    // The text without markup, also when it was given as HTML.
    QString text() const;
    // Simple HTML (b, i, br, p, font...); the default format is the base of the whole text. HTML
    // that names pictures from elsewhere than "ressources/" is shown as the plain text it holds.
    void setHtmlText(const QString &html);
    QString htmlText() const;
    bool isHtml() const { return m_html; }

    TextFormat defaultFormat() const { return m_default; }
    // Applies to text set later; the current text keeps its look.
    void setDefaultFormat(const TextFormat &format);
    TextFormat format() const { return m_format; }
    // Applies the given values to the whole current text; the others stay as they are.
    void setFormat(const TextFormat &format);

    // The field's own format: both the current text and text set later take the value.
    void setSize(qreal pixels);
    void setLeading(qreal pixels);
    void setAlign(Qt::Alignment align);
    void setBold(bool bold);
    void setColor(const QColor &color);
    void setFont(const QString &family);

    bool background() const { return m_backgroundOn; }
    // A plain rectangle drawn behind the text, over the item's box.
    void setBackground(bool on);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

    bool wordWrap() const;
    void setWordWrap(bool wrap);

    // Size of the laid-out text itself, which may differ from the item's box.
    qreal textWidth() const;
    qreal textHeight() const;

private:
    explicit TextField(QQuickItem *textItem);
    void apply(const TextFormat &format);
    void show(const QString &source, bool html);
    void setBoth(const TextFormat &format);
    void applyDrawnLineHeight();

    QPointer<QQuickItem> m_item;
    TextFormat m_default;
    TextFormat m_format;
    int m_drawnLineHeightMode = 0;
    qreal m_drawnLineHeight = 1;
    int m_boxLines = 0;
    QString m_source;
    bool m_html = false;
    bool m_backgroundOn = false;
    QColor m_backgroundColor = Qt::white;
    QPointer<TextBackground> m_background;
};
