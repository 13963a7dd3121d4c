import QtQuick
import Vantrel.Gui

// A rounded button of the news page, lit in the accent colour under the pointer.
ButtonBack {
    id: button
    property alias text: label.text
    property int buttonWidth: 96
    property int buttonHeight: 40
    property color colour: "#0a2342"
    property color overColour: "#2c6fbb"
    Rectangle { width: button.buttonWidth; height: button.buttonHeight; radius: button.buttonHeight / 2; color: button.colour }
    Rectangle { objectName: "over_instance"; width: button.buttonWidth; height: button.buttonHeight; radius: button.buttonHeight / 2; color: button.overColour }
    Text {
        id: label
        width: button.buttonWidth; height: button.buttonHeight
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white"
    }
}
