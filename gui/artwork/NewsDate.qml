import QtQuick

// The date of a news row.
Text {
    width: 130; height: 56
    verticalAlignment: Text.AlignVCenter
    font.family: "Open Sans"; font.pixelSize: 16; font.bold: true; color: "#2c6fbb"
}
