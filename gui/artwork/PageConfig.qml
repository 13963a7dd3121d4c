import QtQuick
import Vantrel.Gui

// The mission configurator, drawn for 2048 x 1536.
GUI_PageConfig {
    Rectangle {
        objectName: "ecran"
        width: 2048; height: 1536
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#dfe6ee" }
            GradientStop { position: 1.0; color: "#9fb0c3" }
        }
    }
    HolderFixe { objectName: "holder_background" }
    HolderFixe { objectName: "holder_light" }
    HolderFixe { objectName: "holder_medlight" }
    HolderFixe { objectName: "holder_medheavy" }
    HolderFixe { objectName: "holder_heavy" }
    Item { objectName: "helice_light_instance" }
    Item { objectName: "helice_medlight_instance" }
    Item { objectName: "helice_medheavy_instance" }
    Item { objectName: "helice_heavy_instance" }
    Text {
        objectName: "text_mission"
        x: 90; y: 70; width: 1024; height: 64
        text: "YOUR MISSION : VIP"
        font.family: "Open Sans"; font.pixelSize: 48; font.bold: true; color: "#0a2342"
    }
    Item {
        objectName: "phrase_mission"
        x: 90; y: 134
        Rectangle { width: 819; height: 279; color: "transparent" }
        Rectangle { y: 8; width: 160; height: 6; color: "#2c6fbb" }
        Text {
            y: 30; width: 819; height: 240
            wrapMode: Text.WordWrap
            text: "Set the weight, the passengers and the engines of your helicopter: we recommend the engine for your mission."
            font.family: "Open Sans"; font.pixelSize: 36; color: "#13315c"
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 14; y: 19 }
    Crochet { objectName: "crochet_droite"; x: 2034; y: 19 }
    Item {
        objectName: "bandeau"
        x: 51; y: 922
        Rectangle { width: 1946; height: 215; radius: 12; color: "#0a2342"; opacity: 0.9 }
        Text {
            x: 40; width: 600; height: 215
            verticalAlignment: Text.AlignVCenter
            text: "WEIGHT"
            font.family: "Open Sans"; font.pixelSize: 44; font.bold: true; color: "white"
        }
        Item {
            objectName: "validate"
            x: 1560; y: 45
            Rectangle { width: 340; height: 125; radius: 62; color: "#2c6fbb"; border.color: "white"; border.width: 4 }
            Text {
                width: 340; height: 125
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                text: "VALIDATE"
                font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "white"
            }
        }
    }
    Item {
        objectName: "fenetre_power"
        x: 51; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "ENGINES"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
    }
    Item {
        objectName: "fenetre_pax"
        x: 717; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "PASSENGERS"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        HolderSimple { objectName: "pax_holder"; x: 157; y: 100 }
    }
    Item {
        objectName: "fenetre_weight"
        x: 1383; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "WEIGHT CLASS"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
    }
    BulleMoteur {
        objectName: "bulle_moteur"
        Rectangle { width: 420; height: 260; radius: 40; color: "white"; border.color: "#2c6fbb"; border.width: 6 }
        Rectangle { objectName: "on_instance"; width: 420; height: 260; radius: 40; color: "#2c6fbb"; opacity: 0.25; visible: false }
        Item { objectName: "moteur_holder"; x: 50; y: 45 }
    }
    CloseButton { objectName: "close_instance"; x: 1830; y: 40 }
    Item { objectName: "alert"; visible: false }
}
