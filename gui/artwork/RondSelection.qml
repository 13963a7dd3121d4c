import QtQuick
import Vantrel.Gui

// A selection dot in its 20 px place of the dot row: white for the active option, grey otherwise.
RondSelectionRoot {
    Rectangle {
        objectName: "rond_gris_instance"
        x: 4; width: 12; height: 12; radius: 6
        color: "#6f7d8c"
        border.color: "#93a0ad"; border.width: 1
    }
    Rectangle {
        objectName: "rond_blanc_instance"
        x: 4; width: 12; height: 12; radius: 6
        color: "white"
    }
}
