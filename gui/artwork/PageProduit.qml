import QtQuick
import Vantrel.Gui

// A product page, drawn for 1024 x 768; the controller fills its holders.
GUI_PageProduit {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f4f6f8" }
            GradientStop { position: 1.0; color: "#d5dbe1" }
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 8; y: 10 }
    Crochet { objectName: "crochet_droite"; x: 1016; y: 10 }
    Item { objectName: "logo_holder" }
    Item { objectName: "bg_holder_instance" }
    Item { objectName: "hp_holder_instance" }
    Item { objectName: "info_holder_instance" }
    Rectangle {
        objectName: "fond_gris"
        x: 40; y: 568; width: 944; height: 170
        color: "#0a2342"
        opacity: 0.92
    }
    Text {
        objectName: "TextePopUp1"
        x: 80; y: 578; width: 864; height: 150
        wrapMode: Text.WordWrap
        font.family: "Open Sans"; font.pixelSize: 24; color: "white"
    }
    ArrowButton { objectName: "fleche_gauche"; x: 40; y: 568; pointsLeft: true }
    Item {
        objectName: "fleche_droite"; x: 984; y: 568
        ArrowButton { x: -48 }
    }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
    ButtonBack {
        objectName: "other_back"; x: 920; y: 24
        Rectangle { width: 80; height: 80; radius: 40; color: "#0a2342"; border.color: "#dfe3e8"; border.width: 4 }
        Rectangle { objectName: "over_instance"; width: 80; height: 80; radius: 40; color: "#2c6fbb" }
        Text {
            width: 80; height: 80
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "\u2190"; font.family: "Open Sans"; font.pixelSize: 40; color: "white"
        }
    }
}
