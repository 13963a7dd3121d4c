/*
 * Checks the wrapper that TextField::of gives for a QML Text item by changing it through the
 * wrapper and reading the item's own properties back. A field has two formats: the one its present
 * text is drawn with, and a default that the next setText applies. The tests therefore depend on
 * the order of calls, as a default set after a text shows only with the text that follows. The box
 * tests add a second influence, the height that a fixed number of lines must share.
 */
#include "displaylist.h"
#include "testmain.h"
#include "testpictures.h"
#include "testwindow.h"
#include "textfield.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>

namespace {

// The size and colour given here are what the field must report as its format before anything has
// been set.
const QByteArray FieldArtwork = R"(
import QtQuick
Text { width: 300; text: "drawn"; color: "#333333"; font.family: "Open Sans"; font.pixelSize: 12 }
)";

} // namespace

// The text-field wrapper over artwork Text items: formats as applied, HTML, background, font.
class TestTextField : public QObject
{
    Q_OBJECT

private slots:
    void textFormats()
    {
        TestWindow window(400, 300);
        QQuickItem *root = window.loadArtwork(FieldArtwork);
        QVERIFY2(root, qPrintable(window.errors()));
        TextField *field = TextField::of(root);
        QVERIFY(field);
        // Asking twice gives the same wrapper, so state such as the default format is kept between
        // calls.
        QCOMPARE(TextField::of(root), field);
        QCOMPARE(field->text(), QStringLiteral("drawn"));
        QCOMPARE(field->format().size, std::optional<qreal>(12));
        QCOMPARE(field->format().color, std::optional<QColor>(QColor("#333333")));

        TextFormat later;
        // Only the size is set. Members left empty change nothing, which is why the artwork's
        // colour is still there after the new text.
        later.size = 32;
        field->setDefaultFormat(later);
        // The default leaves the text already shown at 12; it takes effect with the setText below.
        QCOMPARE(root->property("font").value<QFont>().pixelSize(), 12);
        field->setText(QStringLiteral("catch phrase"));
        QCOMPARE(root->property("font").value<QFont>().pixelSize(), 32);
        QCOMPARE(field->format().size, std::optional<qreal>(32));
        QCOMPARE(field->format().color, std::optional<QColor>(QColor("#333333")));

        TextFormat whole;
        whole.size = 24;
        whole.leading = -13;
        whole.align = Qt::AlignJustify;
        field->setFormat(whole);
        const QFont font = root->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 24);
        QCOMPARE(root->property("lineHeightMode").toInt(), 1);
        QCOMPARE(root->property("lineHeight").toReal(), QFontMetricsF(font).height() - 13);
        QCOMPARE(root->property("horizontalAlignment").toInt(), int(Qt::AlignJustify));
        QCOMPARE(field->format().leading, std::optional<qreal>(-13));
        // setFormat touches the present text only: the default is still 32 although the text is
        // drawn at 24.
        QCOMPARE(field->defaultFormat().size, std::optional<qreal>(32));

        // Size only: the leading applied before stays.
        TextFormat sizeOnly;
        sizeOnly.size = 18;
        field->setFormat(sizeOnly);
        QCOMPARE(field->format().leading, std::optional<qreal>(-13));
        // The kept leading is applied to the metrics of the new 18 px font, so the line height has
        // to be worked out again whenever the size changes.
        QCOMPARE(root->property("lineHeight").toReal(),
                 QFontMetricsF(root->property("font").value<QFont>()).height() - 13);

        // New text takes the default format as a whole.
        field->setText(QStringLiteral("next"));
        QCOMPARE(field->format(), field->defaultFormat());
        // The default has no leading, so the fixed line height is given up and the mode is back to
        // 0, Text.ProportionalHeight.
        QCOMPARE(root->property("lineHeightMode").toInt(), 0);
        QCOMPARE(root->property("text").toString(), QStringLiteral("next"));
    }

    // Without a leading of its own, a text whose artwork asks for a number of lines per box keeps
    // that many lines inside the box, whatever the box's size and the text's size become.
    void boxLinesShareTheBoxHeight_data()
    {
        QTest::addColumn<qreal>("boxHeight");
        QTest::addColumn<qreal>("size");
        QTest::newRow("1024 x 768 band") << 153.6 << 24.0;
        QTest::newRow("800 x 600 band") << 120.0 << 18.75;
        // The box grows with the window's height and the text with its width: 24 * 1920 / 1024 =
        // 45, but 153.6 * 1080 / 768 = 216. Six lines at 45 px do not fit there, so this row makes
        // the field draw smaller than asked.
        QTest::newRow("1920 x 1080 band") << 216.0 << 45.0;
    }

    void boxLinesShareTheBoxHeight()
    {
        QFETCH(qreal, boxHeight);
        QFETCH(qreal, size);
        TestWindow window(2000, 400);
        QQuickItem *root = window.loadArtwork(
            "import QtQuick\nText { property int boxLines: 6; width: 1900; height: 150; wrapMode: Text.WordWrap;"
            " font.family: \"Open Sans\"; font.pixelSize: 24 }");
        QVERIFY2(root, qPrintable(window.errors()));
        TextField *field = TextField::of(root);
        QVERIFY(window.showAndWait());
        // One heading and five bullets make the six lines; the width of 1900 is there to keep them
        // from wrapping, which the lineCount check confirms.
        field->setText(
            QStringLiteral("Heading\n\u2022 one\n\u2022 two\n\u2022 three\n\u2022 four\n\u2022 Surge and flame-out"));
        DisplayList::setDisplayHeight(root, boxHeight);
        TextFormat sized;
        sized.size = size;
        field->setFormat(sized);
        const QFont drawnFont = root->property("font").value<QFont>();
        const qreal natural = QFontMetricsF(drawnFont).height();
        // The first line takes its natural height and the other five share the rest. In a box of
        // 153.6, a natural height of 33.6 would leave 120, so 24 for each.
        const qreal spacing = (boxHeight - natural) / 5;
        QCOMPARE(root->property("lineHeightMode").toInt(), 1);
        QCOMPARE(root->property("lineHeight").toReal(), spacing);
        QCOMPARE(root->property("lineCount").toInt(), 6);
        QVERIFY2(field->textHeight() <= boxHeight + 1, qPrintable(QString::number(field->textHeight())));
        // Legible: lines no closer than the text's size, which is the format's wherever the box allows.
        QCOMPARE(field->format().size, std::optional<qreal>(size));
        QVERIFY2(spacing >= drawnFont.pixelSize(), qPrintable(QString::number(drawnFont.pixelSize())));
        // Pixel sizes are whole numbers, so 18.75 may be drawn at up to 19.
        QVERIFY(drawnFont.pixelSize() <= qRound(size));
        // The band of a 1024 x 768 window holds six lines at the format's size.
        if (size == 24)
            QCOMPARE(drawnFont.pixelSize(), 24);

        // An entry with a leading of its own, then a new text: the box's spacing again.
        TextFormat leading;
        leading.leading = -13;
        field->setFormat(leading);
        QCOMPARE(root->property("lineHeight").toReal(),
                 QFontMetricsF(root->property("font").value<QFont>()).height() - 13);
        field->setText(QStringLiteral("caption"));
        const qreal drawn = QFontMetricsF(root->property("font").value<QFont>()).height();
        // The new text is a single line, yet the rest is still divided by 5: the spacing follows
        // the artwork's boxLines, not the lines the text really has.
        QCOMPARE(root->property("lineHeight").toReal(), (boxHeight - drawn) / 5);
    }

    void textHtmlAndTypedSetters()
    {
        TestWindow window(400, 300);
        QQuickItem *root = window.loadArtwork("import QtQuick\nText { font.family: \"Open Sans\" }");
        QVERIFY2(root, qPrintable(window.errors()));
        TextField *field = TextField::of(root);
        field->setHtmlText(QStringLiteral("<b>Vantrel</b> turbines<br>for every mission"));
        QVERIFY(field->isHtml());
        // 1 is Text.RichText; the setText further down brings back 0, Text.PlainText.
        QCOMPARE(root->property("textFormat").toInt(), 1);
        // text() returns what is read, not the markup: tags are dropped and <br> becomes a line
        // break.
        QCOMPARE(field->text(), QStringLiteral("Vantrel turbines\nfor every mission"));
        field->setBold(true);
        field->setColor(QColor(Qt::darkBlue));
        field->setAlign(Qt::AlignRight);
        field->setSize(20);
        QVERIFY(root->property("font").value<QFont>().bold());
        QCOMPARE(root->property("color").value<QColor>(), QColor(Qt::darkBlue));
        QCOMPARE(root->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
        // Unlike setFormat, the typed setters also write the default format, which is why the
        // plain text set next keeps the size of 20.
        QCOMPARE(field->defaultFormat().bold, std::optional<bool>(true));
        field->setText(QStringLiteral("plain"));
        QVERIFY(!field->isHtml());
        QCOMPARE(root->property("textFormat").toInt(), 0);
        QCOMPARE(root->property("font").value<QFont>().pixelSize(), 20);
        // For an item it cannot wrap, such as the overlay, the result is null, so callers have to
        // check it.
        QVERIFY(!TextField::of(window.overlay()));
    }

    void textBackgroundDrawnBehind()
    {
        TestWindow window(200, 100);
        QQuickItem *root = window.loadArtwork(
            "import QtQuick\nText { x: 20; y: 20; width: 100; height: 40; text: \"A\"; color: \"black\" }");
        QVERIFY2(root, qPrintable(window.errors()));
        TextField *field = TextField::of(root);
        field->setBackgroundColor(QColor(0xD0, 0xD0, 0xD0));
        field->setBackground(true);
        QVERIFY(window.showAndWait());
        // The box spans x 20 to 120 and y 20 to 60. (110, 55) is near its far corner, clear of the
        // letter at the top left, and (150, 80) is outside.
        QCOMPARE(pixel(window, 110, 55), QColor(0xD0, 0xD0, 0xD0));
        QCOMPARE(pixel(window, 150, 80), QColor(Qt::white));
        QVERIFY(field->background());
        // The background lies in the text's own box: it does not change the text's size.
        QCOMPARE(DisplayList::displayWidth(root), 100.0);
        field->setBackground(false);
        QCOMPARE(pixel(window, 110, 55), QColor(Qt::white));
    }

    void openSansIsAvailable()
    {
        QFont font(QString::fromLatin1(DisplayList::FontFamily));
        // QFontInfo gives the font really used, while QFont would only repeat the requested name,
        // even when another font had been substituted.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Open Sans"));
    }
};

VANTREL_TEST_MAIN(TestTextField)
#include "tst_textfield.moc"
