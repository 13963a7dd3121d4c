import QtQuick
import Vantrel.LornMaps

// The station's information popup, drawn for 1024 x 768: a white card under a blue header with its
// close button; the station's text fills the card.
GeolocPopupClip {
    Rectangle { width: 251; height: 309; radius: 10; color: "white"; border.color: "#0a2342"; border.width: 2 }
    Rectangle { x: 2; y: 2; width: 247; height: 40; radius: 8; color: "#0a2342" }
    Rectangle { x: 2; y: 30; width: 247; height: 12; color: "#0a2342" }
    Rectangle { x: 16; y: 40; width: 60; height: 4; radius: 2; color: "#f59e1b" }
    Text {
        x: 16; y: 8; width: 180; height: 26
        verticalAlignment: Text.AlignVCenter
        text: "STATION"
        font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; font.letterSpacing: 2
        color: "white"
    }
    Item {
        objectName: "close_instance"; x: 213; y: 7
        Rectangle { width: 30; height: 30; radius: 15; color: "#2c6fbb"; border.color: "white"; border.width: 2 }
        Rectangle { x: 7; y: 14; width: 16; height: 3; radius: 1; color: "white"; rotation: 45 }
        Rectangle { x: 7; y: 14; width: 16; height: 3; radius: 1; color: "white"; rotation: -45 }
    }
    Text {
        objectName: "textField1"
        x: 16; y: 56; width: 219; height: 238
        // A word longer than the line (an e-mail address, a web address) breaks rather than runs out of the card.
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        font.family: "Open Sans"; font.pixelSize: 16
        color: "#0a2342"
    }
}
