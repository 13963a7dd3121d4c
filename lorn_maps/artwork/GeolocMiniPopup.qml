import QtQuick

// The station's title over its pin, drawn for 1024 x 768; a release on it opens the information popup.
Item {
    Rectangle { width: 246; height: 33; radius: 16; color: "#0a2342"; border.color: "white"; border.width: 2 }
    Rectangle { x: 10; y: 12; width: 9; height: 9; radius: 4.5; color: "#f59e1b" }
    Text {
        objectName: "titre"
        x: 24; y: 0; width: 214; height: 33
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: "Open Sans"; font.pixelSize: 13; font.bold: true
        color: "white"
    }
}
