import QtQuick

// The title of a news row, set as simple HTML.
Text {
    width: 610; height: 56
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap; textFormat: Text.RichText
    font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342"
}
