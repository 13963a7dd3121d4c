import QtQuick
import Vantrel.Gui

// A product page, drawn for 1024 x 768; the controller fills its holders.
GUI_PageProduit {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        // Deep blue, lighter behind the product, so that the white logos and the picture's glow show.
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0a2342" }
            GradientStop { position: 0.45; color: "#1d4677" }
            GradientStop { position: 1.0; color: "#081a33" }
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 8; y: 10 }
    Crochet { objectName: "crochet_droite"; x: 1016; y: 10 }
    Item { objectName: "logo_holder" }
    Item { objectName: "bg_holder_instance" }
    Item { objectName: "hp_holder_instance" }
    Item { objectName: "info_holder_instance" }
    // The grey band: brushed graphite under the hot point's text, with the accent line on top.
    Rectangle {
        objectName: "fond_gris"
        x: 40; y: 568; width: 944; height: 170
        radius: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5663" }
            GradientStop { position: 1.0; color: "#2b323b" }
        }
        opacity: 0.94
        Rectangle { width: 944; height: 4; color: "#2c6fbb" }
    }
    Text {
        objectName: "TextePopUp1"
        x: 90; y: 578; width: 834; height: 150
        // A caption of six lines fills the text box at any window size.
        property int boxLines: 6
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
