import QtQuick
import Vantrel.Gui

// The product-range menu page, drawn for 1024 x 768.
GUI_PageMenu {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#123b6d" }
            GradientStop { position: 0.7; color: "#0a2342" }
            GradientStop { position: 1.0; color: "#06162b" }
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 8; y: 10 }
    Crochet { objectName: "crochet_droite"; x: 1016; y: 10 }
    Item { objectName: "family_holder" }
    Item { objectName: "bg_holder_instance" }
    Item { objectName: "hp_holder_instance" }
    Rectangle {
        objectName: "fond_gris"
        y: 568; width: 1024; height: 170
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e4e8ec" }
            GradientStop { position: 0.5; color: "#c9cfd6" }
            GradientStop { position: 1.0; color: "#b3bbc4" }
        }
    }
    Rectangle { objectName: "mini_crochet_gauche"; y: 568; width: 8; height: 170; color: "#0a2342" }
    Item {
        objectName: "mini_crochet_droite"; x: 1024; y: 568
        Rectangle { x: -8; width: 8; height: 170; color: "#0a2342" }
    }
    Item {
        objectName: "miniatures_instance"
        Item { objectName: "holder" }
    }
    Rectangle {
        objectName: "cadre_mini"
        x: 401; y: 568; width: 221; height: 170
        color: "transparent"
        border.color: "white"; border.width: 4
    }
    ArrowButton { objectName: "fleche_gauche"; x: 7; y: 568; pointsLeft: true }
    ArrowButton { objectName: "fleche_droite"; x: 969; y: 568 }
    Text {
        objectName: "fleche_select_gauche_instance"
        x: 440; y: 520; width: 20; height: 20
        text: "\u25c2"; font.family: "Open Sans"; font.pixelSize: 16; color: "#dfe3e8"
    }
    Text {
        objectName: "fleche_select_droite_instance"
        x: 564; y: 520; width: 20; height: 20
        text: "\u25b8"; font.family: "Open Sans"; font.pixelSize: 16; color: "#dfe3e8"
    }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
