import QtQuick
import Vantrel.Gui

// A paging arrow: a metal tab with a chevron, lit in blue under the pointer.
Fleche {
    id: arrow
    property bool pointsLeft: false
    Rectangle {
        width: 48; height: 170
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#eef1f4" }
            GradientStop { position: 1.0; color: "#aeb6bf" }
        }
    }
    Rectangle { objectName: "fleche_on"; width: 48; height: 170; color: "#2c6fbb" }
    Text {
        width: 48; height: 170
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        text: arrow.pointsLeft ? "\u2039" : "\u203a"
        font.family: "Open Sans"; font.pixelSize: 64; color: "#0a2342"
    }
}
