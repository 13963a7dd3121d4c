import QtQuick
import Vantrel.Gui

// The pointing hand of the hints. It never takes the pointer, so the control it points at does;
// the clear box gives it its size, and a drawn hand stands in when the picture is missing.
Item {
    enabled: false
    Rectangle { width: 244; height: 224; color: "transparent" }
    Item {
        visible: !hand.loaded
        Rectangle { x: 96; y: 8; width: 44; height: 120; radius: 22; color: "white"; border.color: "#0a2342"; border.width: 5 }
        Rectangle { x: 64; y: 96; width: 132; height: 120; radius: 36; color: "white"; border.color: "#0a2342"; border.width: 5 }
    }
    Picture { id: hand; source: "ressources/gui/hand.png" }
}
