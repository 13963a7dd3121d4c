import QtQuick
import Vantrel.Display
import Vantrel.Gui

// The marketing page of a mission and its engine, drawn for 1024 x 768 and stretched to the window:
// the engine's logo and picture on the left, the mission's title and text on the right.
GUI_PageMarketing {
    Rectangle { objectName: "bg"; width: 1024; height: 768; color: "#06162b"; opacity: 0.8 }
    Rectangle {
        objectName: "ecran"
        x: 40; y: 40; width: 944; height: 688; radius: 8
        opacity: 0.8
        border.color: "#8a97a6"; border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0e2d52" }
            GradientStop { position: 1.0; color: "#061a33" }
        }
    }
    // The logos are 600 x 210 and the engine pictures 1200 x 620: the holders scale them to the
    // left column of the panel.
    Item {
        objectName: "logo_holder"
        x: 64; y: 70
        transform: DisplayTransform { scaleX: 0.4; scaleY: 0.4 }
    }
    Rectangle { x: 70; y: 170; width: 120; height: 4; color: "#2c9fe0" }
    Item {
        objectName: "moteur_holder"
        x: 56; y: 222
        transform: DisplayTransform { scaleX: 0.38; scaleY: 0.38 }
    }
    Text {
        objectName: "Titre_Mission"
        x: 540; y: 78; width: 420; height: 56
        verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 26; font.bold: true; color: "white"
    }
    Rectangle { objectName: "infos_gris"; x: 540; y: 150; width: 414; height: 474; radius: 6; color: "#dfe3e8" }
    Rectangle { x: 540; y: 150; width: 6; height: 474; radius: 3; color: "#2c9fe0" }
    Text {
        objectName: "infos"
        x: 566; y: 176; width: 364; height: 424
        wrapMode: Text.WordWrap
        lineHeight: 1.15
        font.family: "Open Sans"; font.pixelSize: 18; color: "#0a2342"
    }
    Item {
        objectName: "take_off_instance"
        x: 174; y: 560
        Rectangle {
            width: 220; height: 64; radius: 32
            color: "#2c9fe0"; border.color: "white"; border.width: 3
        }
        Text {
            width: 220; height: 64
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "TAKE OFF"
            font.family: "Open Sans"; font.pixelSize: 24; font.bold: true; color: "white"
        }
    }
    // Over the configurator's own close button, which stays under this page: sized and placed to
    // cover it on the landscape windows from 4:3 to 16:9, so that the visitor sees one button.
    CloseButton {
        objectName: "close_instance"
        x: 918; y: 8
        transform: DisplayTransform { scaleX: 1.25; scaleY: 1.25 }
    }
}
