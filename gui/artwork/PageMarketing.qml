import QtQuick
import Vantrel.Gui

// The marketing page of a mission and its engine, drawn for 1024 x 768 and stretched to the window.
GUI_PageMarketing {
    Rectangle { objectName: "bg"; width: 1024; height: 768; color: "#06162b"; opacity: 0.8 }
    Rectangle { objectName: "ecran"; x: 40; y: 40; width: 944; height: 688; radius: 8; color: "#0a2342"; opacity: 0.8 }
    Item { objectName: "moteur_holder"; x: 70; y: 200 }
    Item { objectName: "logo_holder"; x: 70; y: 70 }
    Rectangle { objectName: "infos_gris"; x: 540; y: 150; width: 414; height: 470; radius: 6; color: "#dfe3e8" }
    Text {
        objectName: "Titre_Mission"
        x: 540; y: 80; width: 414; height: 56
        font.family: "Open Sans"; font.pixelSize: 30; font.bold: true; color: "white"
    }
    Text {
        objectName: "infos"
        x: 560; y: 170; width: 374; height: 430
        wrapMode: Text.WordWrap
        font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342"
    }
    Item {
        objectName: "take_off_instance"
        x: 540; y: 640
        Rectangle { width: 220; height: 64; radius: 32; color: "#2c6fbb"; border.color: "white"; border.width: 3 }
        Text {
            width: 220; height: 64
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "TAKE OFF"
            font.family: "Open Sans"; font.pixelSize: 24; font.bold: true; color: "white"
        }
    }
    CloseButton { objectName: "close_instance"; x: 922; y: 17 }
}
