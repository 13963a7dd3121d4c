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
    MiniaturesMenu { objectName: "miniatures_instance"; y: 568 }
    // The frame over the active option's thumbnail, which starts at the frame's left edge. It lets
    // the pointer through to the carousel under it.
    Item {
        objectName: "cadre_mini"
        x: 401; y: 568
        enabled: false
        Rectangle { width: 221; height: 170; color: "transparent" }
        Rectangle {
            width: 184; height: 124; radius: 3
            color: "transparent"
            border.color: "white"; border.width: 4
        }
        Rectangle { x: 30; y: 134; width: 124; height: 5; radius: 2; color: "#2c6fbb" }
    }
    ArrowButton { objectName: "fleche_gauche"; x: 7; y: 568; pointsLeft: true }
    // The layout puts the arrow's box against the band's end (x = W - its width + 1); its drawing keeps
    // clear of the small bracket there, as the left arrow does of the left one.
    Item {
        objectName: "fleche_droite"; x: 977; y: 568
        ArrowButton { x: -8 }
    }
    // The two small arrows at the ends of the dot row only decorate: 18 high, they centre on the
    // 12 px dots that stand twice their height above the band.
    Text {
        objectName: "fleche_select_gauche_instance"
        x: 450; y: 541; width: 12; height: 18
        enabled: false
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        text: "\u25c2"; font.family: "Open Sans"; font.pixelSize: 16; color: "#dfe3e8"
    }
    Text {
        objectName: "fleche_select_droite_instance"
        x: 562; y: 541; width: 12; height: 18
        enabled: false
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        text: "\u25b8"; font.family: "Open Sans"; font.pixelSize: 16; color: "#dfe3e8"
    }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
