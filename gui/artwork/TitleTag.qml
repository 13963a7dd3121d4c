import QtQuick
import Vantrel.Gui

// The grey title tag of the services pages: its field's width follows the title's length.
TitreServices {
    Text {
        objectName: "texte"
        width: 240; height: 56
        leftPadding: 26
        verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 26; font.bold: true; color: "#0a2342"
    }
    Rectangle { width: 8; height: 56; color: "#2c6fbb" }
}
