import QtQuick

// The title strip at the top of a page.
Item {
    property alias text: label.text
    Rectangle { width: 600; height: 64; color: "#0a2342" }
    Rectangle { y: 60; width: 600; height: 4; color: "#2c6fbb" }
    Text {
        id: label
        x: 24; width: 560; height: 60
        verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 30; font.bold: true; color: "white"
    }
}
